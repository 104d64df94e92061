/*
 * Maps linear progress to eased progress. Only the In form of each family is written out;
 * ApplyEase derives Out and InOut from it by mirroring.
 */
#include "engine/anim/Ease.h"

#include <iterator>

#include "engine/base/Enum.h"
#include "engine/math/Math.h"

namespace Engine {
namespace {

// A fall and three ever lower bounces, played backwards.
float BounceIn(float t) {
  // At t = 0 the fall is 2.75, where the last arc gives 1/64 - 0.125² = 0; at t = 1 it is 0 and
  // the first arc gives 1.
  const auto arc = [fall = 2.75f * (1 - t)](float middle, float height) {
    return height - (fall - middle) * (fall - middle);
  };
  return std::max({arc(0, 1), arc(1.5f, 1 / 4.f), arc(2.25f, 1 / 16.f), arc(2.625f, 1 / 64.f)});
}

// The order must match the families in the enum.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    BounceIn,
};

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Linear wraps round to a huge index and takes the clamped path below. OutQuad is 5, so index 4
  // picks family 1 and form 1.
  const auto index = static_cast<unsigned>(ease) - 1;
  if (t <= 0 || t >= 1 || index >= 3 * std::size(kEaseIn)) return Clamp01(t);
  const auto in = kEaseIn[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // For InOutQuad at 0.75 this gives 1 - 0.5² / 2 = 0.875.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

ENGINE_ENUM(Ease, "Engine.Ease", Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
            OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
            OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack,
            OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

}  // namespace Engine
