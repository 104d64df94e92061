#include "engine/math/Math.h"

#include <algorithm>

#include "engine/math/Vector.h"

namespace Engine {

bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0, length);
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  Vector3 speed(velocity, 0, 0);
  const Vector3 next =
      SmoothDamp(Vector3(current, 0, 0), Vector3(target, 0, 0), speed, smoothTime, maxSpeed, deltaTime);
  velocity = speed.x;
  return next.x;
}

}  // namespace Engine
