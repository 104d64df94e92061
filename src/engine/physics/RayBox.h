#pragma once

#include <optional>

#include "engine/math/Geometry.h"

namespace Engine {

struct BoxEntry {
  // Negative for a ray that starts inside.
  float distance = -kInfinity;
  // Of the face through which it enters.
  int axis = 0;
};

// A quick way to rule out most boxes: the ray's line clears a generous sphere around the box.
inline bool PassesWideOf(const Ray& ray, const Bounds& box) {
  return SqrLength(glm::cross(box.center - ray.origin, ray.direction)) > 2 * SqrLength(box.extents);
}

// Faces and edges count as part of the box, and the sign of an extent does not matter. A ray without a
// direction, or with NaN in it, meets nothing.
inline std::optional<BoxEntry> EnterBox(const Ray& ray, const Bounds& box) {
  BoxEntry entry;
  float exit = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = box.center[axis] - ray.origin[axis];
    const float extent = std::abs(box.extents[axis]);
    const float speed = ray.direction[axis];
    if (speed == 0) {
      if (!(std::abs(offset) <= extent)) return std::nullopt;
      continue;
    }
    const float reach = std::copysign(extent, speed);
    const float near = (offset - reach) / speed;
    const float far = (offset + reach) / speed;
    if (near > entry.distance) entry = {near, axis};
    exit = std::min(exit, far);
    if (!(far >= 0) || entry.distance > exit) return std::nullopt;
  }
  if (!std::isfinite(entry.distance)) return std::nullopt;
  return entry;
}

}  // namespace Engine
