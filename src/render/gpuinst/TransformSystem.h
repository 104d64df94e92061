#pragma once

#include "render/gpuinst/GPUInstWorld.h"

namespace XFrameWork {

// Turns changed transforms into the matrices that are drawn.
class TransformSystem final : public IGPUInstSystem {
 public:
  void Init(GPUInstWorld& world) override;
  void Update() override;

 private:
  ComponentContainer<Engine::Matrix4>* mWorldMatrixContainer = nullptr;
  ComponentContainer<TransformComponent>* mTransformContainer = nullptr;
};

}  // namespace XFrameWork
