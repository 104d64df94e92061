#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Vector.h"

// The file format of a map's region and block layers; docs/worldmap.md has its layout.
namespace XFrameWork::Bitmap {

enum class XBitmapType : uint8_t { Bit, Byte, Int16, Int32, Int64, CustomBit };

// A bitmap's file image and its decoded header.
class XBitmapBuffer {
 public:
  // Where the cells begin.
  static constexpr size_t HeaderOffset = 19;

  // A RangeError for a header that is cut short or that no bitmap can have. Cells may be missing.
  explicit XBitmapBuffer(Engine::Bytes bytes);
  // A bitmap of zeros. `bitSize` counts only for CustomBit.
  XBitmapBuffer(XBitmapType type, int32_t width, int32_t height, uint8_t scale, uint8_t bitSize,
                int32_t offsetX, int32_t offsetY);

  void WriteInt32(int32_t value, size_t offset);
  // From a position on the map plane to columns and rows, with their fractions.
  Engine::Vector2 ConvertToBitmapPos(float x, float y) const;

  uint64_t CellIndex(int32_t x, int32_t y) const { return x + int64_t{y} * Width; }
  // False outside the bitmap, and beyond the end of a file that was cut short.
  bool HasCell(int32_t x, int32_t y) const;

  int32_t Width = 0;
  int32_t Height = 0;
  // The map position of the lower left corner.
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  // Cells to a map unit.
  uint8_t Scale = 0;
  uint8_t BitSize = 0;
  XBitmapType Type = XBitmapType::Bit;
  // With the header.
  Engine::Bytes Bytes;

 private:
  void CheckCellFormat() const;
  // What a cell takes up, which only for CustomBit is what BitSize says.
  uint8_t CellBits() const;
};

}  // namespace XFrameWork::Bitmap
