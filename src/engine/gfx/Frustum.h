#pragma once

#include <array>

#include "engine/math/Geometry.h"

namespace Engine {

// What a camera can see. Both tests may accept something that lies just outside a corner.
class Frustum {
 public:
  // One that holds everything.
  Frustum() = default;
  explicit Frustum(const Matrix4& viewProjection);

  bool Intersects(const Bounds& box) const;
  bool Intersects(Vector3 center, float radius) const {
    for (const Vector4& plane : mPlanes) {
      if (glm::dot(Vector3(plane), center) + plane.w < -radius) return false;
    }
    return true;
  }
  bool operator==(const Frustum&) const = default;

 private:
  // Unit normals that point inward, and distances.
  std::array<Vector4, 6> mPlanes;
};

}  // namespace Engine
