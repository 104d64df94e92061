#pragma once

#include "engine/assets/BundleStream.h"

// The streams of script containers. Reading decodes. Writing swaps the version texts and encodes, both in the
// caller's buffer.
namespace XFrameWork {

class XDataFileStream final : public Engine::FileBundleStream {
 public:
  XDataFileStream(std::string_view path, Engine::File::Mode mode, Engine::File::Access access,
                  uint8_t encryptKey)
      : FileBundleStream(path, mode, access), mEncryptKey(encryptKey) {}
  XDataFileStream(std::string_view path, Engine::File::Mode mode, uint8_t encryptKey)
      : XDataFileStream(path, mode, Engine::File::Access::ReadWrite, encryptKey) {}

  size_t Read(std::span<uint8_t> array) override;
  void Write(std::span<uint8_t> array);

 private:
  uint8_t mEncryptKey;
};

class XDataMemoryStream final : public Engine::MemoryBundleStream {
 public:
  XDataMemoryStream(Engine::Bytes buffer, uint8_t encryptKey)
      : MemoryBundleStream(std::move(buffer)), mEncryptKey(encryptKey) {}

  size_t Read(std::span<uint8_t> array) override;
  // The buffer does not grow.
  void Write(std::span<uint8_t> array);

 private:
  uint8_t mEncryptKey;
};

}  // namespace XFrameWork
