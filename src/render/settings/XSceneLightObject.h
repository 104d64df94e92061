#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// One light of the night, on the ground under its object, for as long as it is enabled.
class XSceneLightObject final : public Engine::Component {
 public:
  // A rectangle is always turned by 45 degrees.
  enum class LightType { Circle, Rect };

  void OnCreate() override { EnsureKey(); }
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override { RemoveLight(); }
  void OnDestroy() override { RemoveLight(); }

  static void Describe(Engine::Class<XSceneLightObject, Engine::Component>& c);

  // Whether the position, and the sizes, are sent again after every frame.
  bool updatePosition = false;
  bool updateRange = false;
  float nearRangeOrXLen = 0;
  float farRangeOrZLen = 4;
  float smooth = 3;
  LightType type = LightType::Circle;
  std::string lightKey;

 private:
  void EnsureKey();
  void AddLight();
  void RemoveLight();
  void SendPosition();
  void SendRange(float smoothness);

  // Whether it has had its second try since it was enabled.
  bool mAddSuccess = false;
};

}  // namespace XFrameWork
