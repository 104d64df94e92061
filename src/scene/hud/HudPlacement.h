#pragma once

#include "engine/gfx/Camera.h"
#include "engine/ui/ScreenPoints.h"

// The placement that the HUD components share: a scene point goes to the screen through the scene camera,
// and from there either into the world of the UI camera, at the same depth, or onto a UI rectangle.
namespace XFrameWork::HudPlacement {

inline Engine::Vector3 ToUIWorld(const Engine::Camera& uiCamera, const Engine::Camera& sceneCamera,
                                 Engine::Vector3 scenePoint) {
  return uiCamera.ScreenToWorldPoint(sceneCamera.WorldToScreenPoint(scenePoint));
}

// Nothing when the point's ray misses the rectangle's plane.
inline std::optional<Engine::Vector2> ToLocal(const Engine::Transform& rect, Engine::Vector3 screenPoint,
                                              const Engine::Handle<Engine::Camera>& uiCamera) {
  return Engine::ScreenPoints::ToLocal(rect, Engine::Vector2(screenPoint), uiCamera);
}

}  // namespace XFrameWork::HudPlacement
