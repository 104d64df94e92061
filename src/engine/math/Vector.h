#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/ToText.h"
#include "engine/math/Math.h"

// Left-handed: x right, y up, z forward. `==` is exact; NearlyEqual is the tolerant comparison.
// Vectors start as zero, quaternions and matrices as the identity.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
// Its constructor takes w first.
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

template <int N>
using VectorN = glm::vec<N, float>;

template <int N>
float SqrLength(const VectorN<N>& v) {
  return glm::dot(v, v);
}

// Closer than 1e-5.
template <int N>
bool NearlyEqual(const VectorN<N>& a, const VectorN<N>& b) {
  return SqrLength(a - b) < 9.9999994e-11f;
}

// Zero for a vector no longer than 1e-5.
template <int N>
VectorN<N> Normalized(const VectorN<N>& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : VectorN<N>(0);
}

template <int N>
VectorN<N> MoveTowards(const VectorN<N>& current, const VectorN<N>& target, float maxStep) {
  const float distance = glm::distance(current, target);
  return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

// The unsigned angle in degrees; 0 when a vector is zero.
template <int N>
float Angle(const VectorN<N>& a, const VectorN<N>& b) {
  const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

// Degrees, applied about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Turns +z to `forward`. The identity for a zero direction, and finite for one that is parallel to `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

// Scales, then rotates, then translates.
Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
// For matrices without projection.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return matrix * Vector4(vector, 0); }

template <int N>
bool IsFinite(const VectorN<N>& v) {
  // NaN fails the comparison too.
  return glm::all(glm::lessThan(glm::abs(v), VectorN<N>(kInfinity)));
}
// The value, or an ArgumentError that names the parameter when a component is NaN or infinite: for numbers
// from outside that would otherwise settle in state that later frames go on reading.
float RequireFinite(float value, std::string_view parameter);
Vector2 RequireFinite(Vector2 value, std::string_view parameter);
Vector3 RequireFinite(Vector3 value, std::string_view parameter);

// "(1.00, 2.50)".
std::string TupleText(const float* values, int count, int decimals);

template <int N>
struct TextForm<glm::vec<N, float, glm::defaultp>> {
  static std::string Of(const VectorN<N>& v) { return TupleText(&v.x, N, 2); }
};
template <int N>
struct TextForm<glm::vec<N, int, glm::defaultp>> {
  static std::string Of(const VectorN<N>& v) { return TupleText(&v.x, N, 0); }
};
template <>
struct TextForm<Quaternion> {
  static std::string Of(const Quaternion& q) { return TupleText(&q.x, 4, 5); }
};

}  // namespace Engine
