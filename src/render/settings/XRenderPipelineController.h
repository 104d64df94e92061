#pragma once

#include "render/PipelineOverride.h"

namespace XFrameWork {

// Has its pipeline asset installed for as long as it is enabled.
class XRenderPipelineController final : public Engine::Component {
 public:
  void OnEnable() override { mOverride.Install(m_PipelineAsset); }
  void OnDisable() override { mOverride.Restore(); }

  static void Describe(Engine::Class<XRenderPipelineController, Engine::Component>& c);

  Engine::Handle<Engine::PipelineAsset> m_PipelineAsset;

 private:
  PipelineOverride mOverride;
};

}  // namespace XFrameWork
