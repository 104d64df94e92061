#pragma once

#include "engine/gfx/Image.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Asset.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// Where a sprite lies in its texture, and how large it is.
struct SpriteLayout {
  // In pixels of the texture.
  Rect rect;
  // As a share of the rectangle, from its bottom left.
  Vector2 pivot{0.5f};
  float pixelsPerUnit = 100;
  // What slicing does not stretch, in pixels: left, bottom, right, top.
  Vector4 border;
};

// What a shader can sample: an ImageTexture or a RenderTexture. (0, 0) is its bottom left.
class Texture : public Asset {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual TextureFormat Format() const = 0;
  Vector2 Size() const { return {Width(), Height()}; }

  // Its GL name, with everything uploaded.
  virtual unsigned Prepare() = 0;
  virtual bool HasMipmaps() const { return false; }

  static void Describe(Class<Texture, Asset>& c);

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
};

// A texture whose pixels come from memory. Changed rows reach the device when it is next drawn.
class ImageTexture final : public Texture {
 public:
  explicit ImageTexture(Image image, bool mipmaps = false);

  static Handle<ImageTexture> New(Image image) { return NewAsset<ImageTexture>(std::move(image)); }
  // One pixel. The second is shared.
  static Handle<ImageTexture> OfColor(Color32 color);
  static Handle<ImageTexture> White();

  int Width() const override { return mImage.Width(); }
  int Height() const override { return mImage.Height(); }
  TextureFormat Format() const override { return mImage.Format(); }

  const Image& GetImage() const { return mImage; }
  // May change the size and the format.
  void SetImage(Image image);
  void Paste(const Image& source, int x, int y);
  Color GetPixel(int x, int y) const { return mImage.Get(x, y).ToColor(); }
  void SetPixel(int x, int y, Color color);

  unsigned Prepare() override;
  bool HasMipmaps() const override { return mMipmaps && Format() != TextureFormat::EtcRgb4; }

  static void Describe(Class<ImageTexture, Texture>& c);

  // From its file's settings, for the sprite that a bundle makes of it.
  SpriteLayout spriteLayout;

 private:
  void OnDestroy() override;
  void MarkRows(int first, int count);
  void ReleaseStorage();

  Image mImage;
  bool mMipmaps;
  unsigned mStorage = 0;
  // The rows that the device lacks: first and past the last.
  int mChangedFrom = 0;
  int mChangedTo = 0;
};

}  // namespace Engine
