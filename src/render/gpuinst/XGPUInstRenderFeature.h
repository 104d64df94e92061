#pragma once

#include "engine/gfx/Pipeline.h"
#include "render/gpuinst/XGPUInstRenderPass.h"

namespace XFrameWork {

// Has each camera draw the instancing worlds that it can see. It is not known to the render manager by name.
// The passes belong to the class, so the worlds stay in view when a scene swaps the pipeline asset for
// another that has this feature, and back.
class XGPUInstRenderFeature final : public Engine::RenderFeature {
 public:
  // The one that was created last.
  static inline Engine::Handle<XGPUInstRenderFeature> Current;
  static inline std::vector<std::shared_ptr<XGPUInstRenderPass>> RenderPassList;

  static void RegistPass(std::shared_ptr<XGPUInstRenderPass> pass) {
    RenderPassList.push_back(std::move(pass));
  }
  static void UnRegistPass(const std::shared_ptr<XGPUInstRenderPass>& pass) {
    std::erase(RenderPassList, pass);
  }
  static void Clear() { RenderPassList.clear(); }

  void Create() override { Current = this; }
  void AddPasses(Engine::RenderContext& context) override;
};

}  // namespace XFrameWork
