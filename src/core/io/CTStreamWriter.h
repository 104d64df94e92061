#pragma once

#include "core/io/StreamLayers.h"

namespace XFrameWork {

// Writes the stream format into a buffer that grows up to 2 GB. A gap left by a seek is filled with zeros.
class CTStreamWriter : public WritesFields<SeekableStream> {
 public:
  static void Describe(Engine::Class<CTStreamWriter, XStream>& c);

  void Dispose() override { mBuffer.reset(); }
  bool IsDisposed() const { return !mBuffer; }
  int64_t GetLength() const override;
  int64_t GetPosition() const override;
  Engine::SharedBytes StreamToBytes() const override;
  void Flush() override { CheckOpen(); }
  void WriteBytes(Engine::ByteSpan v) override;

 private:
  void MoveTo(int64_t position) override { mPosition = position; }
  void CheckOpen() const;

  std::optional<Engine::Bytes> mBuffer{std::in_place};
  int64_t mPosition = 0;
};

}  // namespace XFrameWork
