/*
 * Turns an offset and an origin into one absolute position, and hands it to MoveTo only after the
 * checks, so a refused seek moves nothing.
 */
#include "core/io/StreamLayers.h"

#include "engine/base/ToText.h"

namespace XFrameWork {

void SeekableStream::Seek(int64_t offset, SeekOrigin so) {
  const int64_t origins[] = {0, GetPosition(), GetLength()};
  const int origin = static_cast<int>(so);
  if (origin < 0 || origin >= std::ssize(origins)) {
    throw Engine::ArgumentError("so", Engine::Concat("the origin must be from 0 to 2, got ", origin));
  }
  int64_t position;
  if (__builtin_add_overflow(origins[origin], offset, &position)) {
    throw Engine::RangeError(Engine::Concat("the offset ", offset, " is too large"));
  }
  if (position < 0)
    throw Engine::IoError(Engine::Concat("cannot seek to ", position, ", before the start of the stream"));
  MoveTo(position);
}

size_t SeekableStream::Available(int count) const {
  if (count < 0)
    throw Engine::ArgumentError("len", Engine::Concat("the length must not be negative, got ", count));
  // After a seek past the end the bytes left are negative: length 10 at position 12 gives -2,
  // which the lower bound turns into 0.
  return std::clamp<int64_t>(GetLeftReadLength(), 0, count);
}

}  // namespace XFrameWork
