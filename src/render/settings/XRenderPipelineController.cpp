/*
 * Registers the pipeline asset as a stored field; enabling installs whatever that field holds at
 * the time.
 */
#include "render/settings/XRenderPipelineController.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void XRenderPipelineController::Describe(Engine::Class<XRenderPipelineController, Engine::Component>& c) {
  c.Field<&XRenderPipelineController::m_PipelineAsset>("m_PipelineAsset", Engine::Stored);
}
ENGINE_CLASS(XRenderPipelineController);

}  // namespace XFrameWork
