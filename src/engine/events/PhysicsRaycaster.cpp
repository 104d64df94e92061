/*
 * Turns a pointer's position into a ray through the camera and reports the colliders that it
 * meets. Raycast finds the ray, its length and the layers, then leaves the search to the virtual
 * Cast and fills in the fields that are the same for 2D and 3D. The 2D version overrides only
 * Cast.
 */
#include "engine/events/PhysicsRaycaster.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/script/Class.h"

namespace Engine {

Handle<Camera> PhysicsRaycaster::GetEventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
  const std::optional<Ray> ray = RayThrough(event.position);
  if (!ray) return;
  // Not null here, since RayThrough gives a ray only when there is a camera.
  const Camera& camera = *GetEventCamera();
  // The clip planes are measured along the camera's forward axis, and a slanted ray has further to
  // go: with 100 units between them and a ray at 60 degrees, 100 / 0.5 = 200.
  const float toFarPlane =
      (camera.farClip - camera.nearClip) / glm::dot(ray->direction, GetTransform()->Forward());
  for (RaycastResult& result : Cast(*ray, toFarPlane, eventMask & camera.cullingMask)) {
    result.raycaster = this;
    // Counts on from the results of earlier raycasters, and so settles ties in Sort by order of
    // arrival.
    result.index = static_cast<int>(results.size());
    result.screenPosition = event.position;
    results.push_back(std::move(result));
  }
}

std::vector<RaycastResult> PhysicsRaycaster::Cast(const Ray& ray, float maxDistance, LayerMask layers) const {
  std::vector<RaycastResult> results;
  for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, layers)) {
    results.push_back({.object = hit.GetSceneObject(),
                       .distance = hit.distance,
                       .worldPosition = hit.point,
                       .worldNormal = hit.normal});
  }
  return results;
}

std::vector<RaycastResult> Physics2DRaycaster::Cast(const Ray& ray, float maxDistance,
                                                    LayerMask layers) const {
  std::vector<RaycastResult> results;
  for (const Collider2D* collider : Collider2D::AllEnabled()) {
    if (!collider->IsInLayers(layers)) continue;
    // Where the ray crosses the collider's z plane: from z -10 to z 5 with a direction z of 0.5,
    // the distance is 30.
    const float distance = (collider->GetTransform()->Position().z - ray.origin.z) / ray.direction.z;
    // A ray parallel to the plane divides by zero. Written as a negated range, the test also
    // rejects the NaN of 0 / 0.
    if (!(distance >= 0 && distance <= maxDistance) || !collider->OverlapPoint(ray.PointAt(distance)))
      continue;
    const Handle<Renderer> renderer = collider->GetComponent<Renderer>();
    results.push_back({.object = collider->GetSceneObject(),
                       .sortingLayer = renderer ? renderer->GetSortingLayer() : 0,
                       .sortingOrder = renderer ? renderer->sortingOrder : 0,
                       .distance = distance,
                       .worldPosition = ray.PointAt(distance)});
  }
  return results;
}

void PhysicsRaycaster::Describe(Class<PhysicsRaycaster, Raycaster>& c) {
  c.Publish("Engine.PhysicsRaycaster");
  c.Field<&PhysicsRaycaster::eventMask>("eventMask");
}
ENGINE_CLASS(PhysicsRaycaster);

void Physics2DRaycaster::Describe(Class<Physics2DRaycaster, PhysicsRaycaster>& c) {
  c.Publish("Engine.Physics2DRaycaster");
}
ENGINE_CLASS(Physics2DRaycaster);

}  // namespace Engine
