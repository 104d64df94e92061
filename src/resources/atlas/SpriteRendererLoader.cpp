#include "resources/atlas/SpriteRendererLoader.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void SpriteRendererLoader::OnCreate() {
  if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<SpriteRenderer>();
  if (m_SpriteRenderer)
    m_SpriteRenderer->spriteChanged.Add(Bind<&SpriteRendererLoader::OnSpriteChanged>(this));
}

void SpriteRendererLoader::OnDestroy() {
  if (AtlasManager::Enable()) AtlasManager::UnTrackApplier(*this);
}

Handle<Sprite> SpriteRendererLoader::ActiveSprite() const {
  return m_SpriteRenderer ? m_SpriteRenderer->GetSprite() : nullptr;
}

bool SpriteRendererLoader::ApplySprite(const Handle<Sprite>& foundSprite) {
  m_SpriteRenderer->SetSprite(foundSprite);
  return true;
}

void SpriteRendererLoader::Track() {
  if (AtlasManager::Enable()) AtlasManager::TrackApplier(*this);
}

void SpriteRendererLoader::Describe(Class<SpriteRendererLoader, Component>& c) {
  c.Publish("XFrameWork.SpriteRendererLoader");
  c.Field<&SpriteRendererLoader::m_SpriteRenderer>("m_SpriteRenderer", Stored);
}
ENGINE_CLASS(SpriteRendererLoader);

}  // namespace XFrameWork
