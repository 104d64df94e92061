/*
 * Changes cameraPos by one of three motions, picked by moveMode, before the base class does its
 * own update. The Start methods only store parameters and select the mode, so a new motion
 * replaces the running one, and OnUpdate takes one step of it a frame. A timed move and a glide
 * end themselves through StopMove, while following lasts until another call changes the mode. The
 * steps set isPosDirty to mark a new position.
 */
#include "scene/cameras/MapTileController.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kSnapDistance = 0.01f;
// Units a second.
constexpr float kSlowestGlide = 1;

}  // namespace

void MapTileController::StartMoveToPos(Vector3 pos, float time) {
  RequireFinite(pos, "pos");
  // A NaN time would fail the end test in StepMove on every frame, and the move would not end by
  // itself.
  RequireFinite(time, "time");
  startPos = cameraPos;
  targetPos = pos;
  totalMoveTime = time;
  moveTime = 0;
  moveMode = MOVE_MODE_SET;
}

void MapTileController::StartFollow(Handle<Transform> trans, Vector3 offset, float range) {
  followTrans = std::move(trans);
  followOffset = offset;
  followRange = range;
  moveMode = MOVE_MODE_FOLLOW;
}

void MapTileController::StartInertia(Vector3 velocityPos, int delta) {
  velocity = velocityPos;
  inertia = static_cast<float>(delta) * 0.001f;
  moveMode = MOVE_MODE_INERTIA;
}

void MapTileController::StopMove() {
  followTrans = nullptr;
  moveMode = MOVE_MODE_NONE;
}

void MapTileController::ResetAll() {
  StopMove();
  ResetCameraPos();
}

void MapTileController::SetMapBounds(Vector2 rangeX, Vector2 rangeY) {
  mMoveRangeX = rangeX;
  mMoveRangeY = rangeY;
}

float MapTileController::InBounds(int axis, float value) const {
  const Vector2 range = axis == 0 ? mMoveRangeX : mMoveRangeY;
  return Clamp(value, range.x, range.y);
}

void MapTileController::StepMove() {
  moveTime += Time::Delta();
  // A time of 0 goes straight to the target, as dividing by it would give infinity or NaN.
  cameraPos = totalMoveTime == 0 ? targetPos : Lerp(startPos, targetPos, moveTime / totalMoveTime);
  isPosDirty = true;
  if (totalMoveTime <= moveTime) StopMove();
}

void MapTileController::StepFollow() {
  if (!followTrans || !cameraTrans) return;
  const Vector3 point = followTrans->Position() + followOffset;
  for (int axis : {0, 1}) {
    float& current = cameraPos[axis];
    const float gap = current - point[axis];
    if (!(std::abs(gap) > followRange)) continue;
    // Aims at the near edge of the range, not at the point: with the camera at 10, the point at 12
    // and a range of 0.5, the goal is 11.5.
    const float goal = InBounds(axis, point[axis] + (gap > 0 ? followRange : -followRange));
    const bool snaps = std::abs(current - goal) < kSnapDistance && !Approximately(current, goal);
    // Each frame covers a share of what is left, which alone would only creep up on the goal; the
    // snap finishes it. With a delta of 0.02 and a smoothing of 3 the share is 6 percent, so 10
    // moves to 10.09 on the way to 11.5.
    current = snaps ? goal : Lerp(current, goal, Time::Delta() * followSmooth);
    isPosDirty = true;
  }
}

void MapTileController::StepInertia() {
  const float seconds = Time::UnscaledDelta();
  for (int axis : {0, 1}) {
    float& speed = velocity[axis];
    // The power makes the decay independent of the frame rate: an inertia of 0.05 leaves about 22
    // percent after half a second and 5 percent after two halves.
    speed *= std::pow(inertia, seconds);
    // Also catches the NaN that a negative inertia gives.
    if (!(std::abs(speed) >= kSlowestGlide)) speed = 0;
    const float next = InBounds(axis, cameraPos[axis] + speed * seconds);
    // At a bound the position stays and is not marked, but the speed still decays, so the glide
    // ends there too.
    if (std::exchange(cameraPos[axis], next) != next) isPosDirty = true;
  }
  if (velocity.x == 0 && velocity.y == 0) StopMove();
}

void MapTileController::OnUpdate() {
  switch (moveMode) {
    case MOVE_MODE_SET: StepMove(); break;
    case MOVE_MODE_FOLLOW: StepFollow(); break;
    case MOVE_MODE_INERTIA: StepInertia(); break;
    default: break;
  }
  XMapCamera::OnUpdate();
}

void MapTileController::Describe(Class<MapTileController, XMapCamera>& c) {
  c.Publish("XFrameWork.MapTileController");
  c.Field<&MapTileController::moveType>("moveType");
  c.Field<&MapTileController::followOffset>("followOffset");
  c.Field<&MapTileController::followTrans>("followTrans");
  c.Field<&MapTileController::followRange>("followRange");
  c.Field<&MapTileController::followSmooth>("followSmooth");
  c.Field<&MapTileController::mMoveRangeX>("mMoveRangeX");
  c.Field<&MapTileController::mMoveRangeY>("mMoveRangeY");
  c.Field<&MapTileController::inertia>("inertia");
  c.Field<&MapTileController::velocity>("velocity");
  c.Method<&MapTileController::StopMove>("StopMove");
  c.Method<&MapTileController::StartMoveToPos>("StartMoveToPos");
  c.Method<&MapTileController::StartFollow>("StartFollow");
  c.Method<&MapTileController::IsMoveMode>("IsMoveMode");
  c.Method<&MapTileController::StartInertia>("StartInertia");
  c.Method<&MapTileController::SetMapBounds>("SetMapBounds");
  c.Method<&MapTileController::ResetAll>("ResetAll");
}
ENGINE_CLASS(MapTileController);

}  // namespace XFrameWork
