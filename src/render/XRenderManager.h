#pragma once

#include "engine/gfx/Pipeline.h"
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

  static inline Engine::Handle<XRenderManager> gInstance;
  static Engine::Handle<XRenderManager> Instance() { return gInstance; }

  // With names in `renderFeatures`, exactly those features are on, also among the ones that register later.
  void InitPipeline(const Engine::Handle<Engine::PipelineAsset>& asset,
                    const std::vector<std::string>& renderFeatures);
  void UpdatePipeline();
  // Puts back the asset that the last install replaced.
  void ResetPipeline();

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

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XRenderManager, XUManager>& c);

  Engine::Handle<Engine::PipelineAsset> pipelineAsset;

 private:
  void UpdateUberShader();

  Engine::Handle<Engine::PipelineAsset> m_PreviousPipelineAsset;
  // Whether that one was the quality level's, and not the default.
  bool m_OverrodeQualitySettings = false;
  std::string m_UberPostName = "XShader/UberPost";
  Engine::Handle<Engine::Material> m_uberMaterial;
  std::unordered_map<std::string, Engine::Handle<Engine::Shader>> mShaderLib;
};

}  // namespace XFrameWork
