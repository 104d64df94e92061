#pragma once

#include "render/gpuinst/GPUInstWorld.h"

namespace XFrameWork {

// Copies the corners of changed sprites to the shader's arrays, and their sizes to the transforms.
class SpriteSystem final : public IGPUInstSystem {
 public:
  void Init(GPUInstWorld& world) override;
  void Update() override;

 private:
  // The first three are null in a world without an atlas.
  ComponentContainer<Engine::Vector4>* mUV01Container = nullptr;
  ComponentContainer<Engine::Vector4>* mUV23Container = nullptr;
  ComponentContainer<SpriteComponent>* mSpriteContainer = nullptr;
  ComponentContainer<TransformComponent>* mTransformContainer = nullptr;
};

}  // namespace XFrameWork
