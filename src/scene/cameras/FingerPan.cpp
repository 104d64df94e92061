/*
 * Turns the drag of a single finger into a speed that derived components apply to their own
 * target. They call FindCamera first, since sampling projects through eyeCamera, and then in each
 * update SampleTouch, their own movement and SlowDown. SlowDown also moves the drag's origin up to
 * the last finger position, so the next sample measures only the new step.
 */
#include "scene/cameras/FingerPan.h"

#include "engine/events/EventSystem.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kRestingSpeed = 0.01f;

}  // namespace

void FingerPan::FindCamera() {
  if (!eyeCamera) eyeCamera = Camera::Main();
  if (!eyeCamera) throw NullError("panning needs an eyeCamera or a main camera");
}

void FingerPan::SampleTouch() {
  const std::span<const Touch> touches = Input::Touches();
  const Handle<EventSystem> events = EventSystem::Current();
  if (touches.empty() || (events && events->IsPointerOverObject())) return;
  for (const Touch& touch : touches) isUpdateTouch |= touch.phase == TouchPhase::Began || touch.IsOver();
  // A finger that is being lifted starts no drag, which would take away the speed that it leaves behind.
  if (touches.size() != 1 || touches[0].IsOver()) return;

  if (std::exchange(isUpdateTouch, false)) {
    beginP = touches[0].position;
    speed = {};
  } else if (touches[0].phase == TouchPhase::Moved) {
    endP = touches[0].position;
    const auto inWorld = [&](Vector2 point) {
      return eyeCamera->ScreenToWorldPoint(Vector3(point, eyeCamera->nearClip));
    };
    speed = inWorld(endP) - inWorld(beginP);
  }
}

void FingerPan::SlowDown(float rate) {
  speed.x = std::abs(speed.x) < kRestingSpeed ? 0 : MoveTowards(speed.x, 0, rate * Time::Delta());
  // IsSliding looks at the whole vector, so leftover y or z would keep the slide going.
  if (speed.x == 0) speed = {};
  beginP = endP;
}

void FingerPan::Describe(Class<FingerPan, Component>& c) {
  c.Field<&FingerPan::eyeCamera>("eyeCamera", Stored);
}
ENGINE_CLASS(FingerPan);

}  // namespace XFrameWork
