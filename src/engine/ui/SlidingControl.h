#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

// What sliders and scrollbars share: a handle that is dragged along its parent's rectangle, the track.
class SlidingControl : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  // The way in which the value grows.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction GetDirection() const { return mDirection; }
  void SetDirection(Direction direction) { Set(mDirection, direction); }
  const Handle<RectTransform>& HandleRect() const { return mHandleRect; }
  void SetHandleRect(const Handle<RectTransform>& rect) { Set(mHandleRect, rect); }

  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnEnable() override;

  static void Describe(Class<SlidingControl, Selectable>& c);

  Event<float /*value*/> onValueChanged;

 protected:
  SlidingControl() = default;

  template <class T>
  bool Set(T& field, const T& value) {
    if (!Change(field, value)) return false;
    UpdateVisuals();
    return true;
  }
  virtual void UpdateVisuals() = 0;

  // Anchors a part to a stretch of its track. Both ends are shares, counted in the control's direction.
  void Span(RectTransform& part, float from, float to) const;
  // Where the pointer is along the part's track, as such a share.
  std::optional<float> PointerShare(const Handle<RectTransform>& part, const PointerEvent& event) const;
  bool IsOnHandle(const PointerEvent& event) const;

 private:
  Axis SlideAxis() const { return mDirection <= Direction::RightToLeft ? kAxisX : kAxisY; }
  bool IsReversed() const {
    return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom;
  }

  Handle<RectTransform> mHandleRect;
  Direction mDirection = Direction::LeftToRight;
};

}  // namespace Engine
