#pragma once

#include "core/io/StreamLayers.h"
#include "engine/base/Files.h"

namespace XFrameWork {

// Reads and writes the stream format in a file. StreamToBytes and ReadToEnd give null.
class CTStreamFile : public ReadsFields<WritesFields<SeekableStream>> {
 public:
  CTStreamFile(std::string_view filePath, Engine::File::Mode mode, Engine::File::Access access);

  void Dispose() override;
  int64_t GetLength() const override;
  int64_t GetPosition() const override;
  void Flush() override;
  // One byte, as the character of that code.
  char16_t ReadChar() override { return ReadByte(); }
  // One byte each, "?" outside ASCII.
  std::optional<std::u16string> ReadChars(int len) override;
  void WriteBytes(Engine::ByteSpan v) override;

 private:
  void MoveTo(int64_t position) override;
  size_t ReadInto(std::span<uint8_t> buffer) override;
  Engine::File& OpenFile() const;

  std::unique_ptr<Engine::File> mFile;
};

}  // namespace XFrameWork
