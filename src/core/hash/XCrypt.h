#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/Bytes.h"

namespace XFrameWork {

// The string hash and the block cipher of the MPQ archive format. They hide names; they keep no secret.
class XCrypt {
 public:
  // The hash types, each the start of its block in the table: slot, name part A, name part B, cipher key.
  static constexpr uint32_t CRYPT_HASH_0 = 0;
  static constexpr uint32_t CRYPT_HASH_1 = 256;
  static constexpr uint32_t CRYPT_HASH_2 = 512;
  static constexpr uint32_t CRYPT_HASH_3 = 768;
  static constexpr uint32_t CRYPT_SIZE = 1280;

  static const std::array<uint32_t, CRYPT_SIZE>& CryptKeyList();

  // Folds to lower case and "/", where the format itself folds to upper case and backslashes.
  static uint32_t MakeHashString(std::string_view str, uint32_t hashtype);

  // In place, over the whole big-endian words among the first `cryptLen` bytes; -1 stands for all bytes.
  static void Encrypt(uint32_t key, std::span<uint8_t> originBytes, int cryptLen);
  static void Decrypt(uint32_t key, std::span<uint8_t> cryptBytes, int cryptLen);
  static void Encrypt(std::string_view strKey, std::span<uint8_t> originBytes, int cryptLen);
  static void Decrypt(std::string_view strKey, std::span<uint8_t> cryptBytes, int cryptLen);
};

}  // namespace XFrameWork
