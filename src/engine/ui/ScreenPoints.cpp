/*
 * Converts screen points to positions on a rectangle by meeting its plane with a ray, and world
 * points back to the screen. IsInside builds on ToLocal, and that on ToWorld, so a ray that misses
 * the plane counts as outside.
 */
#include "engine/ui/ScreenPoints.h"

#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"

namespace Engine {

std::optional<Vector3> ScreenPoints::ToWorld(const Transform& rect, Vector2 screenPoint,
                                             const Handle<Camera>& camera) {
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0)};
  const Vector3 normal = rect.Forward();
  const float approach = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane would be divided by nearly zero below.
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  // The origin's distance from the plane along the normal, stretched by the ray's slant: 10 away
  // at an approach of 0.5 is 20 along the ray.
  const float distance = glm::dot(rect.Position() - ray.origin, normal) / approach;
  // What lies behind a camera is not hit. Without a camera the ray's origin has no such meaning,
  // so a negative distance is accepted.
  if (!std::isfinite(distance) || (camera && distance < 0)) return std::nullopt;
  return ray.PointAt(distance);
}

std::optional<Vector2> ScreenPoints::ToLocal(const Transform& rect, Vector2 screenPoint,
                                             const Handle<Camera>& camera) {
  const auto world = ToWorld(rect, screenPoint, camera);
  return world ? std::optional<Vector2>(rect.InverseTransformPoint(*world)) : std::nullopt;
}

bool ScreenPoints::IsInside(const RectTransform& rect, Vector2 screenPoint, const Handle<Camera>& camera) {
  // A rectangle that is scaled to nothing maps every point to its pivot.
  const Matrix4& matrix = rect.LocalToWorld();
  if (matrix[0] == Vector4(0) || matrix[1] == Vector4(0)) return false;
  const auto point = ToLocal(rect, screenPoint, camera);
  return point && rect.GetRect().Contains(*point);
}

Vector2 ScreenPoints::FromWorld(Vector3 worldPoint, const Handle<Camera>& camera) {
  return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

void ScreenPoints::Describe(Class<ScreenPoints>& c) {
  c.Publish("Engine.ScreenPoints");
  c.Method<&ScreenPoints::ToWorld>("ToWorld");
  c.Method<&ScreenPoints::ToLocal>("ToLocal");
  c.Method<&ScreenPoints::IsInside>("IsInside");
  c.Method<&ScreenPoints::FromWorld>("FromWorld");
}
ENGINE_CLASS(ScreenPoints);

}  // namespace Engine
