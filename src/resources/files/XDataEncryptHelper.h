#pragma once

#include "engine/base/Bytes.h"

namespace XFrameWork {

// The byte operations of the script container, all in place.
class XDataEncryptHelper {
 public:
  static void Encode(std::span<uint8_t> array, uint8_t key);
  static void Decode(std::span<uint8_t> array, uint8_t key) { Encode(array, key); }
  // Overwrites the first `replaceCnt` matches. One that ends at the last byte does not count.
  static void BlockReplace(std::span<uint8_t> src, Engine::ByteSpan findBuff, Engine::ByteSpan replaceBuff,
                           int replaceCnt);
};

}  // namespace XFrameWork
