/*
 * Keeps a drag flag around the script calls for the beginning and end of a drag, and publishes the
 * handlers, the flag and the event methods to the scripts. The flag changes on the outer side of
 * both calls.
 */
#include "ui/controls/XUIDragHandler.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIDragHandler::OnBeginDrag(PointerEvent& eventData) {
  // Set before the call, so the begin handler already reads true.
  isDraging = true;
  Call(OnBeginHandler, eventData);
}

void XUIDragHandler::OnEndDrag(PointerEvent& eventData) {
  // The end handler still reads true; the flag falls only after it returns.
  Call(OnEndDragHandler, eventData);
  isDraging = false;
}

void XUIDragHandler::Describe(Class<XUIDragHandler, Component>& c) {
  using Self = XUIDragHandler;
  c.Publish("XFrameWork.XUIDragHandler");
  c.Field<&Self::OnDragHandler>("OnDragHandler", Scripted);
  c.Field<&Self::OnBeginHandler>("OnBeginHandler", Scripted);
  c.Field<&Self::OnEndDragHandler>("OnEndDragHandler", Scripted);
  c.Field<&Self::OnInitializePotentialDragHandler>("OnInitializePotentialDragHandler", Scripted);
  c.Field<&Self::isDraging>("isDraging", Scripted);
  c.Method<&Self::OnDrag>("OnDrag");
  c.Method<&Self::OnBeginDrag>("OnBeginDrag");
  c.Method<&Self::OnEndDrag>("OnEndDrag");
  c.Method<&Self::OnInitializePotentialDrag>("OnInitializePotentialDrag");
}
ENGINE_CLASS(XUIDragHandler);

}  // namespace XFrameWork
