#pragma once

#include "engine/atlas/AtlasManager.h"
#include "engine/gfx/SpriteRenderer.h"

namespace XFrameWork {

// Beside a sprite renderer: holds the atlas of whatever sprite that shows.
class SpriteRendererLoader final : public Engine::Component, public Engine::ISpriteApplier {
 public:
  void OnCreate() override;
  void OnEnable() override { Track(); }
  void OnDestroy() override;

  Engine::Handle<Engine::Object> Context() const override { return m_SpriteRenderer; }
  Engine::Handle<Engine::Sprite> ActiveSprite() const override;
  // Not the renderer's, which may be destroyed first.
  int GetUniqueID() const override { return GetInstanceID(); }
  void SetDirty() override {}
  bool ApplySprite(const Engine::Handle<Engine::Sprite>& foundSprite) override;

  static void Describe(Engine::Class<SpriteRendererLoader, Engine::Component>& c);

 private:
  void Track();
  void OnSpriteChanged(Engine::SpriteRenderer&) { Track(); }

  Engine::Handle<Engine::SpriteRenderer> m_SpriteRenderer;
};

}  // namespace XFrameWork
