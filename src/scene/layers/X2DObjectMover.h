#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Walks its object along a list of local positions.
class X2DObjectMover final : public Engine::Component {
 public:
  void AddPathPoint(Engine::Vector3 point, bool bClear);
  // In units a second. Without a path it stays stopped.
  void StartPathMove(float speed);
  void SetSpeed(float speed) { mSpeed = Engine::RequireFinite(speed, "speed"); }
  void PauseMove(bool bPause) { mIsPause = bPause; }
  // With `bEnd` it jumps to the point that it was approaching.
  void StopMove(bool bEnd);
  bool IsMoving() const { return mIsMoving; }
  // Of the point being approached, from 0.
  int GetCurrentIndex() const { return mCurrentIndex; }
  void UpdatePos();

  void OnLateUpdate() override;

  static void Describe(Engine::Class<X2DObjectMover, Engine::Component>& c);

 private:
  bool mIsMoving = false;
  bool mIsPause = false;
  int mCurrentIndex = 0;
  std::vector<Engine::Vector3> mPathList;
  Engine::Vector3 mTarPos;
  float mSpeed = 0;
};

}  // namespace XFrameWork
