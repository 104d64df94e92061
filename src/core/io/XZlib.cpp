/*
 * Compresses and decompresses whole buffers in memory through zlib. Both directions take the same
 * path: StreamOver wraps the input, an init call picks the container, and Drain repeats the zlib
 * step into a growing buffer until the stream ends. Every status goes through Check, which turns
 * failures into exceptions.
 */
#include "core/io/XZlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;

constexpr size_t kMaxLength = INT32_MAX;
constexpr int kDefaultMemoryLevel = 8;

// Adding 16 to the window bits makes zlib use a gzip header and trailer instead of its own.
int WindowBits(int method) { return method == 1 ? MAX_WBITS + 16 : MAX_WBITS; }

z_stream StreamOver(ByteSpan input) {
  // Must come before the cast below, which could otherwise cut the size down to a wrong, smaller
  // one.
  if (input.size() > kMaxLength) throw OverflowError("zlib: the data is longer than 2 GB");
  return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

void Check(const z_stream& stream, int status) {
  if (status == Z_OK || status == Z_STREAM_END) return;
  // Drain offers room for output at each step, so a lack of progress means that the input has run
  // out.
  if (status == Z_BUF_ERROR) throw FormatError("zlib: the data is cut short");
  throw FormatError(Concat("zlib: ", stream.msg ? stream.msg : zError(status)));
}

// Calls `step` until the stream ends, each time with room for more output.
template <class Step>
Bytes Drain(z_stream& stream, size_t expectedLength, Step step) {
  Bytes output(std::min(expectedLength, kMaxLength));
  for (int status = Z_OK; status != Z_STREAM_END;) {
    if (stream.total_out == kMaxLength) throw OverflowError("zlib: the result is longer than 2 GB");
    if (stream.total_out == output.size()) output.resize(std::min(output.size() * 2, kMaxLength));
    // Set again on each round, because a resize may have moved the buffer.
    stream.next_out = &output[stream.total_out];
    stream.avail_out = output.size() - stream.total_out;
    Check(stream, status = step());
  }
  output.resize(stream.total_out);
  return output;
}

}  // namespace

Bytes XZlib::XZlib_Compress(ByteSpan bytes, int method) {
  z_stream stream = StreamOver(bytes);
  Check(stream, deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(method),
                             kDefaultMemoryLevel, Z_DEFAULT_STRATEGY));
  // Placed after the successful init, so the state is released also when Drain throws.
  const ScopeExit end([&] { deflateEnd(&stream); });
  // The 64 extra bytes keep the first buffer from being empty, since doubling 0 would never grow
  // it. An input of 1000 bytes starts with 564.
  return Drain(stream, bytes.size() / 2 + 64, [&] { return deflate(&stream, Z_FINISH); });
}

Bytes XZlib::XZlib_Decompress(ByteSpan bytes, int method) {
  z_stream stream = StreamOver(bytes);
  Check(stream, inflateInit2(&stream, WindowBits(method)));
  const ScopeExit end([&] { inflateEnd(&stream); });
  return Drain(stream, bytes.size() * 4 + 64, [&] { return inflate(&stream, Z_NO_FLUSH); });
}

void XZlib::Describe(Class<XZlib>& c) {
  c.Publish("XFrameWork.XZlib");
  c.Method<&XZlib::XZlib_Compress>("XZlib_Compress");
  c.Method<&XZlib::XZlib_Decompress>("XZlib_Decompress");
}
ENGINE_CLASS(XZlib);

}  // namespace XFrameWork
