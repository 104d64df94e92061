#pragma once

#include <mutex>

#include "engine/base/Files.h"

namespace Engine {

// Where the bytes of a bundle lie. It is only read in blocks, so a subclass can decode them on the way.
class BundleStream {
 public:
  virtual ~BundleStream() = default;

  virtual int64_t Length() const = 0;
  virtual void Seek(int64_t position) = 0;
  // How many bytes arrived: fewer than fit only at the end.
  virtual size_t Read(std::span<uint8_t> buffer) = 0;

  // For any thread. An EndOfStreamError, before anything is allocated, when the range is not all there.
  Bytes ReadRange(uint64_t position, uint64_t count);

 private:
  std::mutex mMutex;
};

// A file from `offset` on.
class FileBundleStream : public BundleStream {
 public:
  explicit FileBundleStream(std::string_view path, File::Mode mode = File::Mode::Open,
                            File::Access access = File::Access::Read, int64_t offset = 0);

  int64_t Length() const override { return std::max<int64_t>(mFile.Length() - mOffset, 0); }
  void Seek(int64_t position) override { mFile.Seek(mOffset + position); }
  size_t Read(std::span<uint8_t> buffer) override { return mFile.Read(buffer); }

 protected:
  File mFile;

 private:
  int64_t mOffset;
};

class MemoryBundleStream : public BundleStream {
 public:
  explicit MemoryBundleStream(Bytes bytes) : mBytes(std::move(bytes)) {}

  int64_t Length() const override { return mBytes.size(); }
  void Seek(int64_t position) override { mPosition = std::clamp<int64_t>(position, 0, Length()); }
  size_t Read(std::span<uint8_t> buffer) override;

 protected:
  Bytes mBytes;
  size_t mPosition = 0;
};

// A path, or a "jar:" address inside the package, whose entry is then held in memory.
std::shared_ptr<BundleStream> OpenBundleStream(const std::string& path, int64_t offset);

}  // namespace Engine
