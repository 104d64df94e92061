/*
 * Turns the pointer into camera movement, one phase per frame. OnUpdate drops the input while a
 * lock is set or the pointer is over UI, and otherwise hands it to Press, Drag or Release. Press
 * sets the reference point, Drag moves the camera by the steps measured from it, and Release
 * starts a glide whose end triggers the spring-back. The steps share mTouchPrevPos, so each
 * pointer movement is used once.
 */
#include "engine/events/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "scene/cameras/X2DCameraController.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// What the first finger does in this frame, or the mouse when there is none. A held button counts as moving.
std::optional<TouchPhase> PointerPhase() {
  if (Input::TouchCount() > 0) return Input::GetTouch(0).phase;
  // Pressed is asked before held, so that a frame in which both are true still counts as Began.
  if (Input::WasButtonPressed(MouseButton::Left)) return TouchPhase::Began;
  if (Input::IsButtonHeld(MouseButton::Left)) return TouchPhase::Moved;
  if (Input::WasButtonReleased(MouseButton::Left)) return TouchPhase::Ended;
  return std::nullopt;
}

bool IsSolid(const SceneObject& object) {
  const Handle<Collider2D> collider = object.GetComponent<Collider2D>();
  return collider && !collider->isTrigger;
}

}  // namespace

void X2DCameraController::OnUpdate() {
  const std::optional<TouchPhase> phase = PointerPhase();
  if (!phase || !mCamera) return;
  if (mIsLockTouch || mIsLockMove) {
    if (phase == TouchPhase::Began && mIsLockTouchListen && !mIsLockMoveStatic)
      mTouchListenCall(Vector3(Input::MousePosition(), 0));
    return;
  }
  if (IsPointerOverUI()) return;
  switch (*phase) {
    case TouchPhase::Began: Press(); break;
    case TouchPhase::Moved: Drag(); break;
    case TouchPhase::Ended: Release(); break;
    default: break;
  }
}

bool X2DCameraController::IsPointerOverUI() const {
  const Handle<EventSystem> events = EventSystem::Current();
  if (!events) return false;
  for (const RaycastResult& hit : events->RaycastAll(PointerEvent(Input::MousePosition()))) {
    // With touchColliderNotUI set, solid colliders are passed over and the search goes on; a
    // trigger, or an object without a collider, still blocks the drag.
    if (!touchColliderNotUI || !IsSolid(*hit.object)) return true;
  }
  return false;
}

void X2DCameraController::Press() {
  mIsTouchBegan = true;
  CancelTouchMove();
}

void X2DCameraController::Drag() {
  if (!mIsTouchBegan) return;
  const std::optional<Vector3> step = TakeDragStep();
  if (!step) return;
  mIsTouchMoving = true;
  // The rubber band shapes the step first, and then the move range cuts it off.
  Place(AdjustPosition(AdjustMove(mLocalTransform->Position(), *step), false));
}

void X2DCameraController::Release() {
  if (mIsForbidden) return;
  mIsTouchBegan = false;
  // A press that never dragged ends here, without a glide or a spring-back.
  if (!std::exchange(mIsTouchMoving, false)) return;
  const std::optional<Vector3> step = TakeDragStep();
  if (!step) return OnInertiaEnd();
  mIsInertiaMoving = true;
  // The camera glides on against the pointer: a last step of 0.2 with a touchInertiaValue of 10
  // aims 2 units away, limited to the rebound range.
  mCameraPos = AdjustPosition(mLocalTransform->Position() - *step * touchInertiaValue, true);
  mInertiaTweener =
      TweenTo(mCameraPos, touchInertiaTime)->OnComplete(Bind<&X2DCameraController::OnInertiaEnd>(this));
}

std::optional<Vector3> X2DCameraController::TakeDragStep() {
  const Vector2 current = Input::MousePosition();
  const Vector2 previous = std::exchange(mTouchPrevPos, current);
  if (current == previous) return std::nullopt;
  // Both points go through the camera as it is now, so the step follows the current zoom.
  Vector2 step =
      mCamera->ScreenToWorldPoint(Vector3(current, 0)) - mCamera->ScreenToWorldPoint(Vector3(previous, 0));
  if (touchMoveType == X2DCameraControllerMoveType::X) step.y = 0;
  if (touchMoveType == X2DCameraControllerMoveType::Y) step.x = 0;
  return Vector3(step * touchMoveRate, 0);
}

Vector3 X2DCameraController::AdjustMove(Vector3 position, Vector3 step) const {
  if (!touchInertiaDrag) return position - step;
  for (int axis : {0, 1}) {
    const Range rest = mReboundRange[axis];
    const float from = position[axis];
    const float to = from - step[axis];
    const float resistance = reboundBlock * reboundOffset[axis];
    if (resistance == 0 || (to >= rest.min && to <= rest.max)) continue;
    const float room =
        std::max(from, to) > rest.max ? mMoveRange[axis].max - from : from - mMoveRange[axis].min;
    // The closer the limit, the less a step moves. With a limit of 9.6, a reboundOffset and a
    // reboundBlock of 1 and the camera at 9.1, the room is 0.5, so a step of -0.2 moves it only
    // 0.1, to 9.2.
    step[axis] = step[axis] * room / resistance;
  }
  return position - step;
}

void X2DCameraController::OnInertiaEnd() {
  mIsInertiaMoving = false;
  for (int axis : {0, 1}) {
    if (!(reboundOffset[axis] > 0)) continue;
    // The maximum first: AddMoveRangeX can leave it below the minimum.
    const Range rest = mReboundRange[axis];
    mCameraPos[axis] = mCameraPos[axis] > rest.max ? rest.max : std::max(mCameraPos[axis], rest.min);
  }
  // A reboundSpeed of 2 makes the spring-back last half a second.
  mInertiaTweener = TweenTo(mCameraPos, 1 / reboundSpeed)->SetEase(Ease::OutSine);
}

void X2DCameraController::CancelTouchMove() {
  mTouchPrevPos = Input::MousePosition();
  KillTween(mInertiaTweener);
  KillMoves();
}

void X2DCameraController::StopTouchMove() {
  const bool isDown = Input::TouchCount() > 0 || Input::IsButtonHeld(MouseButton::Left);
  // When a lock lifts under a held pointer, the reference point is reset, or the camera would jump
  // by all the pointer travelled meanwhile.
  if (isDown && !IsPointerOverUI()) CancelTouchMove();
}

void X2DCameraController::OnApplicationFocus(bool focused) {
  if (focused) return;
  KillTween(mInertiaTweener);
  // Without this, a release after the focus returns could start a glide from the old drag.
  mIsTouchMoving = false;
}

}  // namespace XFrameWork
