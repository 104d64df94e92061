#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// Scripts see all three as `Engine.Bytes`, and may pass a Lua string for each.
using Bytes = std::vector<uint8_t>;
// Borrowed for the length of a call.
using ByteSpan = std::span<const uint8_t>;
// For a buffer that may be absent, or whose identity or later changes a script must see.
using SharedBytes = std::shared_ptr<Bytes>;

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The text behind its UTF-8 byte-order mark, if it has one.
inline std::string_view SkipUtf8Mark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace Engine
