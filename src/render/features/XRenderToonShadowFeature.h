#pragma once

#include "engine/gfx/Pipeline.h"

namespace XFrameWork {

// Draws the objects of some layers once more, pressed flat onto a level plane.
class XRenderToonShadowFeature final : public Engine::RenderFeature {
 public:
  struct FilterSetting {
    static void Describe(Engine::Class<FilterSetting>& c);

    int renderQueue = Engine::RenderQueue::kGeometry;
    Engine::LayerMask shadowLayerMask = -1;
  };

  struct ShadowSettings {
    static void Describe(Engine::Class<ShadowSettings>& c);

    Engine::Handle<Engine::Shader> shader;
    Engine::Color shadowColor;
    // Added to the main light's direction.
    Engine::Vector3 lightOffset;
    // The height of the ground, and of the shadow above that.
    float planWorldPosY = 0;
    float shadowY = 0;
  };

  void SetShadowColor(Engine::Color color);
  void SetShadowY(float shadowY, float worldY);
  void SetLightOffset(Engine::Vector3 offset);

  void Create() override;
  void AddPasses(Engine::RenderContext& context) override;
  void SetUpPasses(Engine::RenderContext& context) override;

  static void Describe(Engine::Class<XRenderToonShadowFeature, Engine::RenderFeature>& c);

  int _event = Engine::PassEvent::kAfterOpaque;
  FilterSetting filteringSetting;
  ShadowSettings shadowSettings;
  // Made anew from the settings' shader, when there is one.
  Engine::Handle<Engine::Material> _material;

 private:
  class RenderShadowColorPass;

  void UpdatePassValues();

  std::shared_ptr<RenderShadowColorPass> _shadowRenderPass;
};

}  // namespace XFrameWork
