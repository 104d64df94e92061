/*
 * Finds the sprites whose flag is set and passes on their corners and size. It has to run before
 * TransformSystem for a new size to reach the matrix in the same step.
 */
#include "render/gpuinst/SpriteSystem.h"

namespace XFrameWork {

using namespace Engine;

void SpriteSystem::Init(GPUInstWorld& world) {
  mUV01Container = world.GetContainer<Vector4>(XGPUInstDefine::PROP_SPRIT01);
  mUV23Container = world.GetContainer<Vector4>(XGPUInstDefine::PROP_SPRIT23);
  mSpriteContainer = world.GetContainer<SpriteComponent>(XGPUInstDefine::PROP_SPRITE);
  mTransformContainer = world.GetContainer<TransformComponent>(XGPUInstDefine::PROP_TRANSFORM);
}

void SpriteSystem::Update() {
  if (!mSpriteContainer || !mSpriteContainer->IsDirty()) return;
  for (int pid = 0; pid < mSpriteContainer->Count(); ++pid) {
    SpriteComponent& sprite = mSpriteContainer->Get(pid);
    // A flagged sprite without corners keeps its flag, and is looked at again when the container
    // is next dirty.
    if (!sprite.dirty || !sprite.uvs) continue;
    sprite.dirty = false;
    const SpriteCorners& corners = *sprite.uvs;
    mUV01Container->Update(pid, {corners[0], corners[1]});
    mUV23Container->Update(pid, {corners[2], corners[3]});

    TransformComponent& transform = mTransformContainer->Get(pid);
    // Kept apart from the entity's own scale, which TransformSystem multiplies by it.
    transform.systemScale = sprite.quadScale;
    transform.dirty = true;
    mTransformContainer->SetDirty();
  }
  mSpriteContainer->Use();
}

}  // namespace XFrameWork
