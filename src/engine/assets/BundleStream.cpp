/*
 * Gives the bytes of a bundle from a file or from memory. ReadRange holds one lock over both the
 * seek and the read, so threads that share a stream cannot move each other's position.
 * OpenBundleStream chooses memory for a local address and a file for the rest.
 */
#include "engine/assets/BundleStream.h"

#include <sys/resource.h>

#include "engine/base/Error.h"
#include "engine/http/Url.h"

namespace Engine {
namespace {

// Every open bundle holds its file, and a streamed map opens more of them than the usual limit of 1,024.
void AllowManyOpenFiles() {
  rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // Raises the soft limit alone, and not past the hard one: 1,024 with a hard limit of 4,096
  // becomes 4,096. One above 65,536 stays.
  limit.rlim_cur = std::max(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 65536));
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

Bytes BundleStream::ReadRange(uint64_t position, uint64_t count) {
  const std::lock_guard lock(mMutex);
  const uint64_t length = Length();
  // Subtracting avoids a sum that could wrap: with a length of 100 and a position of 90, a count
  // of 20 is compared with 10.
  if (position <= length && count <= length - position) {
    Bytes bytes(count);
    Seek(position);
    if (Read(bytes) == count) return bytes;
  }
  throw EndOfStreamError("the bundle ends too early");
}

FileBundleStream::FileBundleStream(std::string_view path, File::Mode mode, File::Access access,
                                   int64_t offset)
    : mFile(path, mode, access), mOffset(offset) {
  static std::once_flag once;
  std::call_once(once, AllowManyOpenFiles);
}

size_t MemoryBundleStream::Read(std::span<uint8_t> buffer) {
  const size_t count = std::min(buffer.size(), mBytes.size() - mPosition);
  std::copy_n(mBytes.begin() + mPosition, count, buffer.begin());
  mPosition += count;
  return count;
}

std::shared_ptr<BundleStream> OpenBundleStream(const std::string& path, int64_t offset) {
  if (!IsLocalAddress(path))
    return std::make_shared<FileBundleStream>(path, File::Mode::Open, File::Access::Read, offset);
  Bytes bytes = ReadLocalAddress(path);
  // An offset past the end leaves an empty stream.
  bytes.erase(bytes.begin(), bytes.begin() + std::min<int64_t>(offset, bytes.size()));
  return std::make_shared<MemoryBundleStream>(std::move(bytes));
}

}  // namespace Engine
