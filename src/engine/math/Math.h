#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// Scalar helpers. All are defined for every float, NaN and the infinities included.
namespace Engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Tests the minimum first, and so bears a minimum above the maximum.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Both serve numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
// 0 when the two ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// +1 for 0.
constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }

// Equal to about six digits.
bool Approximately(float a, float b);
// The value wrapped into 0 to length.
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxStep);
// One step of a critically damped spring, which never overshoots. maxSpeed may be infinite.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Truncates toward zero. NaN and whatever does not fit give the lowest int32.
constexpr int32_t ToInt(double value) {
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int32_t>(value) : INT32_MIN;
}
inline int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int32_t RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

}  // namespace Engine
