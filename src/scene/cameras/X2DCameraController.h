#pragma once

#include "engine/anim/Tween.h"
#include "engine/gfx/Camera.h"

namespace XFrameWork {

// Pans an orthographic camera over a map with one finger, with a glide and a rubber band at the edges, and
// moves and zooms it for the scripts.
class X2DCameraController final : public Engine::Component {
 public:
  enum class CTI2DCameraScaleMode { None, Width, Height, AutoLarge, AutoSmall };
  enum class X2DCameraControllerMoveType { Both, X, Y };
  using Done = Engine::Callback<void()>;
  using PointCallback = Engine::Callback<void(Engine::Vector3 position)>;

  // Works out the ranges from the fields, and lifts the movement locks. It runs at creation when there is a
  // camera to take; until it has run, the controller does nothing, and what needs the camera is an error.
  void InitCamera();
  // `offset` is added to the (minimum, maximum) of x. Calls add up, but InitCamera keeps only the last.
  void AddMoveRangeX(Engine::Vector2 offset, bool bAdjustPos);

  Engine::Handle<Engine::Camera> Cam() const { return mCamera; }
  Engine::Vector3 CameraPos() const { return mCameraPos; }
  float GetOrthographicScale() const { return RequireCamera().orthographicSize / mDesignOrthographic; }
  float GetOrthographicLess() const { return RequireCamera().orthographicSize - mDesignOrthographic; }
  bool IsTouchMoving() const { return mIsTouchMoving; }
  // Stays true when a press stops the glide, which tells that press from a click.
  bool IsInertiaMoving() const { return mIsInertiaMoving; }

  // Moves and zooms ignore the time scale. A press cancels a move, unless it is a forbidding one.
  void MoveTo(Engine::Vector3 pos, float duration, PointCallback func, bool isForbidden);
  void MoveTo(Engine::Vector3 pos, float duration, Done call);
  // A move that LockMoveStatic does not pause.
  void MoveToStatic(Engine::Vector3 pos, float duration, Done call);
  // Jumps, then waits in game time.
  void StopTo(Engine::Vector3 pos, float duration, Done func);
  // Relative to the size at InitCamera; above 1 is closer.
  void ScaleTo(float scale, float duration, Done call);

  void EnableTouchMove(bool bEnable);
  void LockTouch();
  void UnLockTouch();
  void ClearLockTouch();
  void LockMove(bool bLock);
  // Also silences the reports of ListenLockMove.
  void LockMoveStatic(bool bLock);
  // Reports the screen position of each press while the camera is locked.
  void ListenLockMove(bool bListen, PointCallback listenCall, bool killLockMove);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<X2DCameraController, Engine::Component>& c);

  // The main camera when empty.
  Engine::Handle<Engine::Camera> SceneCamera;
  CTI2DCameraScaleMode designType = CTI2DCameraScaleMode::None;
  // These four are in pixels.
  int designWidth = 1080;
  int designHeight = 1920;
  int mapWidth = 3000;
  int mapHeight = 3000;
  float pixelsUnit = 0.01f;
  bool touchMove = false;
  // Whether a drag may start on a solid 2D collider that takes pointer events.
  bool touchColliderNotUI = true;
  X2DCameraControllerMoveType touchMoveType = X2DCameraControllerMoveType::Both;
  float touchMoveRate = 1;
  // Whether the rubber band resists the drag.
  bool touchInertiaDrag = false;
  float touchInertiaTime = 1;
  // The glide's length, in drag steps of the frame of the release.
  float touchInertiaValue = 10;
  // The width of the rubber band, which lies inside the move range.
  Engine::Vector2 reboundOffset;
  float reboundBlock = 1;
  float reboundSpeed = 1;
  // Only kept for the scripts.
  float LineK = 0;
  float LineB = 0;

 private:
  struct Range {
    float min = 0;
    float max = 0;
  };

  std::string LacksCamera() const;
  Engine::Camera& RequireCamera() const;
  void ResolveScaleMode();
  Engine::Vector2 ViewInPixels() const;
  void SetRanges(Engine::Vector2 reach);
  void ShiftRangesX();
  Engine::Vector3 AdjustPosition(Engine::Vector3 position, bool bInertia) const;
  void Place(Engine::Vector3 position);
  Engine::TweenPtr TweenTo(Engine::Vector3 position, float duration);
  void TakeCameraPos() { mCameraPos = mLocalTransform->Position(); }

  void StartMove(Engine::TweenPtr& slot, Engine::Vector3 pos, float duration, Done call);
  void FinishMove();
  void FinishScale() { mWhenScaleEnd(); }
  void KillMoves();
  void ReleaseTouchLock();

  bool IsPointerOverUI() const;
  void Press();
  void Drag();
  void Release();
  // What the pointer has moved by since the last call, in world units; nothing when it has stood still.
  std::optional<Engine::Vector3> TakeDragStep();
  Engine::Vector3 AdjustMove(Engine::Vector3 position, Engine::Vector3 step) const;
  void OnInertiaEnd();
  void CancelTouchMove();
  void StopTouchMove();
  void OnApplicationFocus(bool focused);

  Engine::Handle<Engine::Camera> mCamera;
  Engine::Handle<Engine::Transform> mLocalTransform;
  Engine::Vector3 mCameraPos;
  float mDesignOrthographic = 3.2f;
  float mOriginOrthographic = 3.2f;
  // For x, then y.
  std::array<Range, 2> mMoveRange;
  std::array<Range, 2> mReboundRange;
  Engine::Vector2 mMoveRangeOffsetX;

  Engine::Vector2 mTouchPrevPos;
  bool mIsTouchBegan = false;
  bool mIsTouchMoving = false;
  bool mIsInertiaMoving = false;

  bool mIsLockTouch = false;
  bool mIsLockMove = false;
  bool mIsLockMoveStatic = false;
  bool mIsForbidden = false;
  int mLockTouchCount = 0;
  bool mIsLockTouchListen = false;
  PointCallback mTouchListenCall;

  // The glide, and then the spring-back.
  Engine::TweenPtr mInertiaTweener;
  Engine::TweenPtr mScaleToTweener;
  Engine::TweenPtr mMoveToTweener;
  Engine::TweenPtr mMoveToStaticTweener;
  Engine::TweenPtr mStopToSequence;
  Done mWhenScaleEnd;
  Done mWhenMoveEnd;
};

}  // namespace XFrameWork
