/*
 * Turns pointer positions into shares of a track, and shares into anchors, for controls that slide
 * along one axis. Direction is dealt with here alone, so a derived control counts from 0 at its
 * start to 1 at its end whichever way it runs.
 */
#include "engine/ui/SlidingControl.h"

#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"

namespace Engine {

void SlidingControl::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

// The other axis keeps its full stretch from 0 to 1. Reversing also swaps the ends, so that min
// stays below max: from 0 to 0.3, right to left, is anchored from 0.7 to 1.
void SlidingControl::Span(RectTransform& part, float from, float to) const {
  Vector2 min(0), max(1);
  min[SlideAxis()] = IsReversed() ? 1 - to : from;
  max[SlideAxis()] = IsReversed() ? 1 - from : to;
  part.SetAnchors(min, max);
}

std::optional<float> SlidingControl::PointerShare(const Handle<RectTransform>& part,
                                                  const PointerEvent& event) const {
  const RectTransform* const track = part ? RectTransform::Of(part->Parent().Get()) : nullptr;
  // Without a parent rectangle, or with one of no length, there is no share to give, and the
  // division below needs a length above zero.
  if (!track || track->Size()[SlideAxis()] <= 0) return std::nullopt;
  const auto point = ScreenPoints::ToLocal(*track, event.position, event.PressCamera());
  if (!point) return std::nullopt;
  const float share = ((*point - track->GetRect().Min()) / track->Size())[SlideAxis()];
  return IsReversed() ? 1 - share : share;
}

bool SlidingControl::IsOnHandle(const PointerEvent& event) const {
  return mHandleRect && ScreenPoints::IsInside(*mHandleRect, event.position, event.PressCamera());
}

void SlidingControl::Describe(Class<SlidingControl, Selectable>& c) {
  c.Field<&SlidingControl::mHandleRect>("handleRect", Stored);
  c.Field<&SlidingControl::mDirection>("direction", Stored);
  c.Field<&SlidingControl::onValueChanged>("onValueChanged", Scripted);
  c.Property<&SlidingControl::HandleRect, &SlidingControl::SetHandleRect>("handleRect");
  c.Property<&SlidingControl::GetDirection, &SlidingControl::SetDirection>("direction");
}
ENGINE_CLASS(SlidingControl);
ENGINE_ENUM(SlidingControl::Direction, "Engine.SlideDirection", LeftToRight, RightToLeft, BottomToTop,
            TopToBottom);

}  // namespace Engine
