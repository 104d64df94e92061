#pragma once

#include "worldmap/bitmap/XBitmapBuffer.h"

namespace XFrameWork::Bitmap {

// Writes cells of one type. The caller has checked that the buffer has the cell.
class IBitmapWriter {
 public:
  explicit IBitmapWriter(XBitmapBuffer& buffer) : mBuffer(buffer) {}
  virtual ~IBitmapWriter() = default;
  virtual void Write(int32_t x, int32_t y, int64_t value) = 0;

 protected:
  uint8_t* Cells() const { return mBuffer.Bytes.data() + XBitmapBuffer::HeaderOffset; }

  XBitmapBuffer& mBuffer;
};

// A value above 0 sets the bit.
class XBitmapBitWriter final : public IBitmapWriter {
 public:
  using IBitmapWriter::IBitmapWriter;
  void Write(int32_t x, int32_t y, int64_t value) override;
};

// Keeps the value's low eight bits.
class XBitmapByteWriter final : public IBitmapWriter {
 public:
  using IBitmapWriter::IBitmapWriter;
  void Write(int32_t x, int32_t y, int64_t value) override;
};

// Writes a Bit or a Byte bitmap in place. Any other type is a NotSupportedError.
class XBitmapWriter {
 public:
  explicit XBitmapWriter(std::shared_ptr<XBitmapBuffer> buffer) { InitWriter(std::move(buffer)); }
  // Over a new bitmap of zeros.
  XBitmapWriter(XBitmapType type, int32_t width, int32_t height, uint8_t scale, uint8_t bitSize,
                int32_t offsetX, int32_t offsetY);

  void InitWriter(std::shared_ptr<XBitmapBuffer> buffer);
  // A cell beyond the right or the upper edge is an error line; any other missing cell is passed over.
  void Write(int32_t x, int32_t y, int64_t value);
  // The file image.
  const Engine::Bytes& GetBuffer() const { return mBuffer->Bytes; }
  Engine::Vector2 ConvertPos(float x, float y) const { return mBuffer->ConvertToBitmapPos(x, y); }

 private:
  std::shared_ptr<XBitmapBuffer> mBuffer;
  std::unique_ptr<IBitmapWriter> mWriter;
};

}  // namespace XFrameWork::Bitmap
