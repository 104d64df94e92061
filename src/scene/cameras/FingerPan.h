#pragma once

#include "engine/gfx/Camera.h"

namespace XFrameWork {

// The base of components that slide sideways under one finger, and on for a while after it is lifted.
class FingerPan : public Engine::Component {
 public:
  static void Describe(Engine::Class<FingerPan, Engine::Component>& c);

  // The main camera when empty.
  Engine::Handle<Engine::Camera> eyeCamera;

 protected:
  FingerPan() = default;

  void FindCamera();
  void SampleTouch();
  bool IsSliding() const { return !Engine::NearlyEqual(speed, Engine::Vector3()); }
  // Takes `rate` a second off the sideways speed, and measures the next step from where the finger is.
  void SlowDown(float rate);

  // World units a frame.
  Engine::Vector3 speed;

 private:
  Engine::Vector2 beginP;
  Engine::Vector2 endP;
  // Whether the next single touch starts a new drag.
  bool isUpdateTouch = true;
};

}  // namespace XFrameWork
