#pragma once

#include "engine/anim/Tween.h"
#include "engine/gfx/Camera.h"

namespace XFrameWork {

// Steers the main camera over a map in the x-y plane, as scripts tell it: placed, dragged, gliding or
// following, and shaken on top of any of these.
class XMapCamera : public Engine::Component {
 public:
  static constexpr int NORAML_STATE = 0;
  static constexpr int DRAG_STATE = 1;
  static constexpr int FOLLOW_STATE = 2;
  static constexpr int BETWEEN_STATE = 3;
  static constexpr int INERTIA_STATE = 4;

  // Takes the main camera, if there is one. It runs at creation; until it has found one, the component moves
  // nothing, and a call that must move the camera is an error.
  void DoInit();
  // Brings the camera to the requested position, in place of any timed move.
  void UpdateCamera();
  void NomalUpdate();
  void SetPosDirty(bool bDirty) { isPosDirty = bDirty; }
  void SetRange(Engine::Vector2 min, Engine::Vector2 max);

  // The requested position, which may lie outside the range.
  Engine::Vector3 GetCameraPos() const { return cameraPos; }
  // A timed move heads for the unclamped position, and is clamped when it ends.
  void SetCameraPos(Engine::Vector3 pos, float aniTime);
  void ResetCameraPos();
  // Places the camera at once, and leaves state and timed move alone.
  void ChangeCameraPos(Engine::Vector3 pos);

  void StartNormal(Engine::Vector3 pos, float changeTime);
  void StartFollowState(Engine::Transform& target, Engine::Vector3 offset, float changeTime);
  // Between these two the scripts move the camera, and its velocity is measured for the glide.
  void StartDrag();
  void EndDrag();

  void StartShake(float duration, float shakeIntensityX, float shakeIntensityY, float shakeCount);
  void UpdateShake();

  void OnCreate() override;
  void OnEnable() override { UpdateCamera(); }
  void OnStart() override { UpdateCamera(); }
  void OnUpdate() override;
  void OnDisable() override;

  static void Describe(Engine::Class<XMapCamera, Engine::Component>& c);

  int mState = NORAML_STATE;
  // Taken when the running move or glide ends; negative for none.
  int mNextState = -1;
  Engine::Handle<Engine::Transform> mFollowTarget;
  // Only kept for the scripts, as is mShakeCount.
  Engine::Vector3 mFollowOffset;
  Engine::Vector3 mVelocity;
  Engine::Handle<Engine::Transform> cameraTrans;
  Engine::Handle<Engine::Camera> mCamera;
  Engine::Vector3 mShakePos;
  float mShakeTime = 0;
  float mShakeIntensityX = 0;
  float mShakeIntensityY = 0;
  float mShakeCount = 0;
  float mShakeDuration = 0;
  bool isShake = false;
  bool isPosDirty = false;
  Engine::Vector2 mRangeMin{std::numeric_limits<float>::lowest()};
  Engine::Vector2 mRangeMax{std::numeric_limits<float>::max()};
  float mSmoothTime = 2;
  // How far ahead the glide aims, in seconds of its velocity.
  float mSmoothRatio = 0.2f;

 protected:
  Engine::Vector3 cameraPos;

 private:
  std::string LacksCamera() const;
  Engine::Transform& CameraTransform() const;
  Engine::Vector3 Clamped(Engine::Vector3 pos) const;
  void StartTransition(int nextState, Engine::Vector3 pos, float seconds);
  void FinishTimedMove();
  void TakePendingState();
  void StopShake();
  void MeasureDrag();
  void Glide();
  void AimGlide();

  Engine::Vector3 mTargetPos;
  // The length of the next move, which uses it up.
  float moveAniTime = 0;
  Engine::TweenPtr moveTween;
  Engine::Vector3 mRecPosition;
};

}  // namespace XFrameWork
