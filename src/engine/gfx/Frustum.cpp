/*
 * Cuts six planes out of a view-projection matrix and rejects boxes wholly behind one of them.
 */
#include "engine/gfx/Frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& viewProjection) {
  const Matrix4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    // Inside, x, y and z lie within -w to w: i = 3 gives w - y >= 0, the top.
    const Vector4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    mPlanes[i] = plane / glm::length(Vector3(plane));
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Vector4& plane : mPlanes) {
    const Vector3 normal = plane;
    if (glm::dot(normal, box.center) + plane.w < -glm::dot(glm::abs(normal), box.extents)) return false;
  }
  return true;
}

}  // namespace Engine
