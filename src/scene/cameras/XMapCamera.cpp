/*
 * Moves the main camera through a small state machine that OnUpdate steps. The Start calls set
 * mState, and mNextState holds the state that follows once a timed move or a glide has ended.
 * Placements go through ChangeCameraPos, which keeps the wanted position in cameraPos and puts the
 * camera at its clamped form plus the shake offset; a running tween writes the transform directly.
 * A drag measures the velocity that the glide after it uses up. DoInit must have found a camera
 * before anything moves.
 */
#include "scene/cameras/XMapCamera.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Units a second below which an axis has come to rest.
constexpr float kRestingSpeed = 0.01f;
// How quickly the measured velocity takes up the drag's, per second.
constexpr float kVelocityResponse = 10;

}  // namespace

void XMapCamera::DoInit() {
  mCamera = Camera::Main();
  cameraTrans = mCamera ? mCamera->GetTransform() : nullptr;
}

void XMapCamera::OnCreate() {
  DoInit();
  if (!cameraTrans) Log::Warning(LacksCamera());
}

std::string XMapCamera::LacksCamera() const {
  return Concat(
      GetClass().name, " on '", Name(),
      "' has no camera, and moves nothing until it has one: tag a camera MainCamera, then call DoInit");
}

// ChangeCameraPos and StartDrag get the camera here, so without one they throw. UpdateCamera and
// OnUpdate test cameraTrans first and simply return.
Transform& XMapCamera::CameraTransform() const {
  if (!cameraTrans) throw NullError(LacksCamera());
  return *cameraTrans;
}

void XMapCamera::UpdateCamera() {
  // Leaves isPosDirty, moveAniTime and the pending state untouched, so the first call after a
  // camera has been found still carries out the request.
  if (!cameraTrans) return;
  isPosDirty = false;
  KillTween(moveTween);
  if (moveAniTime > 0) {
    // The exchange uses up moveAniTime, so a later UpdateCamera without a new time jumps to
    // cameraPos instead of starting the move again.
    moveTween = Tween::Move(*cameraTrans, cameraPos + mShakePos, std::exchange(moveAniTime, 0))
                    ->OnComplete(Bind<&XMapCamera::FinishTimedMove>(this));
  } else {
    ChangeCameraPos(cameraPos);
    TakePendingState();
  }
}

void XMapCamera::FinishTimedMove() {
  if (cameraTrans) ChangeCameraPos(cameraTrans->Position());
  TakePendingState();
}

void XMapCamera::TakePendingState() {
  if (mNextState >= 0) mState = std::exchange(mNextState, -1);
}

void XMapCamera::NomalUpdate() {
  if (isPosDirty) UpdateCamera();
}

// Doesn't move the camera: the new range takes effect at the next placement.
void XMapCamera::SetRange(Vector2 min, Vector2 max) {
  mRangeMin = min;
  mRangeMax = max;
}

Vector3 XMapCamera::Clamped(Vector3 pos) const {
  return {Clamp(pos.x, mRangeMin.x, mRangeMax.x), Clamp(pos.y, mRangeMin.y, mRangeMax.y), pos.z};
}

void XMapCamera::SetCameraPos(Vector3 pos, float aniTime) {
  cameraPos = RequireFinite(pos, "pos");
  moveAniTime = aniTime;
  UpdateCamera();
}

void XMapCamera::ResetCameraPos() {
  cameraPos = {};
  UpdateCamera();
}

void XMapCamera::ChangeCameraPos(Vector3 pos) {
  Transform& camera = CameraTransform();
  cameraPos = RequireFinite(pos, "pos");
  // The shake is added after the clamp, so it may carry the camera past the range. With x limited
  // to 0..10 and pos.x at 12, cameraPos.x stays 12 while the camera stands at 10 plus the shake.
  camera.SetPosition(Clamped(pos) + mShakePos);
}

void XMapCamera::StartTransition(int nextState, Vector3 pos, float seconds) {
  // Checked before the state is touched, so a rejected position can't leave the component in
  // BETWEEN_STATE. OnUpdate has no case for that state, which leaves the camera to the tween until
  // FinishTimedMove takes nextState.
  RequireFinite(pos, "pos");
  mState = BETWEEN_STATE;
  mNextState = nextState;
  SetCameraPos(Clamped(pos), seconds);
}

void XMapCamera::StartNormal(Vector3 pos, float changeTime) {
  StartTransition(NORAML_STATE, pos, changeTime);
}

void XMapCamera::StartFollowState(Transform& target, Vector3 offset, float changeTime) {
  mFollowTarget = &target;
  mFollowOffset = offset;
  StartTransition(FOLLOW_STATE, target.Position(), changeTime);
}

void XMapCamera::StartDrag() {
  if (mState == DRAG_STATE) return;
  mRecPosition = CameraTransform().Position();
  mState = DRAG_STATE;
  // A timed move may still be running. With nothing pending, its end can't take the state out of
  // the drag.
  mNextState = -1;
}

void XMapCamera::EndDrag() {
  if (mState != DRAG_STATE) return;
  mState = INERTIA_STATE;
  mNextState = NORAML_STATE;
}

void XMapCamera::MeasureDrag() {
  const float seconds = Time::UnscaledDelta();
  const Vector3 position = cameraTrans->Position();
  const Vector3 step = position - std::exchange(mRecPosition, position);
  // Goes a share of seconds * 10 towards this frame's speed, which is a fifth at 0.02 s, so a
  // single jerky frame doesn't decide the glide.
  mVelocity = Lerp(mVelocity, step / seconds, seconds * kVelocityResponse);
  AimGlide();
}

// At 5 units a second and a ratio of 0.2 the aim lies 1 unit ahead. From x = 9.5 with a limit of
// 10 it is cut from 10.5 to 10, so the glide eases out at the edge.
void XMapCamera::AimGlide() { mTargetPos = Clamped(cameraTrans->Position() + mVelocity * mSmoothRatio); }

void XMapCamera::Glide() {
  Vector3 position = cameraTrans->Position();
  for (int axis : {0, 1}) {
    float& speed = mVelocity[axis];
    if (speed == 0) continue;
    // SmoothDamp updates `speed`, a reference into mVelocity, and AimGlide then aims anew with
    // what is left of it.
    position[axis] =
        SmoothDamp(position[axis], mTargetPos[axis], speed, mSmoothTime, kInfinity, Time::Delta());
    if (std::abs(speed) < kRestingSpeed) speed = 0;
  }
  ChangeCameraPos(position);
  AimGlide();
  // The loop damps only x and y, so a z speed left over from the drag would keep the test below
  // from passing.
  mVelocity.z = 0;
  if (NearlyEqual(mVelocity, Vector3())) TakePendingState();
}

void XMapCamera::StartShake(float duration, float shakeIntensityX, float shakeIntensityY, float shakeCount) {
  RequireFinite(duration, "duration");
  RequireFinite(shakeIntensityX, "shakeIntensityX");
  RequireFinite(shakeIntensityY, "shakeIntensityY");
  mShakeIntensityX = shakeIntensityX;
  mShakeIntensityY = shakeIntensityY;
  mShakeCount = shakeCount;
  // UpdateShake divides by the duration, so 0 or less becomes 1 second.
  mShakeDuration = duration > 0 ? duration : 1;
  mShakeTime = 0;
  mShakePos = {};
  isShake = true;
}

void XMapCamera::UpdateShake() {
  // Set before the end test, so that in NORAML_STATE the update that stops the shake also puts the
  // camera back without the offset.
  isPosDirty = true;
  if (mShakeTime >= mShakeDuration) return StopShake();
  mShakeTime += Time::Delta();
  // Fades in a straight line: 0.5 s into a shake of 2 s the strength is 0.75.
  const float strength = 1 - std::min(mShakeTime / mShakeDuration, 1.f);
  mShakePos = Vector3(Random::InsideUnitCircle() * Vector2(mShakeIntensityX, mShakeIntensityY) * strength, 0);
}

void XMapCamera::StopShake() {
  isShake = false;
  mShakePos = {};
}

void XMapCamera::OnUpdate() {
  if (isShake) UpdateShake();
  if (!cameraTrans) return;
  switch (mState) {
    case NORAML_STATE: NomalUpdate(); break;
    case DRAG_STATE: MeasureDrag(); break;
    case FOLLOW_STATE:
      if (mFollowTarget) ChangeCameraPos(mFollowTarget->Position());
      break;
    case INERTIA_STATE: Glide(); break;
    default: break;
  }
}

// A timed move cut off here is completed by OnEnable: moveAniTime is already used up, so
// UpdateCamera jumps to cameraPos and takes the pending state.
void XMapCamera::OnDisable() {
  StopShake();
  KillTween(moveTween);
}

void XMapCamera::Describe(Class<XMapCamera, Component>& c) {
  c.Publish("XFrameWork.XMapCamera");
  c.Field<&XMapCamera::mState>("mState");
  c.Field<&XMapCamera::mNextState>("mNextState");
  c.Field<&XMapCamera::mFollowTarget>("mFollowTarget");
  c.Field<&XMapCamera::mFollowOffset>("mFollowOffset");
  c.Field<&XMapCamera::mVelocity>("mVelocity");
  c.Field<&XMapCamera::cameraTrans>("cameraTrans");
  c.Field<&XMapCamera::mCamera>("mCamera");
  c.Field<&XMapCamera::mShakePos>("mShakePos");
  c.Field<&XMapCamera::mShakeTime>("mShakeTime");
  c.Field<&XMapCamera::mShakeIntensityX>("mShakeIntensityX");
  c.Field<&XMapCamera::mShakeIntensityY>("mShakeIntensityY");
  c.Field<&XMapCamera::mShakeCount>("mShakeCount");
  c.Field<&XMapCamera::mShakeDuration>("mShakeDuration");
  c.Field<&XMapCamera::isShake>("isShake");
  c.Field<&XMapCamera::isPosDirty>("isPosDirty");
  c.Field<&XMapCamera::mRangeMin>("mRangeMin");
  c.Field<&XMapCamera::mRangeMax>("mRangeMax");
  c.Field<&XMapCamera::mSmoothTime>("mSmoothTime");
  c.Field<&XMapCamera::mSmoothRatio>("mSmoothRatio");
  c.Method<&XMapCamera::DoInit>("DoInit");
  c.Method<&XMapCamera::UpdateCamera>("UpdateCamera");
  c.Method<&XMapCamera::ResetCameraPos>("ResetCameraPos");
  c.Method<&XMapCamera::SetCameraPos>("SetCameraPos");
  c.Method<&XMapCamera::GetCameraPos>("GetCameraPos");
  c.Method<&XMapCamera::SetPosDirty>("SetPosDirty");
  c.Method<&XMapCamera::UpdateShake>("UpdateShake");
  c.Method<&XMapCamera::StartShake>("StartShake");
  c.Method<&XMapCamera::StartFollowState>("StartFollowState");
  c.Method<&XMapCamera::StartNormal>("StartNormal");
  c.Method<&XMapCamera::StartDrag>("StartDrag");
  c.Method<&XMapCamera::EndDrag>("EndDrag");
  c.Method<&XMapCamera::NomalUpdate>("NomalUpdate");
  c.Method<&XMapCamera::ChangeCameraPos>("ChangeCameraPos");
  c.Method<&XMapCamera::SetRange>("SetRange");
}
ENGINE_CLASS(XMapCamera);

}  // namespace XFrameWork
