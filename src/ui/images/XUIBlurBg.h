#pragma once

#include "engine/gfx/Camera.h"
#include "engine/ui/RawImage.h"

namespace XFrameWork {

// Fills its parent with a blurred snapshot of the main camera's picture, taken once each time it is enabled.
class XUIBlurBg : public Engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override { StartTask(Snapshot()); }
  void OnDisable() override;

  static void Describe(Engine::Class<XUIBlurBg, Engine::Component>& c);

  Engine::Handle<Engine::RawImage> rawImage;
  // Its passes: down-sample, up-sample, composite.
  Engine::Handle<Engine::Material> material;
  float blurRadius = 5;
  // The number of levels, each half the size of the one before.
  int iteration = 4;
  // The first level is the display's size divided by this.
  float scaling = 3;

 private:
  Engine::Task Snapshot();
  void Prepare();
  void Capture(Engine::RenderTexture& cameraTarget);
  void StopCapturing();
  void Blur();

  Engine::Handle<Engine::RenderTexture> renderTexture;
  Engine::Handle<Engine::Camera> captureCamera;
};

}  // namespace XFrameWork
