/*
 * Picks the cell reader that matches the header's type and unpacks cells of custom width.
 */
#include "worldmap/bitmap/XBitmapReader.h"

namespace XFrameWork::Bitmap {
namespace {

std::unique_ptr<IBitmapReader> NewCellReader(const XBitmapBuffer& buffer) {
  switch (buffer.Type) {
    case XBitmapType::Bit: return std::make_unique<XBitmapBitReader>(buffer);
    case XBitmapType::Byte: return std::make_unique<XBitmapByteReader>(buffer);
    case XBitmapType::Int16: return std::make_unique<XBitmapInt16Reader>(buffer);
    case XBitmapType::Int32: return std::make_unique<XBitmapInt32Reader>(buffer);
    case XBitmapType::Int64: return std::make_unique<XBitmapInt64Reader>(buffer);
    default: return std::make_unique<XBitmapUniReader>(buffer);
  }
}

}  // namespace

// With a BitSize of 3, cell (1, 0) starts at bit 3, and bits 3, 4 and 5 become value bits 0, 1 and
// 2. There is no sign extension, so a cell narrower than 64 bits never reads as negative.
int64_t XBitmapUniReader::Read(int32_t x, int32_t y) const {
  if (mBuffer.BitSize == 0) return -1;
  const uint64_t first = mBuffer.CellIndex(x, y) * mBuffer.BitSize;
  uint64_t value = 0;
  for (int bit = 0; bit < mBuffer.BitSize; ++bit) value |= BitAt(first + bit) << bit;
  return static_cast<int64_t>(value);
}

XBitmapReader::XBitmapReader(Engine::Bytes bytes)
    : mBuffer(std::make_shared<XBitmapBuffer>(std::move(bytes))), mReader(NewCellReader(*mBuffer)) {}

}  // namespace XFrameWork::Bitmap
