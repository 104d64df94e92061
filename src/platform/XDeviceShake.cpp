/*
 * Detects a shake by comparing the accelerometer's readings from one frame to the next.
 * SetShakeShake puts the component on the device object, DoShakeBegin arms it, and OnUpdate checks
 * until End reports. The stored callback marks a run in progress.
 */
#include "platform/XDeviceShake.h"

#include "core/config/ResultCodes.h"
#include "engine/host/Input.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "shell/XMain.h"

namespace XFrameWork {

using namespace Engine;

void XDeviceShake::SetShakeShake(OnShakeShake func, float timeout, float factor) {
  if (!XMain::RootDevice) return;
  // At once, or a run started later in this frame would go with it.
  if (!func) return DestroyNow(XMain::RootDevice->GetComponent<XDeviceShake>());
  XMain::RootDevice->GetOrAddComponent<XDeviceShake>()->DoShakeBegin(std::move(func), timeout, factor);
}

void XDeviceShake::DoShakeBegin(OnShakeShake func, float timeout, float factor) {
  onShakeShake = std::move(func);
  shakeTimeOut = timeout;
  shakeshakeFactor = factor;
  // The clock starts at the first update, so time between this call and that frame does not count
  // against the limit.
  shakeTimeBegin.reset();
  // Without a fresh reading the first frame would be compared with a stale one and could pass for
  // a shake.
  shakeshakeOld = Input::Acceleration();
  SetEnabled(true);
}

void XDeviceShake::OnUpdate() {
  if (!onShakeShake) return SetEnabled(false);
  if (!shakeTimeBegin) {
    shakeTimeBegin = Time::Now();
  } else if (Time::Now() - *shakeTimeBegin > shakeTimeOut) {
    // Tested ahead of the sample, so a shake in the first frame past the limit still reports
    // TimeOut.
    return End(XOpRet::TimeOut);
  }
  const Vector3 sample = Input::Acceleration();
  const Vector3 rise = sample - std::exchange(shakeshakeOld, sample);
  // With a factor of 1.7, an axis going from 0.2 to 2.0 rises by 1.8 and ends the run.
  if (glm::any(glm::greaterThan(rise, Vector3(shakeshakeFactor)))) End(XOpRet::ok);
}

void XDeviceShake::End(int result) {
  // Idle first, so that the callback can start another run.
  const OnShakeShake report = std::exchange(onShakeShake, {});
  SetEnabled(false);
  report(result);
  if (result == XOpRet::ok) Input::Vibrate();
}

void XDeviceShake::Describe(Class<XDeviceShake, Component>& c) {
  c.Publish("XFrameWork.XDeviceShake");
  c.Method<&SetShakeShake>("SetShakeShake", Defaults(SHAKESHAKE_TIMEOUT, SHAKESHAKE_FACTOR));
  c.Method<&XDeviceShake::DoShakeBegin>("DoShakeBegin", Defaults(SHAKESHAKE_TIMEOUT, SHAKESHAKE_FACTOR));
}
ENGINE_CLASS(XDeviceShake);

}  // namespace XFrameWork
