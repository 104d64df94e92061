/*
 * Holds pixels as one block of rows and copies them between formats. Get, Set and Paste first
 * check the area, then find the bytes through OffsetOf and leave the channels to ConvertRow;
 * Converted is a Paste into a new picture. A compressed picture can be made and sized, but
 * BytesPerPixel throws for it, which is what stops access to its pixels.
 */
#include "engine/gfx/Image.h"

#include <cstring>

#include "engine/base/Enum.h"
#include "engine/base/Error.h"

namespace Engine {
namespace {

// RGB24 (10, 20, 30) becomes RGBA32 (10, 20, 30, 255), and R8 200 becomes RGB24 (200, 0, 0). Going
// to fewer channels drops the rest.
void ConvertRow(const uint8_t* from, int fromBytes, uint8_t* to, int toBytes, size_t count) {
  if (fromBytes == toBytes) {
    // A picture pasted onto itself has the same source and target, which memcpy would not allow.
    std::memmove(to, from, count * toBytes);
    return;
  }
  for (; count > 0; --count, from += fromBytes, to += toBytes) {
    for (int channel = 0; channel < toBytes; ++channel)
      to[channel] = channel < fromBytes ? from[channel] : channel == 3 ? 255 : 0;
  }
}

}  // namespace

Image::Image(int width, int height, TextureFormat format) : mWidth(width), mHeight(height), mFormat(format) {
  // Must come before the resize: a negative side would turn into a huge size_t.
  CheckSize(width, height);
  mData.resize(DataSize(width, height, format));
}

size_t Image::DataSize(size_t width, size_t height, TextureFormat format) {
  switch (format) {
    case TextureFormat::R8: return width * height;
    case TextureFormat::RGB24: return width * height * 3;
    case TextureFormat::RGBA32: return width * height * 4;
    // Each block of 4 x 4 pixels takes 8 bytes, and sides round up: 5 x 5 needs 2 * 2 * 8 = 32.
    case TextureFormat::EtcRgb4: return (width + 3) / 4 * ((height + 3) / 4) * 8;
  }
  throw ArgumentError("format", Concat("there is no texture format ", format));
}

void Image::CheckSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide)
    throw RangeError(Concat("a picture of ", width, " x ", height, " has a side outside 1 to ", kMaxSide));
}

void Image::CheckArea(PixelArea area, int width, int height) {
  // Subtracting cannot overflow, as area.x + area.width could, because the start is known to be at
  // least 0 by then.
  if (area.x < 0 || area.y < 0 || area.width < 1 || area.height < 1 || area.width > width - area.x ||
      area.height > height - area.y) {
    throw RangeError(Concat(area.width, " x ", area.height, " pixels at (", area.x, ", ", area.y,
                            ") do not lie in a picture of ", width, " x ", height));
  }
}

int Image::BytesPerPixel() const {
  if (mFormat == TextureFormat::EtcRgb4)
    throw NotSupportedError("the pixels of a compressed picture cannot be read or written");
  return static_cast<int>(DataSize(1, 1, mFormat));
}

size_t Image::OffsetOf(int x, int y) const { return (static_cast<size_t>(y) * mWidth + x) * BytesPerPixel(); }

Color32 Image::Get(int x, int y) const {
  CheckArea({x, y, 1, 1}, mWidth, mHeight);
  uint8_t rgba[4];
  ConvertRow(mData.data() + OffsetOf(x, y), BytesPerPixel(), rgba, 4, 1);
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void Image::Set(int x, int y, Color32 color) {
  CheckArea({x, y, 1, 1}, mWidth, mHeight);
  const uint8_t rgba[] = {color.r, color.g, color.b, color.a};
  ConvertRow(rgba, 4, mData.data() + OffsetOf(x, y), BytesPerPixel(), 1);
}

void Image::Paste(const Image& source, int x, int y) {
  // Checked before the first row, so a refused paste changes nothing; an empty source is refused
  // too.
  CheckArea({x, y, source.mWidth, source.mHeight}, mWidth, mHeight);
  for (int row = 0; row < source.mHeight; ++row) {
    ConvertRow(source.mData.data() + source.OffsetOf(0, row), source.BytesPerPixel(),
               mData.data() + OffsetOf(x, y + row), BytesPerPixel(), source.mWidth);
  }
}

Image Image::Converted(TextureFormat format) const {
  Image converted(mWidth, mHeight, format);
  converted.Paste(*this, 0, 0);
  return converted;
}

ENGINE_ENUM(TextureFormat, "Engine.TextureFormat", R8, RGB24, RGBA32, EtcRgb4);

}  // namespace Engine
