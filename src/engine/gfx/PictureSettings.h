#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

// What the settings file of a picture may hold.
struct PictureSettings {
  static PictureSettings Of(const AssetFile& file);

  Handle<ImageTexture> MakeTexture(Image image, std::string_view name) const;
  SpriteLayout LayoutAt(PixelArea area) const;

  static void Describe(Class<PictureSettings>& c);

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  bool mipmaps = false;
  Vector2 pivot{0.5f};
  float pixelsPerUnit = 100;
  Vector4 border;
};

}  // namespace Engine
