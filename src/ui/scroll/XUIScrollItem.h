#pragma once

#include "ui/scroll/XUIScrollRect.h"

namespace XFrameWork {

// On each item of a recycling list: passes the item's drags and wheel turns on to the list.
class XUIScrollItem : public Engine::Component,
                      public Engine::BeginDragHandler,
                      public Engine::DragHandler,
                      public Engine::EndDragHandler,
                      public Engine::ScrollHandler {
 public:
  bool IsValidScrollRect() const { return scrollRect && scrollRect->IsActiveAndEnabled(); }

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnScroll(Engine::PointerEvent& event) override;
  void OnDisable() override;

  static void Describe(Engine::Class<XUIScrollItem, Engine::Component>& c);

  Engine::Handle<XUIScrollRect> scrollRect;

 private:
  // The pointer that is dragging it.
  std::shared_ptr<Engine::PointerEvent> mDrag;
};

}  // namespace XFrameWork
