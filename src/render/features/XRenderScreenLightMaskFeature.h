#pragma once

#include "engine/base/OrderedMap.h"
#include "render/features/ScreenFeature.h"

namespace XFrameWork {

// Night: darkens the picture but for some lights, which lie on the ground. It starts off.
class XRenderScreenLightMaskFeature final : public ScreenFeature {
 public:
  static inline const std::string kName = "XRenderScreenLightMaskFeature";
  static constexpr size_t MaxLightNum = 12;
  // For SetLightRange.
  static constexpr float kKeepSmooth = -1;

  void Create() override;
  void AddPasses(Engine::RenderContext& context) override;

  void SetMaskColor(Engine::Color color);
  void SetMaskIntensity(float intensity);

  // A circle, and a box turned by degrees. Both give the number of lights less one. With MaxLightNum lights
  // they store nothing, not even under a key that is there.
  int AddLight(const std::string& key, float posX, float posZ, float nearRange, float farRange);
  int AddLight(const std::string& key, float posX, float posZ, float xLength, float zLength, float smooth,
               float rotate);
  void RemoveLight(const std::string& key);
  void ClearLight();
  void SetLightPos(const std::string& key, float posX, float posZ);
  void SetLightRange(const std::string& key, float nearRangeOrXLen, float farRangeOrZLen, float smooth);
  bool HasLight(const std::string& key) const { return LightMap.contains(key); }
  // A line for each.
  std::string GetAllLightInfo() const;

  static void Describe(Engine::Class<XRenderScreenLightMaskFeature, Engine::RenderFeature>& c);

  float MaskIntensity = 1;
  Engine::Color MaskColor{0.5f, 0.5f, 0.5f};

 private:
  class ScreenLightMaskPass;

  // As the shader gets it. A circle is (x, z, near, far) and zeros; a box is (x, z, smooth, 0) and
  // (1, rotation, length in x, length in z).
  struct LightInfo {
    bool IsBox() const { return Params2.x == 1; }
    std::string ToString() const;

    Engine::Vector4 Params1;
    Engine::Vector4 Params2;
  };

  void Publish() override;
  void Withdraw() override;
  int Store(const std::string& key, LightInfo light);
  float Lowered(float z) const { return _transform ? z - _transform->Position().y : z; }

  Engine::OrderedMap<std::string, LightInfo> LightMap;
  Engine::Handle<Engine::Material> material;
  Engine::Handle<Engine::Transform> _transform;
  std::shared_ptr<Engine::RenderPass> _pass;
};

}  // namespace XFrameWork
