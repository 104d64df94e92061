#include "core/io/StreamLayers.h"

namespace XFrameWork {

void SeekableStream::Seek(int64_t offset, SeekOrigin so) {
  const int64_t origins[] = {0, GetPosition(), GetLength()};
  int64_t position;
  if (__builtin_add_overflow(Engine::At(origins, static_cast<int>(so)), offset, &position)) {
    throw Engine::RangeError("the offset is too large");
  }
  if (position < 0) throw Engine::IoError("cannot seek before the start of the stream");
  MoveTo(position);
}

size_t SeekableStream::Available(int count) const {
  if (count < 0) throw Engine::ArgumentError("len", "the length must not be negative");
  return std::clamp<int64_t>(GetLeftReadLength(), 0, count);
}

}  // namespace XFrameWork
