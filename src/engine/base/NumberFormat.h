#pragma once

#include <string>

// Numbers with a fixed count of decimals, always with a point. The number is rounded as it is written in
// its shortest form, halves away from zero: 2.675 gives "2.68". A result of zero has no sign, and what is
// not finite reads "NaN", "Infinity" or "-Infinity".
namespace Engine {

// The patterns "F1", "F2", "F3"; with no decimals, "0." (a whole number with no point).
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);
// The pattern "P1": 0.256 gives "25.6%".
std::string FormatPercent(double fraction, int decimals);

}  // namespace Engine
