#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"

namespace XFrameWork {

// Reverses the byte order of integers, for the big-endian lengths of network frames.
class XEndianConvert {
 public:
  enum class CTEndian { bigEndian, littleEndian };

  static int16_t ConvertInt16(int16_t v) { return Reversed(v); }
  static uint16_t ConvertUInt16(uint16_t v) { return Reversed(v); }
  static int32_t ConvertInt32(int32_t v) { return Reversed(v); }
  static uint32_t ConvertUInt32(uint32_t v) { return Reversed(v); }
  static int64_t ConvertInt64(int64_t v) { return Reversed(v); }
  static uint64_t ConvertUInt64(uint64_t v) { return Reversed(v); }
  // The big-endian value of the first four bytes, whatever the second argument is.
  static int32_t ConvertInt32(Engine::ByteSpan buffer, int = 0) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Engine::At(buffer, i);
    return value;
  }

  template <std::integral Integer>
  static void ConvertToNumber(Integer& v) {
    v = Reversed(v);
  }
  static void ConvertToNumber(Engine::ByteSpan buffer, int32_t& v) { v = ConvertInt32(buffer); }

 private:
  template <class Integer>
  static Integer Reversed(Integer value) {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof value>>(value);
    std::ranges::reverse(bytes);
    return std::bit_cast<Integer>(bytes);
  }
};

}  // namespace XFrameWork
