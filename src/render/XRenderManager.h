#pragma once

#include "render/PipelineOverride.h"
#include "shell/XUManager.h"

namespace Engine {
class AssetBundle;
}

namespace XFrameWork {

// Installs the game's pipeline, and knows its features and the loaded shaders by name.
class XRenderManager final : public XUManager {
 public:
  using Color = Engine::Color;
  using Vector3 = Engine::Vector3;
  using Text = const std::string&;

  static inline Engine::Handle<XRenderManager> gInstance;
  static Engine::Handle<XRenderManager> Instance() { return gInstance; }

  // With names in `renderFeatures`, exactly those features are on, also among the ones that register later.
  void InitPipeline(const Engine::Handle<Engine::PipelineAsset>& asset,
                    const std::vector<std::string>& renderFeatures);
  void UpdatePipeline() { mOverride.Install(pipelineAsset); }
  // Puts back the asset that the last install replaced.
  void ResetPipeline() { mOverride.Restore(); }

  // The registry outlives the manager and every reboot. The first feature of a name wins, while it lives.
  static void AddRendererFeature(const std::string& name,
                                 const Engine::Handle<Engine::RenderFeature>& feature);
  static Engine::Handle<Engine::RenderFeature> GetRenderFeature(const std::string& name);
  // Empty for a feature of another kind too.
  template <class Feature>
  static Engine::Handle<Feature> GetRenderFeature(const std::string& name) {
    return GetRenderFeature(name).template As<Feature>();
  }
  void SetRendererFeatureActive(const std::string& name, bool bActive);

  void InitShaderLib(Engine::AssetBundle* shaderAb);
  // From the library, or else from the engine.
  Engine::Handle<Engine::Shader> GetShader(const std::string& name) const;
  void ClearShaderLib() { mShaderLib.clear(); }

  void SetUberPostShader(std::string shaderName);
  // Does nothing without a main camera.
  void ResetUberPostMaterial();

  // 0 is the best.
  void SetQuality(int quality);
  void SetEnvironmentColor(Color skyColor, Color equatorColor, Color groundColor);

  // These go to the first toon-shadow feature that was registered.
  void SetToonShadowColor(Color color);
  void SetToonShadowY(float shadowY, float worldY);
  void SetToonShadowLightOffset(Vector3 offset);

  // These go to the screen feature of that name. Without one of their kind they do nothing, and give -1,
  // false or "".
  void ScreenLightMask_SetMaskColor(Text name, Color color);
  void ScreenLightMask_SetMaskIntensity(Text name, float intensity);
  int ScreenLightMask_AddLight(Text name, Text key, float posX, float posZ, float nearRange, float farRange);
  int ScreenLightMask_AddLight(Text name, Text key, float posX, float posZ, float xLength, float zLength,
                               float smooth, float rotate);
  void ScreenLightMask_RemoveLight(Text name, Text key);
  void ScreenLightMask_ClearLight(Text name);
  void ScreenLightMask_SetLightPos(Text name, Text key, float posX, float posZ);
  void ScreenLightMask_SetLightRange(Text name, Text key, float nearRange, float farRange, float smooth);
  bool ScreenLightMask_HasLight(Text name, Text key);
  std::string ScreenLightMask_GetAllLightInfo(Text name);
  void ScreenFog_SetConst(Text name, const Engine::Handle<Engine::Texture>& fogTexture);
  void ScreenFog_SetClip(Text name, float fogClipAlpha);
  void ScreenFog_SetFog(Text name, float intensity, Color color, Engine::Vector4 tiling,
                        Engine::Vector4 speed);
  void ScreenFog_SetEmission(Text name, Color emissionColor, float emissionIntensity);
  void ScreenFog_SetFogWeatherIntensity(Text name, float intensity);
  void ScreenFog_SetMask(Text name, const Engine::Handle<Engine::Texture>& maskTexture, Vector3 maskChannel);
  void ScreenFog_SetMaskChannel(Text name, Vector3 maskChannel);
  void SetScreenTopFogColor(Text name, Color color);
  void SetScreenTopFogIntensity(Text name, float fogStart, float fogEnd, float fogIntensity);
  // Fades the values, and leaves the switch alone. A fade that it cuts short never calls back.
  void ShowScreenTopFog(Text name, Color color, float fogStart, float fogEnd, float fogIntensity,
                        float duration, Engine::Callback<void()> endCall);

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XRenderManager, XUManager>& c);

  Engine::Handle<Engine::PipelineAsset> pipelineAsset;

 private:
  void UpdateUberShader();

  PipelineOverride mOverride;
  Engine::Task mCoScreenTopFog;
  std::string m_UberPostName = "XShader/UberPost";
  Engine::Handle<Engine::Material> m_uberMaterial;
  std::unordered_map<std::string, Engine::Handle<Engine::Shader>> mShaderLib;
};

}  // namespace XFrameWork
