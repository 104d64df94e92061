#pragma once

#include "engine/atlas/AtlasManager.h"
#include "engine/particles/ParticleSystem.h"

namespace XFrameWork {

// Holds the atlas of the first sprite of a particle system's sheet.
class ParticleSystemSpriteLoader final : public Engine::Component, public Engine::ISpriteApplier {
 public:
  // Takes its object's particle system when it has none; without one there, it is a NullError.
  void SetSprite(const Engine::Handle<Engine::Sprite>& sprite);

  void OnEnable() override { Track(); }
  void OnDestroy() override;

  Engine::Handle<Engine::Object> Context() const override { return m_ParticleSystem; }
  Engine::Handle<Engine::Sprite> ActiveSprite() const override;
  // Not the system's, which may be destroyed first.
  int GetUniqueID() const override { return GetInstanceID(); }
  void SetDirty() override {}
  bool ApplySprite(const Engine::Handle<Engine::Sprite>& foundSprite) override;

  static void Describe(Engine::Class<ParticleSystemSpriteLoader, Engine::Component>& c);

 private:
  void Track();

  Engine::Handle<Engine::ParticleSystem> m_ParticleSystem;
};

}  // namespace XFrameWork
