/*
 * Queues the instancing passes that a camera can see, and empties their shared list in the Release
 * phase.
 */
#include "render/gpuinst/XGPUInstRenderFeature.h"

#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

static const FrameHook kRelease(Phase::Release, XGPUInstRenderFeature::Clear);

void XGPUInstRenderFeature::AddPasses(RenderContext& context) {
  for (const auto& pass : RenderPassList) {
    // IsActive goes first, as it makes sure of Config before the layer is read. Layer 4 meets mask
    // 6, but not mask 3.
    if (pass->IsActive() && (pass->Config->layer & context.GetCamera().cullingMask)) context.Enqueue(pass);
  }
}

ENGINE_CLASS(XGPUInstRenderFeature);

}  // namespace XFrameWork
