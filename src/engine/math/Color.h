#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// Channels from 0 to 1, not premultiplied. It starts as transparent black.
struct Color {
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr explicit Color(Vector4 v) : Color(v.x, v.y, v.z, v.w) {}

  constexpr Vector4 ToVector() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  std::string ToString() const { return "RGBA" + TupleText(&r, 4, 3); }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

  float r = 0, g = 0, b = 0, a = 0;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{};

// Channels from 0 to 255.
struct Color32 {
  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr explicit Color32(Color c) : Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)) {}

  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;

  static constexpr uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(ToInt(Clamp01(channel) * 255 + 0.5f));
  }

  uint8_t r = 0, g = 0, b = 0, a = 0;
};

}  // namespace Engine
