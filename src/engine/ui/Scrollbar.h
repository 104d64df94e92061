#pragma once

#include "engine/ui/SlidingControl.h"

namespace Engine {

// A position from 0 to 1, shown by a handle that takes a share of the track. A press beside the handle moves
// it there by pages.
class Scrollbar : public SlidingControl, public BeginDragHandler {
 public:
  float Value() const { return mValue; }
  // Clamps the value, and tells the listeners when it is new.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return mSize; }
  void SetSize(float size);

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnDisable() override;

  static void Describe(Class<Scrollbar, SlidingControl>& c);

 private:
  float HandleStart() const { return mValue * (1 - mSize); }
  void UpdateVisuals() override;
  Task PageTowards(std::shared_ptr<PointerEvent> pointer);

  float mValue = 0;
  float mSize = 0.2f;
  // From the handle's middle to where the pointer took hold of it, as a share of the track.
  float mGrabOffset = 0;
  Task mPaging;
};

}  // namespace Engine
