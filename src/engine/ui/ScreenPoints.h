#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

// Between the screen and rectangles. Without a camera, as for an overlay canvas, world x and y are pixels.
class ScreenPoints {
 public:
  // Where the point's ray meets the plane of the rectangle; nothing when it does not.
  static std::optional<Vector3> ToWorld(const Transform& rect, Vector2 screenPoint,
                                        const Handle<Camera>& camera);
  static std::optional<Vector2> ToLocal(const Transform& rect, Vector2 screenPoint,
                                        const Handle<Camera>& camera);
  static bool IsInside(const RectTransform& rect, Vector2 screenPoint, const Handle<Camera>& camera);
  static Vector2 FromWorld(Vector3 worldPoint, const Handle<Camera>& camera);

  static void Describe(Class<ScreenPoints>& c);
};

}  // namespace Engine
