#pragma once

#include <array>

#include "engine/gfx/Texture.h"

namespace Engine {

class SpriteAtlas;

// A rectangle of a texture, with a pivot.
class Sprite final : public Asset {
 public:
  using Layout = SpriteLayout;

  Sprite(Handle<Texture> texture, Layout layout, std::string atlasTag = "");

  // Over the whole texture, and named as it is.
  static Handle<Sprite> New(const Handle<Texture>& texture, Vector2 pivot = Vector2(0.5f));
  // A rectangle that reaches outside the texture is an ArgumentError.
  static Handle<Sprite> New(const Handle<Texture>& texture, Layout layout);
  // Named "<name>(Clone)".
  Handle<Sprite> Copy() const;

  // A sprite that only names its atlas has none until SpriteAtlas::requested is answered; the first call
  // asks.
  const Handle<Texture>& GetTexture();
  Rect GetRect() const { return mLayout.rect; }
  Vector2 Pivot() const { return mLayout.pivot; }
  float PixelsPerUnit() const { return mLayout.pixelsPerUnit; }
  Vector4 Border() const { return mLayout.border; }

  // In units, around the pivot.
  Rect LocalRect() const;
  Bounds GetBounds() const;
  // Texture coordinates of the rectangle, and of what lies inside the border.
  Rect OuterUV() const;
  Rect InnerUV() const;
  // Top left, top right, bottom left, bottom right.
  std::array<Vector2, 4> UV() const;

  static void Describe(Class<Sprite, Asset>& c);

 private:
  Rect ToUV(Rect pixels) const;
  void RequestAtlas();
  void TakeFrom(const Handle<SpriteAtlas>& atlas);

  Handle<Texture> mTexture;
  Layout mLayout;
  // Set until the atlas has been asked for.
  std::string mAtlasTag;
};

}  // namespace Engine
