/*
 * Cuts length-prefixed bodies out of a byte stream. A half-read prefix or body stays in the fields
 * between calls, so input may be split anywhere.
 */
#include "net/tcp/FrameCutter.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace XFrameWork {

std::optional<Engine::Bytes> FrameCutter::Next(Engine::ByteSpan& input) {
  for (; mPrefixSize < MESSAGE_LENGTH_SIZE; ++mPrefixSize, input = input.subspan(1)) {
    if (input.empty()) return std::nullopt;
    // Four shifts push out the previous length, so it needs no reset: 00 00 01 02 gives 258.
    mMessageLen = mMessageLen << 8 | input.front();
  }
  if (const auto length = static_cast<int32_t>(mMessageLen); length < 0) {
    throw Engine::FormatError(fmt::format("the server announced a message of {} bytes", length));
  }

  const size_t count = std::min(input.size(), mMessageLen - mBody.size());
  mBody.insert(mBody.end(), input.begin(), input.begin() + count);
  input = input.subspan(count);
  if (mBody.size() < mMessageLen) return std::nullopt;
  mPrefixSize = 0;
  return std::exchange(mBody, {});
}

}  // namespace XFrameWork
