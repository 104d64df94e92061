/*
 * Decodes the header of a bitmap's file image, or builds a new image from given measures, and
 * tells which cells the image really holds. Both constructors end with a checked cell format and
 * at least a full header in Bytes, which HasCell relies on when it subtracts the header's length.
 */
#include "worldmap/bitmap/XBitmapBuffer.h"

#include <bit>
#include <cstring>

#include "engine/base/Error.h"

namespace XFrameWork::Bitmap {
namespace {

static_assert(std::endian::native == std::endian::little, "the header and the cells are copied as they lie");

// The last three fields take one byte each, at 16, 17 and 18, so the cells begin at 19, which is
// HeaderOffset.
enum HeaderField { kWidth = 0, kHeight = 4, kOffsetX = 8, kOffsetY = 12, kScale = 16, kBitSize, kType };

constexpr uint64_t kMaxCells = uint64_t{1} << 32;

int32_t ReadInt32(const Engine::Bytes& bytes, size_t offset) {
  int32_t value;
  std::memcpy(&value, &bytes[offset], sizeof value);
  return value;
}

}  // namespace

XBitmapBuffer::XBitmapBuffer(Engine::Bytes bytes) : Bytes(std::move(bytes)) {
  if (Bytes.size() < HeaderOffset) throw Engine::RangeError("bitmap shorter than its header!");
  Width = ReadInt32(Bytes, kWidth);
  Height = ReadInt32(Bytes, kHeight);
  OffsetX = ReadInt32(Bytes, kOffsetX);
  OffsetY = ReadInt32(Bytes, kOffsetY);
  Scale = Bytes[kScale];
  BitSize = Bytes[kBitSize];
  Type = XBitmapType{Bytes[kType]};
  CheckCellFormat();
}

XBitmapBuffer::XBitmapBuffer(XBitmapType type, int32_t width, int32_t height, uint8_t scale, uint8_t bitSize,
                             int32_t offsetX, int32_t offsetY)
    : Width(width),
      Height(height),
      OffsetX(offsetX),
      OffsetY(offsetY),
      Scale(scale),
      BitSize(bitSize),
      Type(type) {
  // Puts the true cell width in the header: a Byte bitmap gets 8 whatever the caller passed.
  BitSize = CellBits();
  CheckCellFormat();
  // The index of the first cell past the last row is the cell count. Two negative sides would also
  // give a positive product, so the signs are tested separately.
  const uint64_t cells = CellIndex(0, height);
  if (width < 0 || height < 0 || cells > kMaxCells)
    throw Engine::RangeError(Engine::Concat("bitmap cannot be ", width, " x ", height));

  // Rounds up to whole bytes: 10 x 3 Bit cells are 30 bits, and (30 + 7) / 8 gives 4 bytes.
  Bytes.resize(HeaderOffset + (cells * BitSize + 7) / 8);
  WriteInt32(Width, kWidth);
  WriteInt32(Height, kHeight);
  WriteInt32(OffsetX, kOffsetX);
  WriteInt32(OffsetY, kOffsetY);
  Bytes[kScale] = Scale;
  Bytes[kBitSize] = BitSize;
  Bytes[kType] = static_cast<uint8_t>(Type);
}

void XBitmapBuffer::CheckCellFormat() const {
  if (BitSize > 64) throw Engine::RangeError("bitmap custom bit over 64!");
  if (Type > XBitmapType::CustomBit) throw Engine::RangeError(Engine::Concat("bitmap type unknown:", Type));
}

uint8_t XBitmapBuffer::CellBits() const {
  constexpr uint8_t kFixedBits[] = {1, 8, 16, 32, 64};
  return Type < XBitmapType::CustomBit ? kFixedBits[static_cast<size_t>(Type)] : BitSize;
}

// Changes the image only; the decoded fields keep their values.
void XBitmapBuffer::WriteInt32(int32_t value, size_t offset) {
  // The header alone is longer than a value, so the subtraction stays positive.
  if (offset > Bytes.size() - sizeof value) {
    throw Engine::RangeError(Engine::Concat("offset ", offset,
                                            " leaves no room for 4 bytes: it must be from 0 to ",
                                            Bytes.size() - sizeof value));
  }
  std::memcpy(&Bytes[offset], &value, sizeof value);
}

// With OffsetX 100 and Scale 2, x = 103.5 becomes column 7.
Engine::Vector2 XBitmapBuffer::ConvertToBitmapPos(float x, float y) const {
  return Engine::Vector2(x - OffsetX, y - OffsetY) * static_cast<float>(Scale);
}

bool XBitmapBuffer::HasCell(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return false;
  const uint8_t bits = CellBits();
  // Counts whole cells only: 5 bytes of Int16 cells are 40 / 16 = 2 cells. Testing for zero bits
  // first avoids a division by zero.
  return bits > 0 && CellIndex(x, y) < (Bytes.size() - HeaderOffset) * 8 / bits;
}

ENGINE_ENUM(XBitmapType, "", Bit, Byte, Int16, Int32, Int64, CustomBit);

}  // namespace XFrameWork::Bitmap
