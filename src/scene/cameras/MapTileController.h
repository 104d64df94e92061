#pragma once

#include "scene/cameras/XMapCamera.h"

namespace XFrameWork {

// Adds three motions to the map camera. They only change the requested position, so they show in the normal
// state.
class MapTileController final : public XMapCamera {
 public:
  static constexpr int MOVE_MODE_NONE = 0;
  static constexpr int MOVE_MODE_SET = 1;
  static constexpr int MOVE_MODE_FOLLOW = 2;
  static constexpr int MOVE_MODE_INERTIA = 3;

  // At an even pace, and regardless of the map's bounds.
  void StartMoveToPos(Engine::Vector3 pos, float time);
  void StartFollow(Engine::Handle<Engine::Transform> trans, Engine::Vector3 offset, float range);
  // `delta` is the inertia in thousandths.
  void StartInertia(Engine::Vector3 velocityPos, int delta);
  void StopMove();
  void ResetAll();
  bool IsMoveMode(int mode) const { return mode == moveMode; }
  void SetMapBounds(Engine::Vector2 rangeX, Engine::Vector2 rangeY);

  void OnUpdate() override;

  static void Describe(Engine::Class<MapTileController, XMapCamera>& c);

  // Only kept for the scripts.
  int moveType = 0;
  Engine::Vector3 followOffset{0, 0.7f, 0};
  Engine::Handle<Engine::Transform> followTrans;
  // How far the followed point may stray on each axis before the camera moves.
  float followRange = 0.5f;
  float followSmooth = 3;
  // Each is (minimum, maximum).
  Engine::Vector2 mMoveRangeX;
  Engine::Vector2 mMoveRangeY;
  // The share of the velocity that is left after a second.
  float inertia = 0.05f;
  Engine::Vector3 velocity;

 private:
  float InBounds(int axis, float value) const;
  void StepMove();
  void StepFollow();
  void StepInertia();

  int moveMode = MOVE_MODE_NONE;
  float moveTime = 0.1f;
  Engine::Vector3 startPos;
  Engine::Vector3 targetPos;
  float totalMoveTime = 0.1f;
};

}  // namespace XFrameWork
