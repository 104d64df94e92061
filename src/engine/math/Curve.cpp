#include "engine/math/Curve.h"

namespace Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((3 - 2 * t) * to.value - rest * span * to.inTangent);
}

}  // namespace Engine
