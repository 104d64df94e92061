#pragma once

#include "engine/base/ToText.h"
#include "engine/math/Color.h"

namespace XFrameWork {

class XString {
 public:
  // The text forms of the values with nothing between them; what is absent adds nothing.
  template <class... Values>
  static std::string StringConcat(const Values&... values) {
    return Engine::Concat(values...);
  }
  // The same text. A string is its own builder, so there is none to take from a cache.
  template <class... Values>
  static std::string StringCacheConcat(const Values&... values) {
    return Engine::Concat(values...);
  }

  static bool StringSameWith(std::string_view a, std::string_view b, bool bIgnoreCase);
  // Cut before the last `split`; whole when there is none.
  static std::string StringDelLastSection(std::string_view s, std::string_view split);
  // RRGGBBAA. Any other length gives transparent black; other characters a FormatError.
  static Engine::Color HexStringToColor(std::string_view strHex);
  // The same text, with U+FFFD for whatever is not valid.
  static std::string UTF8ToUnicode(std::string_view strUTF8);
};

}  // namespace XFrameWork
