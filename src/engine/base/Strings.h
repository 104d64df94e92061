#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline constexpr std::string_view kAsciiWhiteSpace = " \t\n\v\f\r";

// Empty parts are kept, so there is always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

template <class Texts>
std::string Join(const Texts& parts, std::string_view separator) {
  std::string text;
  std::string_view lead;
  for (const auto& part : parts) {
    text.append(lead).append(part);
    lead = separator;
  }
  return text;
}

// These return a view into `text`.
std::string_view TrimStart(std::string_view text, std::string_view characters = kAsciiWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kAsciiWhiteSpace);
std::string_view Trim(std::string_view text, std::string_view characters = kAsciiWhiteSpace);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
// An empty `from` matches nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Folds only A to Z; compare the results of `ToUpper` where other letters matter.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Filled up to `width` UTF-16 units; a longer text is kept whole.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

// The whole text must be one decimal number, with an optional sign and white space around it. `Number` is
// int32_t, int64_t, uint32_t, uint64_t, float or double. Throws a FormatError or an OverflowError.
template <class Number>
Number ParseNumber(std::string_view text);
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text);

}  // namespace Engine
