/*
 * Tests rays against a turned box and keeps its world bounds between calls. A ray is first held
 * against those bounds, which are cheap to test, and then against the box in its own axes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/RayBox.h"
#include "engine/script/Class.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
  mSize = size;
  // Both marks must go: while the epoch still matches, WorldBounds returns at once and would not
  // notice the empty handle.
  mMeasuredWith = nullptr;
  mMeasuredEpoch = 0;
}

void BoxCollider::SetCenter(Vector3 center) {
  mCenter = center;
  mMeasuredWith = nullptr;
  mMeasuredEpoch = 0;
}

void BoxCollider::Measure() const {
  mMeasuredWith = GetTransform();
  mMeasuredVersion = mMeasuredWith->WorldVersion();
  mBounds = Bounds::FromSize(mCenter, mSize).Transformed(mMeasuredWith->LocalToWorld());
}

// The ray is turned into the box's axes, but not scaled, so that a box squashed to a plane is still hit.
std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray) {
  const Bounds bounds = WorldBounds();
  if (PassesWideOf(ray, bounds)) return std::nullopt;
  const Quaternion rotation = GetTransform()->Rotation();
  const Quaternion undo = glm::inverse(rotation);
  // Turning keeps lengths, so a distance found here also holds along the world ray.
  const Ray turned{undo * (ray.origin - bounds.center), undo * ray.direction};
  const auto entry = EnterBox(turned, Bounds::FromSize({}, mSize * GetTransform()->LossyScale()));
  if (!entry || entry->distance < 0) return std::nullopt;
  Vector3 normal;
  // The face that is hit looks against the ray: one that flies along -y in these axes gets the
  // normal +y.
  normal[entry->axis] = -Sign(turned.direction[entry->axis]);
  return RaycastHit{this, ray.PointAt(entry->distance), rotation * normal, entry->distance};
}

void BoxCollider::Describe(Class<BoxCollider, Collider>& c) {
  c.Publish("Engine.BoxCollider");
  c.Field<&BoxCollider::mSize>("size", Stored);
  c.Field<&BoxCollider::mCenter>("center", Stored);
  c.Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");
  c.Property<&BoxCollider::Center, &BoxCollider::SetCenter>("center");
}
ENGINE_CLASS(BoxCollider);

}  // namespace Engine
