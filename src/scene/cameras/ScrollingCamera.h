#pragma once

#include "engine/gfx/Camera.h"

namespace XFrameWork {

// Moves the main camera across a map at an even speed, and wraps it back at the map's end.
class ScrollingCamera : public Engine::Component {
 public:
  static constexpr int MOVE_TYPE_HORIZONTAL = 0;
  static constexpr int MOVE_TYPE_VERTICAL = 1;

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<ScrollingCamera, Engine::Component>& c);

  // Speed, sizes and cameraPos are in pixels.
  int moveSpeed = 200;
  int mapWidth = 3840;
  int mapHeight = 1920;
  int designWidth = 1080;
  int designHeight = 1920;
  bool isAutoMove = false;
  float pixelPerUnit = 0.01f;
  Engine::Handle<Engine::Transform> cameraTrans;
  Engine::Handle<Engine::Camera> camera;
  Engine::Vector3 cameraPos;
  // The number of wraps so far.
  int resetTime = 0;
  int moveType = MOVE_TYPE_HORIZONTAL;
  // The screen, in world units.
  Engine::Vector2 resolution;

 protected:
  ScrollingCamera() = default;
};

// The kind that layers attach to.
class MapUnlimitedCamera final : public ScrollingCamera {};
// The kind that they pass over.
class MapDynamicCamera final : public ScrollingCamera {};

}  // namespace XFrameWork
