#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Color.h"

namespace Engine {

// EtcRgb4 is compressed: it can be drawn, but its pixels cannot be read or written.
enum class TextureFormat { R8, RGB24, RGBA32, EtcRgb4 };

// Whole pixels, from the bottom left.
struct PixelArea {
  bool operator==(const PixelArea&) const = default;
  int x = 0, y = 0, width = 0, height = 0;
};

// Pixels in memory, bottom row first and without padding. Any thread may use one.
class Image {
 public:
  static constexpr int kMaxSide = 8192;

  Image() = default;
  // All zero. A side outside 1 to kMaxSide is a RangeError.
  Image(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  // From PNG, JPG or PKM, told by the content. Anything else, and a picture that is too large, is a
  // FormatError.
  static Image Decode(ByteSpan file);
  // The bytes of pixels that Decode would give for the file, told from its header alone: 0 where the header
  // is missing or names a size that Decode refuses.
  static size_t DecodedSize(ByteSpan file);
  Bytes EncodePng() const;
  Bytes EncodeJpg(int quality = 75) const;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  TextureFormat Format() const { return mFormat; }
  ByteSpan Data() const { return mData; }
  std::span<uint8_t> Data() { return mData; }
  int BytesPerPixel() const;

  // All of these throw a RangeError for what lies outside. A missing colour reads as 0, a missing alpha as
  // 255.
  Color32 Get(int x, int y) const;
  void Set(int x, int y, Color32 color);
  void Paste(const Image& source, int x, int y);
  Image Converted(TextureFormat format) const;

  static void CheckSize(int width, int height);
  // The bytes of the pixels of a picture of that size.
  static size_t DataSize(size_t width, size_t height, TextureFormat format);
  static void CheckArea(PixelArea area, int width, int height);

 private:
  size_t OffsetOf(int x, int y) const;

  int mWidth = 0;
  int mHeight = 0;
  TextureFormat mFormat = TextureFormat::RGBA32;
  Bytes mData;
};

}  // namespace Engine
