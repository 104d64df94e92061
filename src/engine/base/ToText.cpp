/*
 * Both overloads share one template, so a float is formatted at its own precision: 0.1f gives
 * "0.1", not the digits of its double.
 */
#include "engine/base/ToText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Engine {
namespace {

template <class Float>
std::string Shortest(Float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero too, which thus loses its sign.
  if (value == 0) return "0";
  std::string text = fmt::format("{}", value);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

}  // namespace

std::string FloatText(float value) { return Shortest(value); }
std::string FloatText(double value) { return Shortest(value); }

}  // namespace Engine
