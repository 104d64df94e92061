#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Night falls while this is enabled. It passes its calls on to the light-mask feature.
class XSceneLightMaskSetting final : public Engine::Component {
 public:
  using Color = Engine::Color;

  // Both give 0 without a render manager.
  int AddLight(const std::string& key, float posX, float posZ, float nearRange, float farRange);
  int AddLight(const std::string& key, float posX, float posZ, float xLength, float zLength, float smooth,
               float rotate);
  void RemoveLight(const std::string& key);
  void ClearLight();
  void SetLightPos(const std::string& key, float posX, float posZ);
  void SetLightRange(const std::string& key, float nearRange, float farRange);
  void SetMaskColor(Color color);
  void SetMaskIntensity(float intensity);
  // With `formIntensity` below 0 it starts from the two fields. The fade belongs to the render manager, and
  // goes on without this component.
  void PlayLightMask(Color fromColor, Color toColor, float formIntensity, float toIntensity, float duration,
                     Engine::Callback<void()> endCall);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Engine::Class<XSceneLightMaskSetting, Engine::Component>& c);

  // For the scripts' own use.
  bool testUpdate = false;
  // What was last set through this component.
  float MaskIntensity = 1;
  Color MaskColor{0.5f, 0.5f, 0.5f};

 private:
  Engine::Task mCoPlayLightMask;
};

}  // namespace XFrameWork
