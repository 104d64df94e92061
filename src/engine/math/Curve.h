#pragma once

#include <vector>

namespace Engine {

// A value over time: cubic between its keys, and level before the first and behind the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    // Slopes, in value per second.
    float inTangent = 0;
    float outTangent = 0;
  };

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // 0 without keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  // In order of time.
  std::vector<Key> keys;
};

}  // namespace Engine
