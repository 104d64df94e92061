/*
 * Writes cells straight into the file image, through a writer chosen by the bitmap's type, after
 * checking that the cell exists.
 */
#include "worldmap/bitmap/XBitmapWriter.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace XFrameWork::Bitmap {

// Index 10 is bit 2 of byte 1, so the mask is 4; the byte's other seven bits are kept.
void XBitmapBitWriter::Write(int32_t x, int32_t y, int64_t value) {
  const uint64_t index = mBuffer.CellIndex(x, y);
  const uint8_t bit = 1 << index % 8;
  uint8_t& byte = Cells()[index / 8];
  byte = value > 0 ? byte | bit : byte & ~bit;
}

void XBitmapByteWriter::Write(int32_t x, int32_t y, int64_t value) {
  Cells()[mBuffer.CellIndex(x, y)] = static_cast<uint8_t>(value);
}

XBitmapWriter::XBitmapWriter(XBitmapType type, int32_t width, int32_t height, uint8_t scale, uint8_t bitSize,
                             int32_t offsetX, int32_t offsetY) {
  if (type == XBitmapType::CustomBit && bitSize == 0)
    throw Engine::NotSupportedError("bitmap custom bitsize not define!");
  InitWriter(std::make_shared<XBitmapBuffer>(type, width, height, scale, bitSize, offsetX, offsetY));
}

void XBitmapWriter::InitWriter(std::shared_ptr<XBitmapBuffer> buffer) {
  switch (Engine::Require(buffer, "the bitmap").Type) {
    case XBitmapType::Bit: mWriter = std::make_unique<XBitmapBitWriter>(*buffer); break;
    case XBitmapType::Byte: mWriter = std::make_unique<XBitmapByteWriter>(*buffer); break;
    default: throw Engine::NotSupportedError(Engine::Concat("bitmap writer undefine:", buffer->Type));
  }
  // Taken over last, so an unsupported type throws while the earlier buffer and its writer are
  // still in place together.
  mBuffer = std::move(buffer);
}

void XBitmapWriter::Write(int32_t x, int32_t y, int64_t value) {
  if (x >= mBuffer->Width || y >= mBuffer->Height) return Engine::Log::Error("bitmap write out of bounds");
  // Stops negative positions, which pass the test above, and cells beyond the end of a short file.
  if (mBuffer->HasCell(x, y)) mWriter->Write(x, y, value);
}

}  // namespace XFrameWork::Bitmap
