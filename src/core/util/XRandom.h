#pragma once

#include "engine/math/Random.h"

namespace XFrameWork {

// Main thread only.
class XRandom {
 public:
  // Never `max`, unless that is also `min`.
  static int Random(int min, int max) { return Engine::Random::Range(min, max); }
  // Both ends included.
  static float Random(float min, float max) { return Engine::Random::Range(min, max); }
};

}  // namespace XFrameWork
