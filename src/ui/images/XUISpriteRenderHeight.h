#pragma once

#include "engine/gfx/SpriteRenderer.h"

namespace XFrameWork {

// Gives the sprite renderer on its object the height texture of its first sprite, as "_SecTex".
class XUISpriteRenderHeight : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroy() override { mHeight = nullptr; }

  static void Describe(Engine::Class<XUISpriteRenderHeight, Engine::Component>& c);

  // The kind of height. All kinds share one texture.
  int Type = 1;

 private:
  bool HasTexturedSprite() const;
  void OnSpriteChanged(Engine::SpriteRenderer& renderer);
  void LoadHeight();
  void OnHeightLoaded(const Engine::Handle<Engine::Object>& asset, const std::string& name);
  void ApplyHeight();

  Engine::Handle<Engine::Texture> mHeight;
  std::string mHieghtTexName;
  Engine::Handle<Engine::SpriteRenderer> mSpriteRender;
};

}  // namespace XFrameWork
