/*
 * Keeps an image in memory and brings it to a GL texture on demand. Edits change only the image
 * and widen one range of rows; Prepare later sends that range, or the whole image when there is no
 * storage yet. SetImage drops the storage, which is how a new size or format gets through. The
 * device counters are adjusted with the uploads and releases.
 */
#include "engine/gfx/Texture.h"

#include <GLES3/gl3.h>

#include "engine/gfx/Device.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

struct GlFormat {
  GLenum stored, given;
};

// Whatever is neither R8 nor RGB24 falls through to RGBA, so a compressed image has to be told
// apart before this is called, as UploadAll does.
GlFormat GlFormatOf(TextureFormat format) {
  if (format == TextureFormat::R8) return {GL_R8, GL_RED};
  return format == TextureFormat::RGB24 ? GlFormat{GL_RGB8, GL_RGB} : GlFormat{GL_RGBA8, GL_RGBA};
}

// Into the bound texture. Returns the bytes that were sent.
size_t UploadAll(const Image& image) {
  const ByteSpan data = image.Data();
  if (image.Format() == TextureFormat::EtcRgb4) {
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB8_ETC2, image.Width(), image.Height(), 0,
                           data.size(), data.data());
  } else {
    const GlFormat format = GlFormatOf(image.Format());
    glTexImage2D(GL_TEXTURE_2D, 0, format.stored, image.Width(), image.Height(), 0, format.given,
                 GL_UNSIGNED_BYTE, data.data());
  }
  return data.size();
}

size_t UploadRows(const Image& image, int first, int count) {
  // Rows are sent at full width. An RGBA32 image 64 pixels wide has 256 bytes in a row, so row 10
  // starts at byte 2560.
  const size_t rowBytes = image.Width() * image.BytesPerPixel();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.Width(), count, GlFormatOf(image.Format()).given,
                  GL_UNSIGNED_BYTE, image.Data().data() + first * rowBytes);
  return count * rowBytes;
}

}  // namespace

void Texture::Describe(Class<Texture, Asset>& c) {
  c.Publish("Engine.Texture");
  c.Property<&Texture::Width>("width");
  c.Property<&Texture::Height>("height");
  c.Property<&Texture::Format>("format");
  c.Field<&Texture::filterMode>("filterMode");
  c.Field<&Texture::wrapMode>("wrapMode");
}
ENGINE_CLASS(Texture);
ENGINE_ENUM(FilterMode, "Engine.FilterMode", Point, Bilinear);
ENGINE_ENUM(WrapMode, "Engine.WrapMode", Repeat, Clamp);

ImageTexture::ImageTexture(Image image, bool mipmaps) : mMipmaps(mipmaps) { SetImage(std::move(image)); }

Handle<ImageTexture> ImageTexture::OfColor(Color32 color) {
  Image image(1, 1);
  image.Set(0, 0, color);
  return New(std::move(image));
}

Handle<ImageTexture> ImageTexture::White() {
  static Handle<ImageTexture> white;
  if (!white) {
    white = OfColor(Color32(kWhite));
    white->SetName("White");
  }
  return white;
}

void ImageTexture::SetImage(Image image) {
  // The check comes before anything is released, so if it throws, the old image and its storage
  // stay as they were.
  Image::CheckSize(image.Width(), image.Height());
  // This must precede the move, because it takes the size of the uploaded image off the counter.
  ReleaseStorage();
  mImage = std::move(image);
}

void ImageTexture::Paste(const Image& source, int x, int y) {
  mImage.Paste(source, x, y);
  MarkRows(y, source.Height());
}

void ImageTexture::SetPixel(int x, int y, Color color) {
  mImage.Set(x, y, Color32(color));
  MarkRows(y, 1);
}

// An mChangedTo of 0 means that no row is waiting. Otherwise the range grows to span both changes:
// row 5 followed by rows 2 and 3 gives 2 to 6, so the untouched row 4 is sent too.
void ImageTexture::MarkRows(int first, int count) {
  mChangedFrom = mChangedTo == 0 ? first : std::min(mChangedFrom, first);
  mChangedTo = std::max(mChangedTo, first + count);
}

unsigned ImageTexture::Prepare() {
  // This path binds nothing, so a caller may not count on the texture being bound afterwards.
  if (mStorage && mChangedTo == 0) return mStorage;
  Graphics::Statistics& counters = Device::Counters();
  if (mStorage) {
    glBindTexture(GL_TEXTURE_2D, mStorage);
    counters.uploadedBytes += UploadRows(mImage, mChangedFrom, mChangedTo - mChangedFrom);
  } else {
    mStorage = Device::NewTexture();
    counters.uploadedBytes += UploadAll(mImage);
    counters.textureBytes += mImage.Data().size();
  }
  // The smaller levels are derived from level 0, so they are remade after a partial upload too.
  if (HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  // mChangedFrom may keep its old value, as MarkRows ignores it while mChangedTo is 0.
  mChangedTo = 0;
  return mStorage;
}

void ImageTexture::OnDestroy() { ReleaseStorage(); }

void ImageTexture::ReleaseStorage() {
  if (!mStorage) return;
  glDeleteTextures(1, &mStorage);
  mStorage = 0;
  Device::Counters().textureBytes -= mImage.Data().size();
  --Device::Counters().liveObjects;
}

void ImageTexture::Describe(Class<ImageTexture, Texture>& c) {
  c.Publish("Engine.ImageTexture");
  c.Method<[](int width, int height, TextureFormat format) { return New(Image(width, height, format)); }>(
      "New", Defaults(TextureFormat::RGBA32));
  c.Method<[](ByteSpan file) { return New(Image::Decode(file)); }>("Decode");
  c.Property<&White>("white");
  c.Method<&ImageTexture::GetPixel>("GetPixel");
  c.Method<&ImageTexture::SetPixel>("SetPixel");
  c.Method<[](ImageTexture& self) { return self.mImage.EncodePng(); }>("EncodePng");
  c.Method<[](ImageTexture& self, int quality) { return self.mImage.EncodeJpg(quality); }>("EncodeJpg",
                                                                                           Defaults(75));
}
ENGINE_CLASS(ImageTexture);

}  // namespace Engine
