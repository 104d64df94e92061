/*
 * Builds JSON text in one string, in the order of the calls. One flag carries the comma rule: a
 * finished value sets it, an opening bracket or a key clears it, and Literal, through which each
 * value and key begins, writes the comma when it is set.
 */
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/ToText.h"
#include "engine/reflect/JsonValue.h"

namespace Engine {

void JsonWriter::Literal(std::string_view text) {
  if (std::exchange(mNeedsComma, true)) mText += ',';
  mText += text;
}

void JsonWriter::Open(char bracket) {
  // The 257th open bracket throws, so a value that contains itself ends in an error instead of
  // endless recursion.
  if (++mDepth > 256)
    throw InvalidOperationError("the value is nested too deeply for JSON, or contains itself");
  Literal({&bracket, 1});
  mNeedsComma = false;
}

void JsonWriter::Close(char bracket) {
  --mDepth;
  mText += bracket;
  mNeedsComma = true;
}

void JsonWriter::Key(std::string_view name) {
  String(name);
  mText += ':';
  mNeedsComma = false;
}

void JsonWriter::Integer(int64_t value) { Literal(fmt::format_int(value).c_str()); }
void JsonWriter::Unsigned(uint64_t value) { Literal(fmt::format_int(value).c_str()); }
void JsonWriter::Number(float value) {
  std::isfinite(value) ? Literal(FloatText(value)) : String(FloatText(value));
}
void JsonWriter::Number(double value) {
  std::isfinite(value) ? Literal(FloatText(value)) : String(FloatText(value));
}

void JsonWriter::String(std::string_view text) {
  Literal("\"");
  for (char c : text) {
    switch (c) {
      case '"': mText += "\\\""; break;
      case '\\': mText += "\\\\"; break;
      case '\n': mText += "\\n"; break;
      case '\r': mText += "\\r"; break;
      case '\t': mText += "\\t"; break;
      default:
        // Where char is signed, bytes from 0x80 up are negative; the cast keeps them out of this
        // branch, and they pass unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          mText += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          mText += c;
        }
    }
  }
  mText += '"';
}

}  // namespace Engine
