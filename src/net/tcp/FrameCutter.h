#pragma once

#include <optional>

#include "engine/base/Bytes.h"

namespace XFrameWork {

// Cuts the server's stream into bodies, each behind a signed 32-bit big-endian length. A body is whole as
// soon as its last byte has come, so an empty one is whole with its length.
class FrameCutter {
 public:
  static constexpr size_t MESSAGE_LENGTH_SIZE = 4;

  // Takes bytes off the front of `input` until a body is whole, or none are left. A FormatError for a
  // negative length.
  std::optional<Engine::Bytes> Next(Engine::ByteSpan& input);

 private:
  size_t mPrefixSize = 0;
  uint32_t mMessageLen = 0;
  // Grows with what has arrived, never with what was announced.
  Engine::Bytes mBody;
};

}  // namespace XFrameWork
