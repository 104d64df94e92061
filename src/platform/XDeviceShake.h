#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Watches the accelerometer until the phone is shaken or the time is up, reports once, and disables itself.
class XDeviceShake : public Engine::Component {
 public:
  // XOpRet::ok or XOpRet::TimeOut.
  using OnShakeShake = Engine::Callback<void(int opRet)>;

  static constexpr float SHAKESHAKE_TIMEOUT = 10;
  static constexpr float SHAKESHAKE_FACTOR = 1.7f;

  // On the device object, if there is one. Without `func` it ends a run with no report.
  static void SetShakeShake(OnShakeShake func, float timeout, float factor);
  // A shake is a rise of more than `factor` g along one axis from one frame to the next; a drop is none.
  void DoShakeBegin(OnShakeShake func, float timeout, float factor);

  void OnUpdate() override;

  static void Describe(Engine::Class<XDeviceShake, Engine::Component>& c);

 private:
  void End(int result);

  OnShakeShake onShakeShake;
  float shakeshakeFactor = 0;
  float shakeTimeOut = 0;
  // The game time of the run's first frame.
  std::optional<float> shakeTimeBegin;
  Engine::Vector3 shakeshakeOld;
};

}  // namespace XFrameWork
