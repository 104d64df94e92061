#pragma once

namespace Engine {

// After Linear, each family comes as In, Out and InOut; ApplyEase relies on that order.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 at t = 0 and 1 at t = 1. A value without a name is linear.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
