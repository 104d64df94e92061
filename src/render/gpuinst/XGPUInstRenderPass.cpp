/*
 * Draws one world from the matrices and properties handed in beforehand, and skips it when nothing
 * is left to draw.
 */
#include "render/gpuinst/XGPUInstRenderPass.h"

namespace XFrameWork {

using namespace Engine;

void XGPUInstRenderPass::SetTransforms(std::shared_ptr<Matrices> matrixs, int count) {
  mMatrixArray = std::move(matrixs);
  mRnederCount = count;
}

void XGPUInstRenderPass::Execute(RenderContext& context) {
  // An active pass has a matrix container, because Count is 0 without one. SetProperty must have
  // supplied a block by then.
  if (!IsActive() || !Config->mesh || !Config->material) return;
  const std::shared_ptr<CommandBuffer> buffer = CommandBuffer::Get(Config->Name());
  buffer->DrawMeshInstanced(*Config->mesh, 0, *Config->material, 0, mMatrixArray->Values().first(Count()),
                            *mPropBlock);
  context.Execute(*buffer);
}

}  // namespace XFrameWork
