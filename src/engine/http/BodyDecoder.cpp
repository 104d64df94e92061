#include "engine/http/BodyDecoder.h"

#include <array>
#include <optional>
#include <utility>

#define ZLIB_CONST
#include <brotli/decode.h>
#include <fmt/format.h>
#include <zlib.h>
#include <zstd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

// The room that one decoding step adds to the output.
constexpr size_t kStepSize = 64 << 10;

// The compressions that a header's value lists, in the order they were applied, without "identity".
std::vector<std::string> Compressions(std::string_view encodings) {
  std::vector<std::string> named;
  for (const std::string& part : Split(encodings, ',')) {
    const std::string_view name = Trim(part);
    if (!name.empty() && !EqualsIgnoringCase(name, "identity") && !EqualsIgnoringCase(name, "none")) {
      named.emplace_back(name);
    }
  }
  return named;
}

// Grows `output` by one step and gives the new room, which the caller trims to what it filled.
std::span<uint8_t> AddRoom(Bytes& output) {
  output.resize(output.size() + kStepSize);
  return std::span(output).last(kStepSize);
}

void DropUnfilled(Bytes& output, size_t unfilled) { output.resize(output.size() - unfilled); }

}  // namespace

// One compressed stream.
class BodyDecoder::Stream {
 public:
  explicit Stream(std::string_view name) : mName(name) {}
  virtual ~Stream() = default;

  virtual void Decode(ByteSpan input, Bytes& output) = 0;
  virtual bool IsWhole() const = 0;
  const std::string& Name() const { return mName; }

 protected:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw FormatError(fmt::format("Error while processing content unencoding: {} ({})", problem, mName));
  }
  [[noreturn]] void FailOnExcess() const { Fail("data follows the end of the compressed stream"); }

 private:
  std::string mName;
};

namespace {

// "gzip" and "deflate". A deflate body without the zlib wrapper, as some servers send it, shows before
// anything has come out of it; then the stream starts again as raw deflate.
class ZlibStream final : public BodyDecoder::Stream {
 public:
  explicit ZlibStream(bool gzip) : Stream(gzip ? "gzip" : "deflate") {
    // A gzip body may also come as a zlib stream.
    Start(gzip ? MAX_WBITS + 32 : MAX_WBITS);
    if (!gzip) mUntilOutput.emplace();
  }
  ~ZlibStream() override { inflateEnd(&mStream); }

  void Decode(ByteSpan input, Bytes& output) override {
    if (mUntilOutput) mUntilOutput->insert(mUntilOutput->end(), input.begin(), input.end());
    int status = Inflate(input, output);
    if (status == Z_DATA_ERROR && mUntilOutput) {
      inflateEnd(&mStream);
      Start(-MAX_WBITS);
      const Bytes all = *std::exchange(mUntilOutput, std::nullopt);
      status = Inflate(all, output);
    }
    if (mStream.total_out > 0) mUntilOutput.reset();
    if (status == Z_STREAM_END && mStream.avail_in > 0) FailOnExcess();
    if (status != Z_OK && status != Z_STREAM_END) Fail(mStream.msg ? mStream.msg : zError(status));
  }

  bool IsWhole() const override { return mEnded; }

 private:
  void Start(int windowBits) {
    mStream = {};
    if (inflateInit2(&mStream, windowBits) != Z_OK) throw std::bad_alloc();
  }

  int Inflate(ByteSpan input, Bytes& output) {
    if (input.size() > UINT32_MAX) Fail("a piece of more than 4 GB");
    mStream.next_in = input.data();
    mStream.avail_in = static_cast<uInt>(input.size());
    int status = Z_OK;
    // Output that filled the room may have more behind it.
    for (bool full = true; status == Z_OK && (mStream.avail_in > 0 || full);) {
      const std::span<uint8_t> room = AddRoom(output);
      mStream.next_out = room.data();
      mStream.avail_out = static_cast<uInt>(room.size());
      status = inflate(&mStream, Z_NO_FLUSH);
      full = mStream.avail_out == 0;
      DropUnfilled(output, mStream.avail_out);
    }
    mEnded = mEnded || status == Z_STREAM_END;
    // Nothing left to do with what has come so far.
    return status == Z_BUF_ERROR ? Z_OK : status;
  }

  z_stream mStream{};
  bool mEnded = false;
  // What has come while nothing has come out, to start again from.
  std::optional<Bytes> mUntilOutput;
};

class BrotliStream final : public BodyDecoder::Stream {
 public:
  BrotliStream() : Stream("br") {
    if (!mState) throw std::bad_alloc();
  }

  void Decode(ByteSpan input, Bytes& output) override {
    const uint8_t* next = input.data();
    size_t left = input.size();
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT ||
           (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && left > 0)) {
      const std::span<uint8_t> room = AddRoom(output);
      uint8_t* into = room.data();
      size_t unfilled = room.size();
      result = BrotliDecoderDecompressStream(mState.get(), &left, &next, &unfilled, &into, nullptr);
      DropUnfilled(output, unfilled);
    }
    if (result == BROTLI_DECODER_RESULT_ERROR) {
      Fail(BrotliDecoderErrorString(BrotliDecoderGetErrorCode(mState.get())));
    }
    if (left > 0) FailOnExcess();
  }

  bool IsWhole() const override { return BrotliDecoderIsFinished(mState.get()); }

 private:
  std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> mState{
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance};
};

// A body may hold several frames, one after the other.
class ZstdStream final : public BodyDecoder::Stream {
 public:
  ZstdStream() : Stream("zstd") {
    if (!mStream) throw std::bad_alloc();
  }

  void Decode(ByteSpan input, Bytes& output) override {
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    for (bool full = true; in.pos < in.size || full;) {
      const std::span<uint8_t> room = AddRoom(output);
      ZSTD_outBuffer out{room.data(), room.size(), 0};
      const size_t hint = ZSTD_decompressStream(mStream.get(), &out, &in);
      DropUnfilled(output, out.size - out.pos);
      if (ZSTD_isError(hint)) Fail(ZSTD_getErrorName(hint));
      // 0 only where a frame has ended and all of it has come out.
      mAtFrameEnd = hint == 0;
      full = out.pos == out.size;
    }
  }

  bool IsWhole() const override { return mAtFrameEnd; }

 private:
  std::unique_ptr<ZSTD_DStream, size_t (*)(ZSTD_DStream*)> mStream{ZSTD_createDStream(), ZSTD_freeDStream};
  bool mAtFrameEnd = false;
};

std::unique_ptr<BodyDecoder::Stream> StreamFor(std::string_view name) {
  if (EqualsIgnoringCase(name, "gzip") || EqualsIgnoringCase(name, "x-gzip")) {
    return std::make_unique<ZlibStream>(true);
  }
  if (EqualsIgnoringCase(name, "deflate")) return std::make_unique<ZlibStream>(false);
  if (EqualsIgnoringCase(name, "br")) return std::make_unique<BrotliStream>();
  if (EqualsIgnoringCase(name, "zstd")) return std::make_unique<ZstdStream>();
  throw FormatError(fmt::format("Unrecognized content encoding type '{}': known are {}", name,
                                BodyDecoder::kKnownEncodings));
}

}  // namespace

bool BodyDecoder::IsIdentity(std::string_view encodings) { return Compressions(encodings).empty(); }

BodyDecoder::BodyDecoder(std::string_view encodings) {
  const std::vector<std::string> applied = Compressions(encodings);
  for (auto name = applied.rbegin(); name != applied.rend(); ++name) mStreams.push_back(StreamFor(*name));
}

BodyDecoder::~BodyDecoder() = default;

void BodyDecoder::Decode(ByteSpan piece, Bytes& body) {
  // What one stream gives is the next one's input.
  std::array<Bytes, 2> between;
  ByteSpan input = piece;
  for (size_t i = 0; i < mStreams.size(); ++i) {
    Bytes& output = i + 1 == mStreams.size() ? body : between[i % 2];
    if (&output != &body) output.clear();
    mStreams[i]->Decode(input, output);
    input = output;
  }
  if (mStreams.empty()) body.insert(body.end(), piece.begin(), piece.end());
}

void BodyDecoder::CheckWhole() const {
  for (const auto& stream : mStreams) {
    if (!stream->IsWhole()) {
      throw FormatError(fmt::format("the {} compressed body ended early", stream->Name()));
    }
  }
}

}  // namespace Engine
