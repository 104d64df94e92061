#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

// Text is UTF-8; lengths and indexes that count characters count UTF-16 units. Nothing here depends on
// the locale, and nothing fails: what is not valid becomes U+FFFD.
namespace Engine {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
// For bytes from outside that are about to be treated as text.
std::string ToValidUtf8(std::string_view bytes);
int Utf16Length(std::string_view text);
// The bytes of the first character, or of the broken sequence that stands for one.
std::string_view FirstCharacter(std::string_view text);

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// The contents of a text file: UTF-8, unless a byte-order mark says UTF-16 or UTF-32. The mark is dropped.
std::string DecodeText(ByteSpan bytes);
// Adds no mark, but converts one that the text starts with.
Bytes ToUtf16LittleEndian(std::string_view text);

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool IsLetter(char32_t character);
bool IsLower(char32_t character);
bool IsUpper(char32_t character);
bool IsDigit(char32_t character);
bool IsWhiteSpace(char32_t character);

// Case maps one character to one, so positions in a text stay good.
char16_t ToLower(char16_t unit);
char16_t ToUpper(char16_t unit);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Dictionary order ("a" < "B" < "c"), as -1, 0 or 1.
int CompareCollated(std::string_view a, std::string_view b);

}  // namespace Engine
