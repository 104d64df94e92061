#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"

namespace XFrameWork {

// Gives a particle renderer a sprite, or a texture with its tiling and offset, through a property block.
class FxSpriteSettor : public Engine::Component {
 public:
  // Null shows the whole of no texture.
  void SetSprite(const Engine::Handle<Engine::Sprite>& sprite);
  // `ST` is the tiling (x, y) and the offset (z, w). A null texture removes the block.
  void SetTexture(const Engine::Handle<Engine::Texture>& texture, Engine::Vector4 ST);

  void OnCreate() override;

  static void Describe(Engine::Class<FxSpriteSettor, Engine::Component>& c);

  static const Engine::PropertyId MAIN_TEX_ID;
  static const Engine::PropertyId MAIN_ST_ID;

  Engine::Handle<Engine::Renderer> Render;

 private:
  std::optional<Engine::PropertyBlock> mPropBlock;
};

}  // namespace XFrameWork
