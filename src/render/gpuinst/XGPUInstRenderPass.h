#pragma once

#include "render/gpuinst/ComponentContainer.h"

namespace XFrameWork {

// Draws one world, with one instanced draw.
class XGPUInstRenderPass final : public Engine::RenderPass {
 public:
  using Matrices = ComponentContainer<Engine::Matrix4>;

  explicit XGPUInstRenderPass(const Engine::Handle<XGPUInstConfig>& config)
      : RenderPass(config->renderPassEvent + config->order), Config(config) {}

  void SetTransforms(std::shared_ptr<Matrices> matrixs, int count);
  void SetProperty(std::shared_ptr<Engine::PropertyBlock> propBlock) { mPropBlock = std::move(propBlock); }
  // False too once the configuration is gone.
  bool IsActive() const { return Config && Count() > 0; }

  void Execute(Engine::RenderContext& context) override;

  const Engine::Handle<XGPUInstConfig> Config;

 private:
  // Entities may have gone since the count was handed over.
  int Count() const { return mMatrixArray ? std::min(mRnederCount, mMatrixArray->Count()) : 0; }

  int mRnederCount = 0;
  // The container itself, since its array moves when it grows.
  std::shared_ptr<Matrices> mMatrixArray;
  std::shared_ptr<Engine::PropertyBlock> mPropBlock;
};

}  // namespace XFrameWork
