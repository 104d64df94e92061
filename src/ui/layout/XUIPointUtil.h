#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {
class Camera;
}

namespace XFrameWork {

// Turns points between the world, the screen and a canvas, for the scripts.
class XUIPointUtil {
 public:
  // The transform's world x and y, taken as a screen point, as a point of the canvas's rectangle; (0, 0)
  // when that cannot be computed.
  static Engine::Vector2 GetScreenPoint(Engine::Canvas& m_UICanvas, const Engine::Transform& trans);
  static Engine::Vector2 InverseScreenPoint(Engine::Canvas& canvas, Engine::Vector2 screenPoint,
                                            const Engine::Handle<Engine::Camera>& uiCamera);
  // The screen size and centre of the bounds of the object's 2D collider; (0, 0) without one.
  static Engine::Vector2 GetColliderSize(const Engine::Handle<Engine::Camera>& cam,
                                         const Engine::Transform& trans);
  static Engine::Vector2 GetColliderCenter(const Engine::Handle<Engine::Camera>& cam,
                                           const Engine::Transform& trans);

  static void Describe(Engine::Class<XUIPointUtil>& c);

  // What the last GetScreenPoint found.
  static inline Engine::Vector2 convertedPos;
};

}  // namespace XFrameWork
