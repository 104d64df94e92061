#pragma once

#include "render/features/ScreenFeature.h"

namespace XFrameWork {

// A haze over the top of the picture.
class XRenderScreenTopFogFeature final : public UberFeature {
 public:
  struct Settings {
    static void Describe(Engine::Class<Settings>& c);

    // Shares of the picture's height, from its bottom.
    float fogStart = 0.8f;
    float fogEnd = 1;
    float fogIntensity = 0.6f;
    Engine::Color fogColor = Engine::kWhite;
  };

  void Create() override { Register(Name()); }

  void SetFogColor(Engine::Color color);
  void SetFogIntensity(float fogStart, float fogEnd, float fogIntensity);

  static void Describe(Engine::Class<XRenderScreenTopFogFeature, Engine::RenderFeature>& c);

  Settings settings;

 private:
  void Publish() override;
  void Withdraw() override;
};

}  // namespace XFrameWork
