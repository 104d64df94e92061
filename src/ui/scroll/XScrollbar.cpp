/*
 * Makes a press on the bar run the whole start of a drag, preparation, begin and first move, on
 * one event, and publishes both scrollbar classes to the scripts.
 */
#include "ui/scroll/XScrollbar.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void XUIScrollBar::OnPointerDown(Engine::PointerEvent& event) {
  OnInitializePotentialDrag(event);
  OnBeginDrag(event);
  OnDrag(event);
}

void XScrollbar::Describe(Engine::Class<XScrollbar, Engine::Scrollbar>& c) {
  c.Publish("XFrameWork.XScrollbar");
}
ENGINE_CLASS(XScrollbar);

void XUIScrollBar::Describe(Engine::Class<XUIScrollBar, XScrollbar>& c) {
  c.Publish("XFrameWork.XUIScrollBar");
  c.Method<&XUIScrollBar::OnPointerDown>("OnPointerDown");
}
ENGINE_CLASS(XUIScrollBar);

}  // namespace XFrameWork
