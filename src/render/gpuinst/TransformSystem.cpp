/*
 * Rebuilds the world matrix of each entity whose transform is flagged, and skips the loop while
 * the container is clean. A change must therefore set both flags, the entity's and the
 * container's.
 */
#include "render/gpuinst/TransformSystem.h"

namespace XFrameWork {

using namespace Engine;

void TransformSystem::Init(GPUInstWorld& world) {
  mWorldMatrixContainer = world.GetContainer<Matrix4>(XGPUInstDefine::PROP_WORLD_MATRIX);
  mTransformContainer = world.GetContainer<TransformComponent>(XGPUInstDefine::PROP_TRANSFORM);
}

void TransformSystem::Update() {
  if (!mTransformContainer->IsDirty()) return;
  for (int pid = 0; pid < mTransformContainer->Count(); ++pid) {
    TransformComponent& transform = mTransformContainer->Get(pid);
    if (!std::exchange(transform.dirty, false)) continue;
    // An entity scale of 2 and a quad scale of 0.5 give 1 on that axis.
    const Vector3 scale = transform.scale * transform.systemScale;
    mWorldMatrixContainer->Update(pid, TRS(transform.position, transform.rotation, scale));
  }
  mTransformContainer->Use();
}

}  // namespace XFrameWork
