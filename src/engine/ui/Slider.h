#pragma once

#include "engine/ui/SlidingControl.h"

namespace Engine {

// A number in a range, shown by a handle, a fill, or both.
class Slider : public SlidingControl {
 public:
  float Value() const { return mValue; }
  // Holds the value to the range, and tells the listeners when it is new.
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { Set(mValue, Admit(value)); }
  float NormalizedValue() const { return InverseLerp(mMinValue, mMaxValue, mValue); }
  void SetNormalizedValue(float share) { SetValue(Lerp(mMinValue, mMaxValue, share)); }

  float MinValue() const { return mMinValue; }
  void SetMinValue(float value) { SetRule(mMinValue, value); }
  float MaxValue() const { return mMaxValue; }
  void SetMaxValue(float value) { SetRule(mMaxValue, value); }
  bool TakesWholeNumbers() const { return mWholeNumbers; }
  void SetWholeNumbers(bool whole) { SetRule(mWholeNumbers, whole); }
  // Stretched from the start of its track to the value; a filled image on it is filled instead.
  const Handle<RectTransform>& FillRect() const { return mFillRect; }
  void SetFillRect(const Handle<RectTransform>& rect) { Set(mFillRect, rect); }

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnCreate() override;

  static void Describe(Class<Slider, SlidingControl>& c);

 private:
  template <class T>
  void SetRule(T& field, T value) {
    if (Set(field, value)) SetValue(mValue);
  }
  float Admit(float value) const;
  void UpdateVisuals() override;

  Handle<RectTransform> mFillRect;
  float mValue = 0;
  float mMinValue = 0;
  float mMaxValue = 1;
  bool mWholeNumbers = false;
  // From the value to where the pointer took hold of the handle, as a share of the track.
  float mGrabOffset = 0;
};

}  // namespace Engine
