/*
 * Small helpers for splitting, trimming, replacing, padding and reading numbers. Trimming returns
 * views into the caller's text, which must outlive them; splitting, replacing and padding return
 * new strings. Both number parsers go through ReadNumber and differ only in how they report a
 * failure.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Unicode.h"

namespace Engine {
namespace {

// The fill that is missing to reach the width, as Utf16Length counts and not in bytes. Text that
// is already wide enough gets none and is not cut.
std::string Padding(std::string_view text, int width, char fill) {
  const int length = Utf16Length(text);
  return std::string(width > length ? width - length : 0, fill);
}

template <class Number>
std::errc ReadNumber(std::string_view text, Number& number) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and fails, where it
  // would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12a" stops at the "a" and is invalid, even if its digits
  // alone would be out of range.
  return stop == end ? problem : std::errc::invalid_argument;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    parts.emplace_back(text.substr(0, at));
  }
  parts.emplace_back(text);
  return parts;
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  // When nothing remains, the search gives npos, and adding 1 wraps it to 0, an empty view.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Goes on behind each match, so inserted text is not searched again. An empty `from` would match
  // at the front forever, so it leaves the text as it is.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Folds the ASCII letters only; other bytes must be equal.
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, fold, fold);
}

std::string PadLeft(std::string_view text, int width, char fill) {
  return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
  return std::string(text) + Padding(text, width, fill);
}

template <class Number>
Number ParseNumber(std::string_view text) {
  Number number{};
  const std::errc problem = ReadNumber(text, number);
  if (problem == std::errc{}) return number;
  if (problem == std::errc::result_out_of_range)
    throw OverflowError(fmt::format("'{}' is out of range", text));
  throw FormatError(fmt::format("'{}' is not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  Number number{};
  return ReadNumber(text, number) == std::errc{} ? std::optional(number) : std::nullopt;
}

// The templates are defined in this source file, so a further number type needs its own line below
// to link.
#define INSTANTIATE(Number)                      \
  template Number ParseNumber(std::string_view); \
  template std::optional<Number> TryParseNumber(std::string_view)
INSTANTIATE(int32_t);
INSTANTIATE(int64_t);
INSTANTIATE(uint32_t);
INSTANTIATE(uint64_t);
INSTANTIATE(float);
INSTANTIATE(double);

}  // namespace Engine
