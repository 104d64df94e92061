/*
 * Lays the script containers' byte coding over the file and memory streams: a read decodes what
 * the base stream delivered, and a write encodes before it stores.
 */
#include "resources/files/XDataStreams.h"

#include "resources/files/XDataEncryptHelper.h"
#include "resources/files/XDataFile.h"

namespace XFrameWork {
namespace {

using namespace Engine;

size_t Decoded(std::span<uint8_t> bytes, uint8_t key) {
  XDataEncryptHelper::Decode(bytes, key);
  return bytes.size();
}

// The swap comes first because it searches for plain text. The caller's buffer is left encoded and
// must not be reused as plain bytes.
ByteSpan Encoded(std::span<uint8_t> bytes, uint8_t key) {
  XDataEncryptHelper::BlockReplace(bytes, AsBytes(XDataFile::ZeltoHeadVersionNew),
                                   AsBytes(XDataFile::ZeltoHeadVersionOld), 2);
  XDataEncryptHelper::Encode(bytes, key);
  return bytes;
}

}  // namespace

size_t XDataFileStream::Read(std::span<uint8_t> array) {
  return Decoded(array.first(FileBundleStream::Read(array)), mEncryptKey);
}

void XDataFileStream::Write(std::span<uint8_t> array) { mFile.Write(Encoded(array, mEncryptKey)); }

size_t XDataMemoryStream::Read(std::span<uint8_t> array) {
  return Decoded(array.first(MemoryBundleStream::Read(array)), mEncryptKey);
}

void XDataMemoryStream::Write(std::span<uint8_t> array) {
  // Tested before encoding, so a refused write leaves the caller's bytes alone: at position 8 of
  // 10, two bytes fit and three throw.
  if (array.size() > mBytes.size() - mPosition) throw NotSupportedError("the stream's buffer cannot grow");
  std::ranges::copy(Encoded(array, mEncryptKey), mBytes.begin() + mPosition);
  mPosition += array.size();
}

}  // namespace XFrameWork
