#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Sizes the camera on its object so that the whole design resolution shows.
class X2DCameraAdapter final : public Engine::Component {
 public:
  float GetCameraOffsetY() const { return cameraOffsetY; }

  void OnCreate() override { Adapt(); }
  void OnStart() override { Adapt(); }

  static void Describe(Engine::Class<X2DCameraAdapter, Engine::Component>& c);

  int designWidth = 1080;
  int designHeight = 1920;
  float pixelPreUnit = 100;
  // The screen at the last adaptation.
  int lastWidth = 1080;
  int lastHeight = 1920;
  float cameraOffsetY = 0;

 private:
  void Adapt();
};

}  // namespace XFrameWork
