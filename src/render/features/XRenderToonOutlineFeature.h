#pragma once

#include "engine/gfx/Pipeline.h"

namespace XFrameWork {

// Draws the passes tagged "Outline" of whatever a base camera sees.
class XRenderToonOutlineFeature final : public Engine::RenderFeature {
 public:
  struct Setting {
    static void Describe(Engine::Class<Setting>& c);

    int renderPassEvent = Engine::PassEvent::kAfterOpaque;
  };

  void Create() override;
  void AddPasses(Engine::RenderContext& context) override;

  static void Describe(Engine::Class<XRenderToonOutlineFeature, Engine::RenderFeature>& c);

  Setting featureSetting;

 private:
  class RenderOutlinePass;

  std::shared_ptr<RenderOutlinePass> renderOutlinePass;
};

}  // namespace XFrameWork
