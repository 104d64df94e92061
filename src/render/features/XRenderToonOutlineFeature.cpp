/*
 * Create makes one pass and registers the feature, and AddPasses queues that same pass for each
 * base camera. The pass has no material of its own: it selects by tag among the passes that the
 * objects' shaders bring along.
 */
#include "render/features/XRenderToonOutlineFeature.h"

#include "engine/script/Class.h"
#include "render/XRenderManager.h"

namespace XFrameWork {

using namespace Engine;

class XRenderToonOutlineFeature::RenderOutlinePass final : public RenderPass {
 public:
  using RenderPass::RenderPass;

  void Execute(RenderContext& context) override {
    DrawSettings settings;
    settings.passTag = "Outline";
    context.DrawRenderers(settings);
  }
};

void XRenderToonOutlineFeature::Create() {
  // The event is read only here, so a later change of renderPassEvent does not move the pass until
  // Create runs again.
  renderOutlinePass = std::make_shared<RenderOutlinePass>(featureSetting.renderPassEvent);
  XRenderManager::AddRendererFeature(Name(), this);
}

void XRenderToonOutlineFeature::AddPasses(RenderContext& context) {
  if (context.IsBaseCamera()) context.Enqueue(renderOutlinePass);
}

void XRenderToonOutlineFeature::Setting::Describe(Class<Setting>& c) {
  c.Field<&Setting::renderPassEvent>("renderPassEvent", Stored);
}
ENGINE_CLASS(XRenderToonOutlineFeature::Setting);

void XRenderToonOutlineFeature::Describe(Class<XRenderToonOutlineFeature, RenderFeature>& c) {
  c.Field<&XRenderToonOutlineFeature::featureSetting>("featureSetting", Stored);
}
ENGINE_CLASS(XRenderToonOutlineFeature);

}  // namespace XFrameWork
