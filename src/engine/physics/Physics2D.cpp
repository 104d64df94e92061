/*
 * Finds the nearest 2D collider along a ray by intersecting the ray with the edges of each enabled
 * collider's outline. Raycast normalises the direction first, so DistanceTo's result is a length
 * and can be compared with maxDistance.
 */
#include "engine/physics/Physics2D.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Infinite when the ray misses.
float DistanceTo(const Collider2D& collider, Vector2 origin, Vector2 direction) {
  if (collider.OverlapPoint(origin)) return 0;
  const std::vector<Vector2> outline = collider.WorldOutline();
  float nearest = kInfinity;
  for (size_t i = 0; i < outline.size(); ++i) {
    // Solves origin + direction * distance = start + edge * along. From (0, 0) towards (1, 0), an
    // edge from (2, -1) to (2, 1) has slant 2, which gives distance 2 and along 0.5, a hit.
    const Vector2 toStart = outline[i] - origin;
    const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
    const float slant = Cross(direction, edge);
    // The ray is parallel to the edge, or has no direction; dividing would give infinity or NaN.
    if (slant == 0) continue;
    const float distance = Cross(toStart, edge) / slant;
    const float along = Cross(toStart, direction) / slant;
    if (distance >= 0 && along >= 0 && along <= 1) nearest = std::min(nearest, distance);
  }
  return nearest;
}

}  // namespace

Handle<SceneObject> RaycastHit2D::GetSceneObject() const {
  return collider ? collider->GetSceneObject() : nullptr;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                               LayerMask layers) {
  direction = Normalized(direction);
  std::optional<RaycastHit2D> nearest;
  std::pair<float, float> nearestRank;
  for (Collider2D* collider : Collider2D::AllEnabled()) {
    if (!collider->IsInLayers(layers)) continue;
    const float distance = DistanceTo(*collider, origin, direction);
    // The first test is needed because maxDistance may itself be infinite, and a miss would then
    // pass the second.
    if (distance == kInfinity || distance > maxDistance) continue;
    const std::pair rank(distance, collider->GetTransform()->Position().z);
    // Pairs compare by distance and then by z. On a full tie the collider found first stays.
    if (nearest && rank >= nearestRank) continue;
    nearest = {collider, origin + direction * distance, distance};
    nearestRank = rank;
  }
  return nearest;
}

void RaycastHit2D::Describe(Class<RaycastHit2D>& c) {
  c.Publish("Engine.RaycastHit2D");
  c.Field<&RaycastHit2D::collider>("collider", ReadOnly);
  c.Property<&RaycastHit2D::GetSceneObject>("sceneObject");
  c.Field<&RaycastHit2D::point>("point", ReadOnly);
  c.Field<&RaycastHit2D::distance>("distance", ReadOnly);
}
ENGINE_CLASS(RaycastHit2D);

void Physics2D::Describe(Class<Physics2D>& c) {
  c.Publish("Engine.Physics2D");
  c.Method<&Raycast>("Raycast", Defaults(kInfinity, Physics::kDefaultLayers));
}
ENGINE_CLASS(Physics2D);

}  // namespace Engine
