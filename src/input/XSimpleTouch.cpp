/*
 * Keeps a record for each finger, steps the gesture state machines over them and delivers the
 * resulting events. In a frame, OnUpdate first copies the touches into the slots, then steps the
 * pair, then the single fingers, so the state machines see fresh positions. Records come from a
 * pool and go back when a finger ends or is found to be gone. Events pass through Deliver, which
 * lends out a pooled gesture and chooses between handlers and messages. Only the component held in
 * `instance` does this work.
 */
#include "input/XSimpleTouch.h"

#include "engine/base/ScopeExit.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Platform.h"
#include "engine/physics/Physics.h"

namespace XFrameWork {

using namespace Engine;

Handle<XSimpleTouch> XSimpleTouch::instance;

XSimpleTouch& XSimpleTouch::Active() { return Require(instance, "XSimpleTouch.instance"); }

int XSimpleTouch::GetTouchCount() { return Active().input.TouchCount(); }
Handle<Camera> XSimpleTouch::GetCamera() { return Active().PickingCamera(); }

Handle<SceneObject> XSimpleTouch::GetCurrentPickedObject(int fingerIndex) {
  XSimpleTouch& self = Active();
  // The id comes from the caller, so the range is checked before the slot is read.
  if (fingerIndex < 0 || fingerIndex >= kSlots || !self.fingers[fingerIndex]) return nullptr;
  return self.Pick(self.fingers[fingerIndex]->position);
}

bool XSimpleTouch::IsRectUnderTouch(Rect rect) {
  const XSimpleTouch& self = Active();
  const std::shared_ptr<XFinger>& lowest = self.fingers[self.GetTwoFinger(-1)];
  return lowest && rect.Contains(lowest->position);
}

void XSimpleTouch::OnCreate() {
  if (!instance) instance = this;
  _activeFingers.reserve(20);
}

void XSimpleTouch::OnEnable() {
  if (CurrentPlatform() == Platform::Editor) InitTouchInput();
}

void XSimpleTouch::OnDestroy() {
  _gesturePool.Clear();
  _fingerPool.Clear();
  if (instance == this) instance = nullptr;
}

void XSimpleTouch::OnUpdate() {
  if (!enable || instance != this) return;
  const int count = input.TouchCount();
  // Noted first, so that a handler that fails is not told again in every frame.
  if (std::exchange(oldTouchCount, count) == 2 && count != 0 && count != 2) RaiseCancel2Fingers();
  // This must precede the steps below, which work from the ids it collects.
  UpdateTouches(true, count);
  oldPickObject2Finger = pickObject2Finger;
  // Both counts are checked because touches with ids past the last slot are counted by the device
  // but get no record. Any other number of fingers resets the pair.
  if (enable2FingersGesture) count == 2 && _activeFingers.size() == 2 ? TwoFingers() : ResetPair();
  for (const int fingerIndex : _activeFingers) OneFinger(fingerIndex);
}

void XSimpleTouch::UpdateTouches(bool realTouch, int touchCount) {
  _activeFingers.clear();
  if (realTouch || enableRemote) {
    // Stale records go first, so that a new touch with a reused id gets a record of its own below
    // and is announced as a start.
    ReleaseGhosts();
    for (const Touch& touch : Input::Touches()) {
      if (touch.fingerId >= kSlots) continue;
      XFinger& finger = Occupy(touch.fingerId);
      finger.position = touch.position;
      finger.deltaPosition = touch.deltaPosition;
      finger.tapCount = touch.tapCount;
      finger.deltaTime = touch.deltaTime;
      finger.phase = touch.phase;
    }
  } else {
    for (int slot = 0; slot < std::min(touchCount, 2); ++slot) {
      Occupy(slot);
      input.GetMouseTouch(slot, fingers[slot]);
    }
  }
  // The device's whole count, including touches that were skipped for their id.
  for (const int slot : _activeFingers) fingers[slot]->touchCount = touchCount;
}

// A finger's end goes unseen while the recogniser is off, or when a handler fails.
void XSimpleTouch::ReleaseGhosts() {
  const std::span<const Touch> touches = Input::Touches();
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!fingers[slot]) continue;
    const auto touch = std::ranges::find(touches, slot, &Touch::fingerId);
    // Began under an id whose slot is still filled means that the earlier finger's end was missed.
    if (touch == touches.end() || touch->phase == TouchPhase::Began) ReleaseFinger(slot);
  }
}

void XSimpleTouch::ReleaseFinger(int slot) {
  // The slot must be filled, since the pool throws on an absent record. A full pool lets the
  // record go.
  _fingerPool.Release(std::exchange(fingers[slot], nullptr));
  if (slot == twoFinger0 || slot == twoFinger1) mPairIntact = false;
}

XFinger& XSimpleTouch::Occupy(int slot) {
  if (!fingers[slot]) {
    fingers[slot] = _fingerPool.Get();
    fingers[slot]->fingerIndex = slot;
    // A newly built record says Tap, and OneFinger would then skip the start event and the
    // picking. None marks the finger as new.
    fingers[slot]->gesture = GestureType::None;
  }
  _activeFingers.push_back(slot);
  return *fingers[slot];
}

Handle<Camera> XSimpleTouch::PickingCamera() {
  // Looked up again only once the handle is empty, so a later change of main camera is not noticed
  // while the old one lives.
  if (!_mainCam) _mainCam = Camera::Main();
  return _mainCam;
}

Handle<SceneObject> XSimpleTouch::Pick(Vector2 position) {
  const Handle<Camera> camera = PickingCamera();
  if (!camera) return nullptr;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(position), kInfinity, pickableLayers);
  return hit ? hit->GetSceneObject() : nullptr;
}

bool XSimpleTouch::FingerInTolerance(const XFinger& finger) const {
  // Compares squares to spare a root. With a tolerance of 25 the limit is 625, so an offset of
  // (15, 20) is just inside. Only the distance from the start counts, not the path.
  return SqrLength(finger.position - finger.startPosition) <= StationnaryTolerance * StationnaryTolerance;
}

SwipeType XSimpleTouch::GetSwipe(Vector2 start, Vector2 end) const {
  // On a unit vector the larger component is the cosine to the nearer axis. At a tolerance of
  // 0.85, a motion of (30, 10) has about 0.95 along x and is Right, while (10, 10) has about 0.71
  // and is Other.
  const Vector2 direction = Normalized(end - start);
  const bool vertical = std::abs(direction.y) > std::abs(direction.x);
  const float along = vertical ? direction.y : direction.x;
  if (along >= swipeTolerance) return vertical ? SwipeType::Up : SwipeType::Right;
  if (-along >= swipeTolerance) return vertical ? SwipeType::Down : SwipeType::Left;
  return SwipeType::Other;
}

// For the events that report one frame's motion.
XGesture XSimpleTouch::WithStep(XGesture gesture) const {
  gesture.swipe = GetSwipe({}, gesture.deltaPosition);
  gesture.swipeVector = gesture.deltaPosition;
  return gesture;
}

// For the events that end a drag or a swipe.
XGesture XSimpleTouch::WithWholeMotion(XGesture gesture) const {
  gesture.swipe = GetSwipe(gesture.startPosition, gesture.position);
  gesture.swipeVector = gesture.position - gesture.startPosition;
  gesture.swipeLength = glm::length(gesture.swipeVector);
  return gesture;
}

void XSimpleTouch::Deliver(EventName name, const XGesture& values) {
  // A handler told earlier in the same frame may have destroyed this component.
  if (IsDestroyed()) return;
  const std::shared_ptr<XGesture> gesture = _gesturePool.Get();
  // Returns the record even if a handler throws. While it is lent out, an event raised from within
  // a handler gets a different one.
  const ScopeExit recycle([&] { _gesturePool.Release(gesture); });
  *gesture = values;
  gesture->otherReceiver = receiverObject;
  // Copied, so that a receiver that flips the setting during the messages does not change who else
  // is told.
  const bool asMessage = useBroadcastMessage;
  if (asMessage) SendGesture(name, gesture);
  if (!asMessage || (joystickAddon && values.fingerIndex >= 0)) RaiseEvent(name, gesture);
}

void XSimpleTouch::RaiseEvent(EventName name, const std::shared_ptr<XGesture>& gesture) {
  // The enum and the handlers are expanded from the same list, so they line up: On_Cancel is
  // number 1 and sits at index 0. None has no handler, which is why the caller tests for it before
  // picking.
  const auto pick = [name](const auto&... all) { return std::array{&all...}[static_cast<size_t>(name) - 1]; };
  if (name != EventName::None) (*pick(X_TOUCH_EVENTS))(gesture);
}

void XSimpleTouch::SendGesture(EventName name, const std::shared_ptr<XGesture>& gesture) {
  const std::string message = ToText(name);
  // A receiver that is also the picked object is left to the next step, so it is not told twice.
  // With nothing picked, that step falls back to this component's own object.
  if (receiverObject && receiverObject != gesture->pickObject) receiverObject->SendMessage(message, gesture);
  if (const Handle<SceneObject> target = gesture->pickObject ? gesture->pickObject : GetSceneObject())
    target->SendMessage(message, gesture);
}

}  // namespace XFrameWork
