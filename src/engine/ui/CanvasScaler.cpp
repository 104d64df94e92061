/*
 * Works out how many pixels a canvas unit takes, from the display size and a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/script/Class.h"

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 displaySize) const {
  // The reference is held at 1 or more, so this cannot divide by zero. A display of 2160 by 1920
  // against 1080 by 1920 gives 2 and 1: Expand takes 1, Shrink 2, and a match of 0.5 about 1.41.
  const Vector2 ratio = displaySize / glm::max(referenceResolution, Vector2(1));
  if (matchMode == MatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (matchMode == MatchMode::Shrink) return std::max(ratio.x, ratio.y);
  const float match = Clamp01(matchWidthOrHeight);
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Describe(Class<CanvasScaler, UIComponent>& c) {
  c.Publish("Engine.CanvasScaler");
  c.Field<&CanvasScaler::referenceResolution>("referenceResolution");
  c.Field<&CanvasScaler::matchMode>("matchMode");
  c.Field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");
}
ENGINE_CLASS(CanvasScaler);
ENGINE_ENUM(CanvasScaler::MatchMode, "Engine.CanvasScaler.MatchMode", MatchWidthOrHeight, Expand, Shrink);

}  // namespace Engine
