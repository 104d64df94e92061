/*
 * Hands an item's drags and wheel turns to its list while that list is active, and hands over the
 * drag itself when the item is disabled halfway.
 */
#include "ui/scroll/XUIScrollItem.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIScrollItem::OnBeginDrag(PointerEvent& event) {
  if (!IsValidScrollRect()) return;
  // Kept for the length of the drag, so that OnDisable can still redirect it.
  mDrag = event.Share();
  Send(scrollRect->GetSceneObject(), &BeginDragHandler::OnBeginDrag, event);
}

void XUIScrollItem::OnDrag(PointerEvent& event) {
  if (IsValidScrollRect()) scrollRect->OnDrag(event);
}

void XUIScrollItem::OnEndDrag(PointerEvent& event) {
  // Dropped before the list is checked, so an inactive list leaves no stale drag behind.
  mDrag.reset();
  if (IsValidScrollRect()) scrollRect->OnEndDrag(event);
}

void XUIScrollItem::OnScroll(PointerEvent& event) {
  if (IsValidScrollRect()) scrollRect->OnScroll(event);
}

// A long drag recycles the item that it began on. The list takes the rest of the drag itself.
void XUIScrollItem::OnDisable() {
  const std::shared_ptr<PointerEvent> drag = std::exchange(mDrag, nullptr);
  // The drag is redirected only while it still belongs to this item; one that has passed to
  // another object is left alone.
  if (drag && scrollRect && drag->pointerDrag == GetSceneObject())
    drag->pointerDrag = scrollRect->GetSceneObject();
}

void XUIScrollItem::Describe(Class<XUIScrollItem, Component>& c) {
  c.Publish("XFrameWork.XUIScrollItem");
  c.Field<&XUIScrollItem::scrollRect>("scrollRect");
  c.Method<&XUIScrollItem::IsValidScrollRect>("IsValidScrollRect");
  c.Method<&XUIScrollItem::OnBeginDrag>("OnBeginDrag");
  c.Method<&XUIScrollItem::OnDrag>("OnDrag");
  c.Method<&XUIScrollItem::OnEndDrag>("OnEndDrag");
  c.Method<&XUIScrollItem::OnScroll>("OnScroll");
}
ENGINE_CLASS(XUIScrollItem);

}  // namespace XFrameWork
