/*
 * Keeps a number within a range and shows it by moving a handle, a fill, or both. A press or drag
 * becomes a share of the track, SetNormalizedValue turns that into a value, and SetValue passes it
 * through Admit, stores it, redraws and then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/script/Class.h"
#include "engine/ui/UIImage.h"

namespace Engine {

// Rounds before it clamps. NaN becomes the minimum, because a stored NaN equals nothing and would
// make every later set look like a change.
float Slider::Admit(float value) const {
  if (std::isnan(value)) return mMinValue;
  return Clamp(mWholeNumbers ? std::nearbyint(value) : value, mMinValue, mMaxValue);
}

void Slider::SetValue(float value) {
  if (Set(mValue, Admit(value))) onValueChanged(mValue);
}

void Slider::OnCreate() {
  SlidingControl::OnCreate();
  // Written straight to the field, so no listener hears of it; OnEnable draws it later.
  mValue = Admit(mValue);
}

void Slider::OnPointerDown(PointerEvent& event) {
  if (!Accepts(event)) return;
  SlidingControl::OnPointerDown(event);
  // Must be cleared before OnDrag, which subtracts it: a press beside the handle brings the value
  // right to the pointer.
  mGrabOffset = 0;
  if (!IsOnHandle(event)) return OnDrag(event);
  // With the value at 0.5 of the track and a press at 0.55, the offset is 0.05. A drag to 0.75
  // then gives 0.7, so the handle does not jump.
  if (const auto share = PointerShare(HandleRect(), event)) mGrabOffset = *share - NormalizedValue();
}

void Slider::OnDrag(PointerEvent& event) {
  if (!Accepts(event)) return;
  if (const auto share = PointerShare(HandleRect() ? HandleRect() : mFillRect, event))
    SetNormalizedValue(*share - mGrabOffset);
}

void Slider::UpdateVisuals() {
  const float share = NormalizedValue();
  if (HandleRect()) Span(*HandleRect(), share, share);
  if (!mFillRect) return;
  const Handle<UIImage> image = mFillRect->GetComponent<UIImage>();
  const bool isFilled = image && image->GetType() == UIImage::Type::Filled;
  if (isFilled) image->SetFillAmount(share);
  // A filled image spans the whole track, as its fill amount already cuts it to the share.
  Span(*mFillRect, 0, isFilled ? 1 : share);
}

void Slider::Describe(Class<Slider, SlidingControl>& c) {
  c.Publish("Engine.Slider");
  c.Field<&Slider::mFillRect>("fillRect", Stored);
  c.Field<&Slider::mValue>("value", Stored);
  c.Field<&Slider::mMinValue>("minValue", Stored);
  c.Field<&Slider::mMaxValue>("maxValue", Stored);
  c.Field<&Slider::mWholeNumbers>("wholeNumbers", Stored);

  c.Property<&Slider::FillRect, &Slider::SetFillRect>("fillRect");
  c.Property<&Slider::Value, &Slider::SetValue>("value");
  c.Property<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("normalizedValue");
  c.Property<&Slider::MinValue, &Slider::SetMinValue>("minValue");
  c.Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue");
  c.Property<&Slider::TakesWholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers");
  c.Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify");
}
ENGINE_CLASS(Slider);

}  // namespace Engine
