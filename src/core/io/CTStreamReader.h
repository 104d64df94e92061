#pragma once

#include "core/io/StreamLayers.h"

namespace XFrameWork {

// Reads the stream format from a buffer, which it shares and does not copy.
class CTStreamReader : public ReadsFields<SeekableStream> {
 public:
  // No buffer gives an empty stream.
  explicit CTStreamReader(Engine::SharedBytes buffer = nullptr);
  static void Describe(Engine::Class<CTStreamReader, XStream>& c);

  void Dispose() override { mBuffer.reset(); }
  int64_t GetLength() const override;
  int64_t GetPosition() const override;
  Engine::SharedBytes StreamToBytes() const override;
  Engine::SharedBytes ReadToEnd() override;
  // These two decode UTF-8. A character of two units is never cut in half.
  char16_t ReadChar() override;
  std::optional<std::u16string> ReadChars(int len) override;

 private:
  void MoveTo(int64_t position) override { mPosition = position; }
  size_t ReadInto(std::span<uint8_t> buffer) override;
  const Engine::Bytes& Buffer() const;
  Engine::ByteSpan Unread() const;

  Engine::SharedBytes mBuffer;
  int64_t mPosition = 0;
};

}  // namespace XFrameWork
