/*
 * Compares, cuts and converts text, with no state kept between calls.
 */
#include "core/text/XString.h"

#include "engine/base/Encoding.h"
#include "engine/base/Unicode.h"

namespace XFrameWork {

using namespace Engine;

bool XString::StringSameWith(std::string_view a, std::string_view b, bool bIgnoreCase) {
  return a == b || (bIgnoreCase && ToUpper(a) == ToUpper(b));
}

std::string XString::StringDelLastSection(std::string_view s, std::string_view split) {
  // Gives "a/b" for "a/b/c" cut at "/". Without a match rfind returns npos, and substr takes
  // everything.
  return std::string(s.substr(0, s.rfind(split)));
}

Color XString::HexStringToColor(std::string_view strHex) {
  // Eight digits make the four bytes read below: "FF000080" gives 255, 0, 0, 128.
  if (Utf16Length(strHex) != 8) return kClear;
  const Bytes channels = HexDecode(strHex);
  return Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
}

std::string XString::UTF8ToUnicode(std::string_view strUTF8) { return ToValidUtf8(strUTF8); }

}  // namespace XFrameWork
