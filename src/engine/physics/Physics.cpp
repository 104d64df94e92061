/*
 * Answers ray queries by testing each enabled collider in turn, and publishes them to scripts with
 * the simulation mode. The single query takes the first entry of the sorted full one, so the two
 * agree about ties.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// The mode is static and would outlive the release phase. `{}` is the enumerator with value 0,
// FixedUpdate, which is also the initial value.
const FrameHook kForget(Phase::Release, [] { Physics::simulationMode = {}; });

}  // namespace

Physics::SimulationMode Physics::simulationMode = SimulationMode::FixedUpdate;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  // Unit length keeps the length of the caller's direction out of the distances compared with
  // maxDistance.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  std::vector<RaycastHit> hits;
  for (Collider* collider : Collider::AllEnabled()) {
    if (!collider->IsInLayers(layers)) continue;
    const std::optional<RaycastHit> hit = collider->Raycast(unit);
    if (hit && hit->distance <= maxDistance) hits.push_back(*hit);
  }
  // Stable, so equally distant hits stay in the order of AllEnabled.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

void Physics::Describe(Class<Physics>& c) {
  c.Publish("Engine.Physics");
  c.Constant("DefaultLayers", kDefaultLayers);
  c.Field<&simulationMode>("simulationMode");
  c.Method<&Raycast>("Raycast", Defaults(kInfinity, kDefaultLayers));
  c.Method<&RaycastAll>("RaycastAll", Defaults(kInfinity, kDefaultLayers));
}
ENGINE_CLASS(Physics);
ENGINE_ENUM(Physics::SimulationMode, "Engine.SimulationMode", FixedUpdate, Update, Script);

}  // namespace Engine
