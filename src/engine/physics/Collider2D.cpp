/*
 * Works out outlines in the world and tests points against them. Subclasses give local corners,
 * WorldOutline places them, and the bounds and the point test both build on its result. Outlines
 * are made anew on each call, so a moved object or a changed size shows at once.
 */
#include "engine/physics/Collider2D.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

EnabledList<Collider2D> gEnabled;

}  // namespace

std::span<Collider2D* const> Collider2D::AllEnabled() { return gEnabled.Members(); }
void Collider2D::OnEnable() { gEnabled.Join(this, mTicket); }
void Collider2D::OnDisable() { gEnabled.Leave(mTicket); }

std::vector<Vector2> Collider2D::WorldOutline() const {
  const Matrix4& toWorld = GetTransform()->LocalToWorld();
  std::vector<Vector2> outline = LocalOutline();
  // The offset is added before the matrix, so it turns and scales with the object. The result
  // loses its z.
  for (Vector2& corner : outline) corner = MultiplyPoint(toWorld, Vector3(corner + offset, 0));
  return outline;
}

Bounds Collider2D::WorldBounds() const {
  const Vector3 position = GetTransform()->Position();
  const std::vector<Vector2> outline = WorldOutline();
  if (outline.empty()) return {position, {}};
  Bounds bounds{Vector3(outline.front(), position.z), {}};
  for (Vector2 corner : outline) bounds.Encapsulate(Vector3(corner, position.z));
  return bounds;
}

bool Collider2D::OverlapPoint(Vector2 world) const {
  if (!IsActiveAndEnabled()) return false;
  const std::vector<Vector2> outline = WorldOutline();
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 from = outline[i];
    const Vector2 to = outline[(i + 1) % outline.size()];
    // Only edges with one end above the point's height and the other not above it count. This also
    // skips level edges, so the division below is never by 0.
    if ((from.y > world.y) == (to.y > world.y)) continue;
    // Each crossing to the right of the point flips the answer. The edge from (2, 0) to (4, 2) is
    // at x = 3 for a height of 1, so it counts for a point at x = 2 but not for one at 3.5.
    inside ^= world.x < from.x + (to.x - from.x) * (world.y - from.y) / (to.y - from.y);
  }
  return inside;
}

std::vector<Vector2> BoxCollider2D::LocalOutline() const {
  const Vector2 half = size * 0.5f;
  return {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

void Collider2D::Describe(Class<Collider2D, Component>& c) {
  c.Publish("Engine.Collider2D");
  c.Field<&Collider2D::isTrigger>("isTrigger");
  c.Field<&Collider2D::offset>("offset");
  c.Property<&Collider2D::WorldBounds>("bounds");
  c.Method<&Collider2D::OverlapPoint>("OverlapPoint");
}
ENGINE_CLASS(Collider2D);

void BoxCollider2D::Describe(Class<BoxCollider2D, Collider2D>& c) {
  c.Publish("Engine.BoxCollider2D");
  c.Field<&BoxCollider2D::size>("size");
}
ENGINE_CLASS(BoxCollider2D);

void PolygonCollider2D::Describe(Class<PolygonCollider2D, Collider2D>& c) {
  c.Publish("Engine.PolygonCollider2D");
  c.Field<&PolygonCollider2D::points>("points");
}
ENGINE_CLASS(PolygonCollider2D);

}  // namespace Engine
