#pragma once

#include "engine/gfx/Pipeline.h"

namespace XFrameWork {

// Draws a coloured rim around the objects of some layers, whatever their shaders.
class XRenderColorOutlineFeature final : public Engine::RenderFeature {
 public:
  struct FilterSetting {
    static void Describe(Engine::Class<FilterSetting>& c);

    int _renderQueue = Engine::RenderQueue::kGeometry;
    Engine::LayerMask _outlineLayerMask = -1;
  };

  struct OutlineSettings {
    static void Describe(Engine::Class<OutlineSettings>& c);

    Engine::Handle<Engine::Shader> _shader;
    Engine::Color _outlineColor;
    float _outlineWidth = 0.1f;
    // From 0, a width in the world, to 1, one that stays the same on the screen.
    float _unifromWidth = 0.5f;
  };

  void Create() override;
  void AddPasses(Engine::RenderContext& context) override;
  void SetUpPasses(Engine::RenderContext& context) override;

  static void Describe(Engine::Class<XRenderColorOutlineFeature, Engine::RenderFeature>& c);

  int _event = Engine::PassEvent::kAfterOpaque;
  // Made anew from the settings' shader, when there is one.
  Engine::Handle<Engine::Material> _material;
  FilterSetting _filteringSetting;
  OutlineSettings _outlineSettings;

 private:
  class RenderOutlineColorPass;

  std::shared_ptr<RenderOutlineColorPass> _outlineRenderPass;
};

}  // namespace XFrameWork
