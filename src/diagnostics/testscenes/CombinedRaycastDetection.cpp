/*
 * Projects the mouse onto the ground plane on every update and probes the 3D and the 2D physics
 * world from that point. The two probes are independent, so one update can log both hits, and a
 * hit is logged again on each update while it lasts.
 */
#include "diagnostics/testscenes/CombinedRaycastDetection.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics2D.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

namespace {

// Where the ray meets the ground plane (normal up, through the origin); nothing when it runs along the plane
// or away from it.
std::optional<Vector3> HitGround(const Ray& ray) {
  // How fast the ray climbs; near zero, the division below would have no usable result.
  const float along = glm::dot(ray.direction, kUp);
  if (Approximately(along, 0)) return std::nullopt;
  // From height 10 straight down, this is -10 / -1 = 10.
  const float distance = -glm::dot(ray.origin, kUp) / along;
  // Written as a negation so that a NaN distance is refused as well.
  if (!(distance > 0)) return std::nullopt;
  return ray.PointAt(distance);
}

}  // namespace

void CombinedRaycastDetection::OnUpdate() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  const std::optional<Vector3> ground = HitGround(camera->ScreenPointToRay(Input::MousePosition()));
  if (!ground) return;
  if (const auto hit = Physics::Raycast({*ground, {0, -1, 0}}, rayDistance, collisionLayer3D))
    Log::Info(Concat("Hit 3D object: ", hit->GetSceneObject()->Name()));
  // The ground's z serves as the 2D y, and the zero direction tests the point itself.
  if (const auto hit = Physics2D::Raycast({ground->x, ground->z}, {0, 0}, rayDistance, collisionLayer2D))
    Log::Info(Concat("Hit 2D object: ", hit->GetSceneObject()->Name()));
}

void CombinedRaycastDetection::Describe(Class<CombinedRaycastDetection, Component>& c) {
  c.Field<&CombinedRaycastDetection::rayDistance>("rayDistance", Stored);
  c.Field<&CombinedRaycastDetection::collisionLayer2D>("collisionLayer2D", Stored);
  c.Field<&CombinedRaycastDetection::collisionLayer3D>("collisionLayer3D", Stored);
}
ENGINE_CLASS(CombinedRaycastDetection);

}  // namespace XApp
