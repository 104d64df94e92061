/*
 * Steps the local position towards one path point after another in late updates. StartPathMove
 * needs points added beforehand and goes back to the first; UpdatePos then advances mCurrentIndex
 * and mTarPos together. Finishing keeps the list, so the path can be started again.
 */
#include "scene/layers/X2DObjectMover.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// In x and y only.
constexpr float kArrivalDistance = 0.01f;

}  // namespace

void X2DObjectMover::AddPathPoint(Vector3 point, bool bClear) {
  RequireFinite(point, "point");
  // Clearing leaves mTarPos and mCurrentIndex alone; StartPathMove resets them.
  if (bClear) mPathList.clear();
  mPathList.push_back(point);
}

// A pause outlasts a new start: with mIsPause set, the walk waits.
void X2DObjectMover::StartPathMove(float speed) {
  RequireFinite(speed, "speed");
  if (mPathList.empty()) return;
  mIsMoving = true;
  mSpeed = speed;
  mCurrentIndex = 0;
  mTarPos = mPathList.front();
}

void X2DObjectMover::StopMove(bool bEnd) {
  mIsMoving = false;
  if (bEnd) GetTransform()->SetLocalPosition(mTarPos);
}

void X2DObjectMover::UpdatePos() {
  const Vector3 position = GetTransform()->LocalPosition();
  if (glm::length(Vector2(mTarPos - position)) < kArrivalDistance) {
    // Past the last point, mCurrentIndex stays equal to the list's size, and StopMove closes the
    // remaining gap, z included.
    if (++mCurrentIndex >= std::ssize(mPathList)) return StopMove(true);
    mTarPos = mPathList[mCurrentIndex];
  }
  GetTransform()->SetLocalPosition(MoveTowards(position, mTarPos, mSpeed * Time::Delta()));
}

void X2DObjectMover::OnLateUpdate() {
  if (mIsMoving && !mIsPause) UpdatePos();
}

void X2DObjectMover::Describe(Class<X2DObjectMover, Component>& c) {
  c.Publish("XFrameWork.X2DObjectMover");
  c.Method<&X2DObjectMover::AddPathPoint>("AddPathPoint");
  c.Method<&X2DObjectMover::StartPathMove>("StartPathMove");
  c.Method<&X2DObjectMover::SetSpeed>("SetSpeed");
  c.Method<&X2DObjectMover::PauseMove>("PauseMove");
  c.Method<&X2DObjectMover::IsMoving>("IsMoving");
  c.Method<&X2DObjectMover::GetCurrentIndex>("GetCurrentIndex");
  c.Method<&X2DObjectMover::StopMove>("StopMove");
  c.Method<&X2DObjectMover::UpdatePos>("UpdatePos");
}
ENGINE_CLASS(X2DObjectMover);

}  // namespace XFrameWork
