/*
 * Builds one table of 1280 pseudo-random words at compile time and drives both a string hash and a
 * word cipher from it. The hash reads the block that its type selects, the cipher the last block,
 * from 1024 on. The overloads with a text key hash it with CRYPT_HASH_3 and then run the same loop
 * as those with a numeric key.
 */
#include "core/hash/XCrypt.h"

#include "core/io/XEndianConvert.h"
#include "engine/base/Error.h"
#include "engine/base/ToText.h"

namespace XFrameWork {
namespace {

constexpr uint32_t kBlockSize = 256;
constexpr uint32_t kCipherBlock = 1024;
constexpr uint32_t kSeed = 0xEEEEEEEE;

constexpr auto kTable = [] {
  std::array<uint32_t, XCrypt::CRYPT_SIZE> table{};
  uint32_t seed = 0x00100001;
  const auto nextHalf = [&] { return (seed = (seed * 125 + 3) % 0x2AAAAB) & 0xFFFF; };
  for (uint32_t first = 0; first < kBlockSize; ++first) {
    // The order of filling is part of the result: entries 0, 256, 512, 768, 1024, then 1, 257 and
    // so on. Swapping the loops would give another table.
    for (uint32_t at = first; at < table.size(); at += kBlockSize) {
      // Two statements fix which half is drawn first; in one expression the order of the two calls
      // would be open.
      table[at] = nextHalf() << 16;
      table[at] |= nextHalf();
    }
  }
  return table;
}();

uint32_t Fold(uint8_t byte) {
  if (byte == '\\') return '/';
  return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

enum class Direction { Encrypt, Decrypt };

void ApplyCipher(Direction direction, uint32_t key, std::span<uint8_t> bytes, int cryptLen) {
  // Rounds down to whole words. For 10 bytes, -1 and 11 both give 8 and leave the last two bytes
  // as they are, while 12 throws.
  const int64_t length = (cryptLen == -1 ? std::ssize(bytes) : cryptLen) / 4 * 4;
  if (length > std::ssize(bytes)) {
    throw Engine::RangeError(Engine::Concat("cryptLen ", cryptLen, " reaches past the end of the ",
                                            bytes.size(), " bytes: it must be -1 or at most ",
                                            std::ssize(bytes) / 4 * 4 + 3));
  }
  uint32_t seed = kSeed;
  for (int64_t at = 0; at < length; at += 4) {
    seed += kTable[kCipherBlock + (key & 0xFF)];
    const uint32_t input = XEndianConvert::ConvertInt32(bytes.subspan(at));
    const uint32_t output = input ^ (key + seed);
    for (int i = 0; i < 4; ++i) bytes[at + i] = output >> (24 - 8 * i);
    key = ((~key << 21) + 0x11111111) | (key >> 11);
    // The seed takes in the plain word in both directions, the input when encrypting and the
    // output when decrypting, so both runs go through the same seeds.
    seed = (direction == Direction::Encrypt ? input : output) + seed * 33 + 3;
  }
}

}  // namespace

const std::array<uint32_t, XCrypt::CRYPT_SIZE>& XCrypt::CryptKeyList() { return kTable; }

uint32_t XCrypt::MakeHashString(std::string_view str, uint32_t hashtype) {
  if (str.empty()) return 0;
  uint32_t hash = 0x7FED7FED, seed = kSeed;
  for (const uint8_t byte : Engine::AsBytes(str)) {
    const uint32_t folded = Fold(byte);
    hash = Engine::At(kTable, hashtype + folded) ^ (hash + seed);
    seed = folded + hash + seed * 33 + 3;
  }
  return hash;
}

void XCrypt::Encrypt(uint32_t key, std::span<uint8_t> originBytes, int cryptLen) {
  ApplyCipher(Direction::Encrypt, key, originBytes, cryptLen);
}

void XCrypt::Decrypt(uint32_t key, std::span<uint8_t> cryptBytes, int cryptLen) {
  ApplyCipher(Direction::Decrypt, key, cryptBytes, cryptLen);
}

void XCrypt::Encrypt(std::string_view strKey, std::span<uint8_t> originBytes, int cryptLen) {
  Encrypt(MakeHashString(strKey, CRYPT_HASH_3), originBytes, cryptLen);
}

void XCrypt::Decrypt(std::string_view strKey, std::span<uint8_t> cryptBytes, int cryptLen) {
  Decrypt(MakeHashString(strKey, CRYPT_HASH_3), cryptBytes, cryptLen);
}

}  // namespace XFrameWork
