/*
 * XORs bytes with a one-byte key, so that a second pass restores them, and overwrites byte
 * patterns without changing the buffer's length.
 */
#include "resources/files/XDataEncryptHelper.h"

#include "engine/base/Error.h"

namespace XFrameWork {

using namespace Engine;

void XDataEncryptHelper::Encode(std::span<uint8_t> array, uint8_t key) {
  for (uint8_t& byte : array) byte ^= key;
}

void XDataEncryptHelper::BlockReplace(std::span<uint8_t> src, ByteSpan findBuff, ByteSpan replaceBuff,
                                      int replaceCnt) {
  if (src.empty()) return;
  if (findBuff.empty()) throw ArgumentError("findBuff", "it is empty");
  const std::string_view searched = AsText(src.first(src.size() - 1));
  // The search resumes one byte after the start of a match, so it can also match bytes that were
  // just written.
  for (size_t at = 0; replaceCnt-- > 0 && (at = searched.find(AsText(findBuff), at)) != searched.npos; ++at) {
    if (replaceBuff.size() > src.size() - at) throw RangeError("the replacement does not fit");
    std::ranges::copy(replaceBuff, src.begin() + at);
  }
}

}  // namespace XFrameWork
