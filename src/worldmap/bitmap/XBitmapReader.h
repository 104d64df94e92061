/*
 * Reads single cells of a bitmap as 64-bit integers, whatever their stored width. XBitmapReader
 * owns the buffer, asks it whether the cell exists, and only then calls the reader chosen for the
 * type, since those readers check no bounds themselves.
 */
#pragma once

#include <cstring>

#include "worldmap/bitmap/XBitmapBuffer.h"

namespace XFrameWork::Bitmap {

// Reads cells of one type. The caller has checked that the buffer has the cell.
class IBitmapReader {
 public:
  explicit IBitmapReader(const XBitmapBuffer& buffer) : mBuffer(buffer) {}
  virtual ~IBitmapReader() = default;
  virtual int64_t Read(int32_t x, int32_t y) const = 0;

 protected:
  const uint8_t* Cells() const { return mBuffer.Bytes.data() + XBitmapBuffer::HeaderOffset; }
  // Shifts before masking: place 10 is bit 2 of byte 1.
  uint64_t BitAt(uint64_t place) const { return Cells()[place / 8] >> place % 8 & 1; }

  // Not owned, so the buffer must outlive the reader.
  const XBitmapBuffer& mBuffer;
};

class XBitmapBitReader final : public IBitmapReader {
 public:
  using IBitmapReader::IBitmapReader;
  int64_t Read(int32_t x, int32_t y) const override { return BitAt(mBuffer.CellIndex(x, y)); }
};

// Copies with memcpy because the 19-byte header leaves wider cells unaligned. Signed cells keep
// their sign, so a stored -1 reads the same as a missing cell, while a Byte cell gives 0 to 255.
template <class Cell>
class XBitmapIntegerReader : public IBitmapReader {
 public:
  using IBitmapReader::IBitmapReader;
  int64_t Read(int32_t x, int32_t y) const final {
    Cell value;
    std::memcpy(&value, Cells() + mBuffer.CellIndex(x, y) * sizeof value, sizeof value);
    return value;
  }
};

using XBitmapByteReader = XBitmapIntegerReader<uint8_t>;
using XBitmapInt16Reader = XBitmapIntegerReader<int16_t>;
using XBitmapInt32Reader = XBitmapIntegerReader<int32_t>;

class XBitmapInt64Reader final : public XBitmapIntegerReader<int64_t> {
 public:
  using XBitmapIntegerReader::XBitmapIntegerReader;
  int64_t ReadInt64(int32_t x, int32_t y) const { return Read(x, y); }
};

// For CustomBit, whose cells are one stream of bits, each cell's lowest first.
class XBitmapUniReader final : public IBitmapReader {
 public:
  using IBitmapReader::IBitmapReader;
  int64_t Read(int32_t x, int32_t y) const override;
};

class XBitmapReader {
 public:
  // Fails as XBitmapBuffer does.
  explicit XBitmapReader(Engine::Bytes bytes);

  // -1 where the bitmap has no cell.
  int64_t Read(int32_t x, int32_t y) const { return mBuffer->HasCell(x, y) ? mReader->Read(x, y) : -1; }
  Engine::Vector2 ConvertPos(float x, float y) const { return mBuffer->ConvertToBitmapPos(x, y); }
  const std::shared_ptr<XBitmapBuffer>& GetBuffer() const { return mBuffer; }

 private:
  // Declared before mReader, which refers to the buffer: it is made first and destroyed last.
  // Moving the XBitmapReader leaves the buffer at its address, so that reference stays good.
  std::shared_ptr<XBitmapBuffer> mBuffer;
  std::unique_ptr<IBitmapReader> mReader;
};

}  // namespace XFrameWork::Bitmap
