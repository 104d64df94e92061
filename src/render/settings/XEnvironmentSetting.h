#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Gives the scene its ambient light, and the values of its fog if that is on.
class XEnvironmentSetting final : public Engine::Component {
 public:
  void OnEnable() override { Apply(); }
  void OnStart() override { Apply(); }
  void OnUpdate() override;

  static void Describe(Engine::Class<XEnvironmentSetting, Engine::Component>& c);

  // Whether it does so every frame.
  bool openUpdate = true;
  Engine::Color frogColor{0.5f, 0.5f, 0.5f};
  float Density = 0.01f;
  float fogStart = 0;
  float fogEnd = 100;
  Engine::Color SkyColor{0.6f, 0.6f, 0.6f};
  float SkyColorIntensity = 1;
  Engine::Color EquatorColor{0.3f, 0.3f, 0.3f};
  float EquatorColorIntensity = 1;
  Engine::Color GroundColor{0.1f, 0.1f, 0.1f};
  float GroundColorIntensity = 1;

 private:
  void Apply() const;
};

}  // namespace XFrameWork
