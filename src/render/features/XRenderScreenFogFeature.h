#pragma once

#include "render/features/ScreenFeature.h"

namespace XFrameWork {

// The fog of war, which lies wherever its mask is dark, and a weather fog over everything. It starts off.
class XRenderScreenFogFeature final : public UberFeature {
 public:
  static inline const std::string kName = "XRenderScreenFogFeature";

  void Create() override;

  void SetConst(const Engine::Handle<Engine::Texture>& texture);
  void SetClipAlpha(float clipAlpha);
  void SetFogWeatherIntensity(float weatherIntensity);
  void SetFog(float fogIntensity, Engine::Color fogColor, Engine::Vector4 fogTiling,
              Engine::Vector4 fogSpeed);
  void SetEmission(Engine::Color glowColor, float glowIntensity);
  void SetMask(const Engine::Handle<Engine::Texture>& texture, Engine::Vector3 channel);
  void SetMaskChannel(Engine::Vector3 channel);

  static void Describe(Engine::Class<XRenderScreenFogFeature, Engine::RenderFeature>& c);

  // Whoever writes these calls OnRefresh.
  Engine::Color color = Engine::kWhite;
  float intensity = 1;
  Engine::Vector4 tiling{1};
  Engine::Vector4 speed{1};
  Engine::Color emissionColor = Engine::kBlack;
  float emissionIntensity = 1;
  float fogWeatherIntensity = 0.6f;
  // From the ground's x and z to the mask's texture coordinates: two factors, then two offsets.
  Engine::Vector4 maskArea{1.f / 1024, 1.f / 1024, 0, 0};

 private:
  void Publish() override;
  void Withdraw() override;

  float fogHeight = 7;
  float fogClipAlpha = 0;
  Engine::Handle<Engine::Texture> fogTexture;
  Engine::Handle<Engine::Texture> maskTexture;
  Engine::Vector3 maskChannel{1};
};

}  // namespace XFrameWork
