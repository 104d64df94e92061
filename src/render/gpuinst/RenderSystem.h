#pragma once

#include "render/gpuinst/GPUInstWorld.h"
#include "render/gpuinst/XGPUInstRenderPass.h"

namespace XFrameWork {

// Hands the changed arrays to the world's pass, and has that pass drawn while the world has entities.
class RenderSystem final : public IGPUInstSystem, public IGPUInstActivable {
 public:
  ~RenderSystem() override { OnSetActive(false); }

  void Init(GPUInstWorld& world) override;
  void Update() override;
  void Reset() override;
  void Uninit() override { Reset(); }
  void OnSetActive(bool active) override;

 private:
  void MakeBlock();
  void Upload(IComponentContainer& container);

  // The length of the arrays that the block was made for.
  int mCapacity = 0;
  bool mIsRendering = false;
  GPUInstWorld* mWorld = nullptr;
  std::shared_ptr<XGPUInstRenderPass> mRenderPass;
  std::shared_ptr<Engine::PropertyBlock> mPropblock;
  std::shared_ptr<ComponentContainer<Engine::Matrix4>> mWorldMatrixContainer;
};

}  // namespace XFrameWork
