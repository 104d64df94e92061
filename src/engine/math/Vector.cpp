#include "engine/math/Vector.h"

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

float WrapDegrees(double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  // Rounding noise just below zero would otherwise read as 360.
  if (std::abs(degrees) < 1e-4) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

template <int N>
VectorN<N> Finite(const VectorN<N>& value, std::string_view parameter) {
  if (IsFinite(value)) return value;
  std::string text;
  for (int i = 0; i < N; ++i) text += (i ? ", " : "") + FloatText(value[i]);
  throw ArgumentError(parameter, fmt::format("must be finite, got ({})", text));
}

}  // namespace

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  const float x = stiffness * deltaTime;
  // A cubic that stands in for exp(-x).
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector3 offset = current - target;
  const float reach = maxSpeed * smoothTime;
  if (const float distance = glm::length(offset); distance > reach) offset *= reach / distance;

  const Vector3 push = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * push) * decay;
  const Vector3 next = current - offset + (offset + push) * decay;
  if (glm::dot(target - current, next - target) <= 0) return next;
  velocity = Vector3(0);
  return target;
}

Quaternion FromEuler(Vector3 degrees) {
  const Vector3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(m[2][0], m[2][2]);
  const double x = std::atan2(-m[2][1], level);
  // Looking straight up or down, y and z turn about one axis; y takes the whole turn.
  if (level < 1e-5) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])),
          WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  axis = Normalized(axis);
  return axis == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3(0)) return {};
  Vector3 right = Normalized(glm::cross(up, forward));
  if (right == Vector3(0))
    right = Normalized(glm::cross(std::abs(forward.y) < 0.9f ? kUp : -forward.y * kForward, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(translation, 1)};
}

float RequireFinite(float value, std::string_view parameter) {
  if (!std::isfinite(value)) throw ArgumentError(parameter, "must be finite, got " + FloatText(value));
  return value;
}

Vector2 RequireFinite(Vector2 value, std::string_view parameter) { return Finite(value, parameter); }
Vector3 RequireFinite(Vector3 value, std::string_view parameter) { return Finite(value, parameter); }

std::string TupleText(const float* values, int count, int decimals) {
  return fmt::format("({:.{}f})", fmt::join(values, values + count, ", "), decimals);
}

}  // namespace Engine
