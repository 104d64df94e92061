/*
 * Converts, repairs, classifies and compares text on top of ICU. Measuring, repair and case
 * mapping share one decoding loop that replaces broken sequences with U+FFFD, while the UTF-16
 * conversions leave the same replacement to ICU. Collation uses a single collator, opened at the
 * first comparison.
 */
#include "engine/base/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  const ByteSpan bytes = AsBytes(text);
  for (size_t at = 0; at < bytes.size();) {
    UChar32 character;
    // The macro moves `at` forward itself, by at least one byte even on broken input, so the loop
    // ends.
    U8_NEXT_OR_FFFD(bytes.data(), at, bytes.size(), character);
    visit(character);
  }
}

template <class Map>
std::string MapCharacters(std::string_view text, Map map) {
  std::string result;
  result.reserve(text.size());
  ForEachCharacter(text, [&](UChar32 character) {
    char encoded[U8_MAX_LENGTH];
    size_t length = 0;
    // Checks neither the code point nor the room in `encoded`. That holds because the loop yields
    // whole characters and `map` must return a valid code point, which takes at most four bytes.
    U8_APPEND_UNSAFE(encoded, length, map(character));
    result.append(encoded, length);
  });
  return result;
}

const UCollator* RootCollator() {
  // Opened once and then shared. If opening throws, the static stays uninitialised and the next
  // call tries again.
  static const icu::LocalUCollatorPointer collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUCollatorPointer opened(ucol_open("", &status));
    if (U_FAILURE(status))
      throw Error(std::string("cannot load the collation rules: ") + u_errorName(status));
    return opened;
  }();
  return collator.getAlias();
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  // One unit per byte is enough: sequences of one to three bytes give one unit, and four bytes
  // give two.
  std::u16string units(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(units.data(), units.size(), &length, text.data(), text.size(), kReplacement, nullptr,
                       &status);
  units.resize(length);
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  // A single unit takes at most three bytes, and a surrogate pair takes four for its two units, so
  // this never runs short.
  std::string text(units.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(text.data(), text.size(), &length, units.data(), units.size(), kReplacement, nullptr,
                     &status);
  text.resize(length);
  return text;
}

std::string ToValidUtf8(std::string_view bytes) {
  return MapCharacters(bytes, [](UChar32 character) { return character; });
}

int Utf16Length(std::string_view text) {
  int length = 0;
  ForEachCharacter(text, [&](UChar32 character) { length += U16_LENGTH(character); });
  return length;
}

std::string_view FirstCharacter(std::string_view text) {
  size_t length = 0;
  // The macro reads the lead byte without a test, so empty text must be kept away from it.
  if (!text.empty()) U8_FWD_1(AsBytes(text).data(), length, text.size());
  return text.substr(0, length);
}

std::string DecodeText(ByteSpan bytes) {
  const std::string_view text = AsText(bytes);
  int32_t markLength = 0;
  UErrorCode status = U_ZERO_ERROR;
  const char* marked = ucnv_detectUnicodeSignature(text.data(), text.size(), &markLength, &status);
  const std::string_view encoding = marked ? marked : "";
  // ICU also knows the marks of rarer encodings; text with one of those is read as UTF-8.
  if (!encoding.starts_with("UTF-16") && !encoding.starts_with("UTF-32"))
    return ToValidUtf8(SkipUtf8Mark(text));
  std::string decoded;
  // The mark is two bytes for UTF-16 and four for UTF-32, and is stepped over so that it does not
  // become a character of the text.
  return icu::UnicodeString(text.data() + markLength, text.size() - markLength, marked).toUTF8String(decoded);
}

Bytes ToUtf16LittleEndian(std::string_view text) {
  Bytes bytes;
  for (const char16_t unit : ToUtf16(text)) {
    // The low byte goes first: U+20AC becomes AC 20.
    bytes.push_back(unit & 0xFF);
    bytes.push_back(unit >> 8);
  }
  return bytes;
}

bool IsLetter(char32_t character) { return u_isalpha(character); }
bool IsLower(char32_t character) { return u_islower(character); }
bool IsUpper(char32_t character) { return u_isupper(character); }
bool IsDigit(char32_t character) { return u_isdigit(character); }
bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(character); }

// Half of a surrogate pair has no case and comes back as it is, so characters above U+FFFF change
// only in the string overloads.
char16_t ToLower(char16_t unit) { return u_tolower(unit); }
char16_t ToUpper(char16_t unit) { return u_toupper(unit); }
// The number of bytes can still change: a dotless i of two bytes becomes a one-byte "I" in
// `ToUpper`.
std::string ToLower(std::string_view text) { return MapCharacters(text, u_tolower); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, u_toupper); }

int CompareCollated(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  return ucol_strcollUTF8(RootCollator(), a.data(), a.size(), b.data(), b.size(), &status);
}

}  // namespace Engine
