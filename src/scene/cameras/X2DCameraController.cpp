/*
 * Prepares the camera and its move ranges, and runs the moves, zooms and locks that scripts ask
 * for. InitCamera has to come first: it takes the camera, fixes the design and original sizes and
 * derives two ranges per axis, the hard move range and the rebound range within it. Later
 * positions pass through AdjustPosition, which reads those ranges. The transform holds the real
 * position and mCameraPos a copy, which Place and the tween updates refresh. The locks set here
 * are read by the touch handling in OnUpdate.
 */
#include "scene/cameras/X2DCameraController.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using ScaleMode = X2DCameraController::CTI2DCameraScaleMode;
using MoveType = X2DCameraController::X2DCameraControllerMoveType;

// Replaces a zero or negative scale in ScaleTo, which keeps the division there finite.
constexpr float kSmallestScale = 1e-7f;

}  // namespace

void X2DCameraController::OnCreate() {
  // Subscribed before the camera check, so that focus changes are heard even when InitCamera is
  // only called later. OnDestroy must remove an equal binding.
  Application::events.focus.Add(Bind<&X2DCameraController::OnApplicationFocus>(this));
  if (SceneCamera || Camera::Main()) return InitCamera();
  Log::Warning(LacksCamera());
}

void X2DCameraController::OnDestroy() {
  Application::events.focus.Remove(Bind<&X2DCameraController::OnApplicationFocus>(this));
}

std::string X2DCameraController::LacksCamera() const {
  return Concat("X2DCameraController on '", Name(),
                "' has no camera, and does nothing until it has one: set its SceneCamera, or tag a camera "
                "MainCamera, then call InitCamera");
}

Camera& X2DCameraController::RequireCamera() const {
  if (!mCamera || !mLocalTransform) throw NullError(LacksCamera());
  return *mCamera;
}

void X2DCameraController::InitCamera() {
  if (!SceneCamera) SceneCamera = Camera::Main();
  if (!SceneCamera) throw NullError(LacksCamera());
  // The camera, its transform and mDesignOrthographic must be set before the ranges, because
  // ViewInPixels may call GetOrthographicScale, which needs all three.
  mCamera = SceneCamera;
  mLocalTransform = mCamera->GetTransform();
  mCamera->orthographic = true;
  // ScaleTo measures from this size. Calling InitCamera while zoomed therefore makes the zoomed
  // size the new scale of 1.
  mOriginOrthographic = mCamera->orthographicSize;
  mDesignOrthographic = static_cast<float>(designHeight) * pixelsUnit * 0.5f;
  TakeCameraPos();

  mIsLockMove = mIsLockMoveStatic = false;
  mIsLockTouch = !touchMove;

  ResolveScaleMode();
  SetRanges((Vector2(mapWidth, mapHeight) - ViewInPixels()) * pixelsUnit * 0.5f);
  ShiftRangesX();
}

void X2DCameraController::ResolveScaleMode() {
  const Vector2 screen(Screen::Size());
  const Vector2 design(designWidth, designHeight);
  const bool isTall = screen.y / screen.x >= design.y / design.x;
  // The automatic modes are overwritten with the mode they resolve to, so a later InitCamera keeps
  // that choice even if the screen has changed. A 1080 by 2400 screen is taller than the 1080 by
  // 1920 design, and AutoLarge becomes Width.
  if (designType == ScaleMode::AutoLarge) designType = isTall ? ScaleMode::Width : ScaleMode::Height;
  if (designType == ScaleMode::AutoSmall) designType = isTall ? ScaleMode::Height : ScaleMode::Width;
}

Vector2 X2DCameraController::ViewInPixels() const {
  const Vector2 screen(Screen::Size());
  Vector2 view(designWidth, designHeight);
  // With the design 1920 high, a camera size of 12 against a design size of 9.6 shows 1920 * 1.25
  // = 2400 pixels of height. In Height mode a 1080 by 2400 screen shows 1080 * 1920 / 2400 = 864
  // pixels of width.
  if (designType == ScaleMode::Width) view.y *= GetOrthographicScale();
  if (designType == ScaleMode::Height) view.x = screen.x * view.y / screen.y;
  return view;
}

// Takes half the free travel per axis: a map 3000 wide under a view of 1080 at 0.01 units per
// pixel gives 9.6, so x runs from -9.6 to 9.6. With a reboundOffset of 1 the rebound range ends at
// 8.6. A maximum of 0 or less later tells AdjustPosition to hold the axis.
void X2DCameraController::SetRanges(Vector2 reach) {
  const auto around = [](float half) { return Range{-half, half}; };
  const Vector2 rest = glm::max(reach - reboundOffset, 0.f);
  mMoveRange = {around(reach.x), around(std::max(reach.y, 0.f))};
  mReboundRange[0] = around(reach.x > 0 ? rest.x : 0);
  if (reach.y > 0) mReboundRange[1] = around(rest.y);
}

void X2DCameraController::ShiftRangesX() {
  for (Range* range : {&mMoveRange[0], &mReboundRange[0]}) {
    // This adds to the present ranges, so repeated calls accumulate; InitCamera rebuilds them
    // around zero first. An offset of (-2, 3) turns -9.6 to 9.6 into -11.6 to 12.6.
    range->min += mMoveRangeOffsetX.x;
    range->max += mMoveRangeOffsetX.y;
  }
}

void X2DCameraController::AddMoveRangeX(Vector2 offset, bool bAdjustPos) {
  // Checked before the ranges change, so that a failed call leaves them as they were.
  if (bAdjustPos) RequireCamera();
  mMoveRangeOffsetX = offset;
  ShiftRangesX();
  if (bAdjustPos) Place(AdjustPosition(mCameraPos, false));
}

Vector3 X2DCameraController::AdjustPosition(Vector3 position, bool bInertia) const {
  for (int axis : {0, 1}) {
    const Range range = bInertia && mReboundRange[axis].max > 0 ? mReboundRange[axis] : mMoveRange[axis];
    // An axis without room to move keeps its value from mCameraPos, whatever was asked for. The z
    // value passes through untouched.
    position[axis] =
        mMoveRange[axis].max > 0 ? Clamp(position[axis], range.min, range.max) : mCameraPos[axis];
  }
  return position;
}

void X2DCameraController::Place(Vector3 position) {
  mLocalTransform->SetPosition(position);
  mCameraPos = position;
}

TweenPtr X2DCameraController::TweenTo(Vector3 position, float duration) {
  // The tween writes to the transform directly, so mCameraPos has to be read back on each update.
  return Tween::Move(*mLocalTransform, position, duration)
      ->OnUpdate(Bind<&X2DCameraController::TakeCameraPos>(this));
}

void X2DCameraController::MoveTo(Vector3 pos, float duration, PointCallback func, bool isForbidden) {
  RequireCamera();
  RequireFinite(pos, "pos");
  mIsForbidden = isForbidden;
  // Only this component keeps and calls the function.
  MoveTo(pos, duration, [this, func] {
    // Cleared before the callback runs, so that the callback no longer finds the move protected.
    mIsForbidden = false;
    func(mLocalTransform->Position());
  });
}

void X2DCameraController::MoveTo(Vector3 pos, float duration, Done call) {
  StartMove(mMoveToTweener, pos, duration, std::move(call));
}

void X2DCameraController::MoveToStatic(Vector3 pos, float duration, Done call) {
  StartMove(mMoveToStaticTweener, pos, duration, std::move(call));
}

void X2DCameraController::StartMove(TweenPtr& slot, Vector3 pos, float duration, Done call) {
  RequireCamera();
  RequireFinite(pos, "pos");
  mWhenMoveEnd = std::move(call);
  // The end point is limited once, here; the tween itself does not check the ranges on its way.
  const Vector3 end = AdjustPosition(pos, false);
  if (duration > 0) {
    KillMoves();
    slot = TweenTo({end.x, end.y, mLocalTransform->Position().z}, duration)
               ->SetUnscaled(true)
               ->OnComplete(Bind<&X2DCameraController::FinishMove>(this));
  } else {
    Place(end);
    FinishMove();
  }
}

// The position is read back before the callback, which can then rely on CameraPos.
void X2DCameraController::FinishMove() {
  TakeCameraPos();
  mWhenMoveEnd();
}

void X2DCameraController::KillMoves() {
  // A forbidding MoveTo survives this, and so survives a press; a static move does not.
  if (!mIsForbidden) KillTween(mMoveToTweener);
  KillTween(mMoveToStaticTweener);
}

void X2DCameraController::StopTo(Vector3 pos, float duration, Done func) {
  RequireCamera();
  RequireFinite(pos, "pos");
  KillMoves();
  Place(AdjustPosition({pos.x, pos.y, mLocalTransform->Position().z}, false));
  // Unlike the moves, this sequence is not set to unscaled time. It is kept so that ListenLockMove
  // can kill the wait.
  mStopToSequence = Sequence::New()->AppendInterval(duration)->AppendCallback(std::move(func));
}

void X2DCameraController::ScaleTo(float scale, float duration, Done call) {
  RequireCamera();
  RequireFinite(scale, "scale");
  mWhenScaleEnd = std::move(call);
  // From an original size of 9.6, a scale of 2 gives 4.8, which shows half the height. The move
  // ranges are not recalculated for the new size.
  const float size = mOriginOrthographic / (scale > 0 ? scale : kSmallestScale);
  const auto setSize = [camera = mCamera](float value) { camera->orthographicSize = value; };
  if (duration > 0) {
    KillTween(mScaleToTweener);
    // One frame is taken off the duration: a zoom of 1 second with a frame time of 0.02 is given
    // 0.98.
    mScaleToTweener = Tween::Float(mCamera->orthographicSize, size, duration - Time::UnscaledDelta(), setSize)
                          ->SetTarget(*mCamera)
                          ->SetUnscaled(true)
                          ->OnComplete(Bind<&X2DCameraController::FinishScale>(this));
  } else {
    setSize(size);
    FinishScale();
  }
}

void X2DCameraController::EnableTouchMove(bool bEnable) {
  touchMove = bEnable;
  LockMoveStatic(!bEnable);
  if (!bEnable) CancelTouchMove();
  // The flags and locks above also work before InitCamera; only the position needs a camera.
  if (!mLocalTransform) return;
  if (bEnable) {
    Place(AdjustPosition(mCameraPos, true));
  } else {
    mCameraPos = AdjustPosition(mLocalTransform->Position(), true);
  }
}

void X2DCameraController::LockTouch() {
  mIsLockTouch = true;
  ++mLockTouchCount;
}

void X2DCameraController::UnLockTouch() {
  // Locks nest: after two LockTouch calls from a count of 0, the first UnLockTouch leaves 1 and
  // the touch stays locked, and the second reaches 0 and releases it.
  if (--mLockTouchCount <= 0) ReleaseTouchLock();
}

void X2DCameraController::ClearLockTouch() {
  mLockTouchCount = 0;
  ReleaseTouchLock();
}

void X2DCameraController::ReleaseTouchLock() {
  // Releasing the lock does not switch panning on: with touchMove off, the touch stays locked.
  mIsLockTouch = !touchMove;
  if (touchMove) StopTouchMove();
}

void X2DCameraController::LockMove(bool bLock) {
  mIsLockMove = bLock;
  if (!bLock) StopTouchMove();
}

void X2DCameraController::LockMoveStatic(bool bLock) {
  mIsLockMoveStatic = bLock;
  // The earlier lock decides, so that a script can start a move and then lock the input.
  if (mMoveToTweener) mIsLockMove ? mMoveToTweener->Pause() : mMoveToTweener->Play();
  // This must come last, since the line above reads mIsLockMove as it was before this call.
  // Locking once during an unlocked move lets it play on; locking a second time pauses it.
  LockMove(bLock);
}

void X2DCameraController::ListenLockMove(bool bListen, PointCallback listenCall, bool killLockMove) {
  mIsLockTouchListen = bListen;
  mTouchListenCall = std::move(listenCall);
  if (!killLockMove) return;
  KillMoves();
  KillTween(mStopToSequence);
}

void X2DCameraController::Describe(Class<X2DCameraController, Component>& c) {
  c.Publish("XFrameWork.X2DCameraController");
  c.Field<&X2DCameraController::SceneCamera>("SceneCamera");
  c.Field<&X2DCameraController::designType>("designType");
  c.Field<&X2DCameraController::designWidth>("designWidth");
  c.Field<&X2DCameraController::designHeight>("designHeight");
  c.Field<&X2DCameraController::mapWidth>("mapWidth");
  c.Field<&X2DCameraController::mapHeight>("mapHeight");
  c.Field<&X2DCameraController::pixelsUnit>("pixelsUnit");
  c.Field<&X2DCameraController::touchMove>("touchMove");
  c.Field<&X2DCameraController::touchColliderNotUI>("touchColliderNotUI");
  c.Field<&X2DCameraController::touchMoveType>("touchMoveType");
  c.Field<&X2DCameraController::touchMoveRate>("touchMoveRate");
  c.Field<&X2DCameraController::touchInertiaDrag>("touchInertiaDrag");
  c.Field<&X2DCameraController::touchInertiaTime>("touchInertiaTime");
  c.Field<&X2DCameraController::touchInertiaValue>("touchInertiaValue");
  c.Field<&X2DCameraController::reboundOffset>("reboundOffset");
  c.Field<&X2DCameraController::reboundBlock>("reboundBlock");
  c.Field<&X2DCameraController::reboundSpeed>("reboundSpeed");
  c.Field<&X2DCameraController::LineK>("LineK", Scripted);
  c.Field<&X2DCameraController::LineB>("LineB", Scripted);
  c.Property<&X2DCameraController::Cam>("Cam");
  c.Property<&X2DCameraController::CameraPos>("CameraPos");
  c.Method<&X2DCameraController::InitCamera>("InitCamera");
  c.Method<&X2DCameraController::IsTouchMoving>("IsTouchMoving");
  c.Method<&X2DCameraController::IsInertiaMoving>("IsInertiaMoving");
  c.Method<&X2DCameraController::AddMoveRangeX>("AddMoveRangeX");
  c.Method<&X2DCameraController::GetOrthographicScale>("GetOrthographicScale");
  c.Method<&X2DCameraController::GetOrthographicLess>("GetOrthographicLess");
  c.Method<&X2DCameraController::ListenLockMove>("ListenLockMove");
  c.Method<&X2DCameraController::LockMoveStatic>("LockMoveStatic");
  c.Method<&X2DCameraController::LockMove>("LockMove");
  // Scripts get the overload whose callback receives the position, with isForbidden false unless
  // they pass it. The other overload and MoveToStatic are not registered.
  c.Method<Overload<Vector3, float, PointCallback, bool>(&X2DCameraController::MoveTo)>("MoveTo",
                                                                                        Defaults(false));
  c.Method<&X2DCameraController::StopTo>("StopTo");
  c.Method<&X2DCameraController::ScaleTo>("ScaleTo");
  c.Method<&X2DCameraController::LockTouch>("LockTouch");
  c.Method<&X2DCameraController::UnLockTouch>("UnLockTouch");
  c.Method<&X2DCameraController::ClearLockTouch>("ClearLockTouch");
  c.Method<&X2DCameraController::EnableTouchMove>("EnableTouchMove");
}
ENGINE_CLASS(X2DCameraController);
ENGINE_ENUM(ScaleMode, "XFrameWork.X2DCameraController.CTI2DCameraScaleMode", None, Width, Height, AutoLarge,
            AutoSmall);
ENGINE_ENUM(MoveType, "XFrameWork.X2DCameraController.X2DCameraControllerMoveType", Both, X, Y);

}  // namespace XFrameWork
