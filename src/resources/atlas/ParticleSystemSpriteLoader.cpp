#include "resources/atlas/ParticleSystemSpriteLoader.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void ParticleSystemSpriteLoader::SetSprite(const Handle<Sprite>& sprite) {
  if (!m_ParticleSystem) m_ParticleSystem = GetComponent<ParticleSystem>();
  m_ParticleSystem->SetSprite(0, sprite);
  Track();
}

void ParticleSystemSpriteLoader::OnDestroy() {
  if (AtlasManager::Enable()) AtlasManager::UnTrackApplier(*this);
}

Handle<Sprite> ParticleSystemSpriteLoader::ActiveSprite() const {
  return m_ParticleSystem ? m_ParticleSystem->GetSprite(0) : nullptr;
}

bool ParticleSystemSpriteLoader::ApplySprite(const Handle<Sprite>& foundSprite) {
  const Handle<Sprite> shown = ActiveSprite();
  if (shown && foundSprite && shown->GetTexture() == foundSprite->GetTexture()) return false;
  m_ParticleSystem->SetSprite(0, foundSprite);
  return true;
}

void ParticleSystemSpriteLoader::Track() {
  if (AtlasManager::Enable() && m_ParticleSystem && !IsDestroyed()) AtlasManager::TrackApplier(*this);
}

void ParticleSystemSpriteLoader::Describe(Class<ParticleSystemSpriteLoader, Component>& c) {
  c.Publish("XFrameWork.ParticleSystemSpriteLoader");
  c.Field<&ParticleSystemSpriteLoader::m_ParticleSystem>("m_ParticleSystem", Stored);
  c.Method<&ParticleSystemSpriteLoader::SetSprite>("SetSprite");
}
ENGINE_CLASS(ParticleSystemSpriteLoader);

}  // namespace XFrameWork
