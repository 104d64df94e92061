#include "ui/scroll/XUITraceItem.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUITraceItem::OnBeginDrag(PointerEvent& event) {
  if (!IsValidtraceScroll()) return;
  mDrag = event.Share();
  Send(traceScroll->GetSceneObject(), &BeginDragHandler::OnBeginDrag, event);
}

void XUITraceItem::OnDrag(PointerEvent& event) {
  if (IsValidtraceScroll()) traceScroll->OnDrag(event);
}

void XUITraceItem::OnEndDrag(PointerEvent& event) {
  mDrag.reset();
  if (IsValidtraceScroll()) traceScroll->OnEndDrag(event);
}

// An item that scrolls out of the window goes back to the pool, inactive, and would take the rest of the drag
// with it: the scroll area takes it over.
void XUITraceItem::OnDisable() {
  const std::shared_ptr<PointerEvent> drag = std::exchange(mDrag, nullptr);
  if (drag && traceScroll && drag->pointerDrag == GetSceneObject())
    drag->pointerDrag = traceScroll->GetSceneObject();
}

void XUITraceItem::Describe(Class<XUITraceItem, Component>& c) {
  c.Publish("XFrameWork.XUITraceItem");
  c.Field<&XUITraceItem::traceScroll>("traceScroll");
  c.Field<&XUITraceItem::dataPos>("dataPos");
  c.Method<&XUITraceItem::IsValidtraceScroll>("IsValidtraceScroll");
  c.Method<&XUITraceItem::OnBeginDrag>("OnBeginDrag");
  c.Method<&XUITraceItem::OnDrag>("OnDrag");
  c.Method<&XUITraceItem::OnEndDrag>("OnEndDrag");
}
ENGINE_CLASS(XUITraceItem);

}  // namespace XFrameWork
