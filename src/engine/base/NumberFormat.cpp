/*
 * Formats numbers by working on their decimal digits as text, so that scaling and rounding add no
 * binary error. ScaledDigits shifts the point and rounds, and Format puts back the zeros, the
 * point, the sign and the unit.
 */
#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Strings.h"

namespace Engine {
namespace {

// Carries through trailing nines: "199" becomes "200", and "99" turns to "00" and then "100". An
// empty string becomes "1".
void Increment(std::string& digits) {
  size_t at = digits.size();
  while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
  if (at == 0) {
    digits.insert(0, "1");
  } else {
    ++digits[at - 1];
  }
}

// The digits of magnitude * 10^shift, rounded to a whole number, with no leading zeros.
template <class Float>
std::string ScaledDigits(Float magnitude, int shift) {
  char buffer[400];  // The smallest double has 324 decimals.
  std::string digits(buffer,
                     std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::fixed).ptr);
  const size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  // Keeps one digit more than wanted, to decide the rounding. For 2.675 and a shift of 2, "2675"
  // loses its 5 and "267" goes up to "268".
  digits.resize(point + shift + 1, '0');
  const bool roundUp = digits.back() >= '5';
  digits.pop_back();
  if (roundUp) Increment(digits);
  return std::string(TrimStart(digits, "0"));
}

template <class Float>
std::string Format(Float value, int decimals, int powerOfTen, std::string_view unit) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  decimals = std::max(decimals, 0);
  const std::string digits = ScaledDigits(std::abs(value), decimals + powerOfTen);
  // Restores the zeros that ScaledDigits trimmed: 0.05 with two decimals arrives as "5" and
  // becomes "005", then "0.05". Empty digits mean zero.
  std::string text = PadLeft(digits, decimals + 1, '0');
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  if (value < 0 && !digits.empty()) text.insert(0, "-");
  return text.append(unit);
}

}  // namespace

std::string FormatFixed(double value, int decimals) { return Format(value, decimals, 0, ""); }
std::string FormatFixed(float value, int decimals) { return Format(value, decimals, 0, ""); }
std::string FormatPercent(double fraction, int decimals) { return Format(fraction, decimals, 2, "%"); }

}  // namespace Engine
