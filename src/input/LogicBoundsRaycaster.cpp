/*
 * Finds the touch boxes that lie under a pointer. Raycast makes one ray from the pointer's
 * position, takes the box of each registered agent that has a collider, and hands the boxes the
 * ray does not clearly miss to AddHit, which measures the entry and appends a result. Hits come
 * out in the order of the list, not by distance, after whatever the caller's vector already held.
 */
#include "input/LogicBoundsRaycaster.h"

#include "engine/gfx/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayBox.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// The centre is neither scaled nor rotated.
Bounds ScriptSteppedBox(const XTouchBoxData& agent, const BoxCollider& collider) {
  // At scale 2, a collider of size 1 gives a box of size 2, while its centre offset is added as it
  // stands.
  const Handle<Transform> transform = agent.GetTransform();
  return Bounds::FromSize(transform->Position() + collider.Center(),
                          transform->LossyScale() * collider.Size());
}

// Tries +x, -x, +y and so on, and the first face within 0.001 wins, so a point on an edge takes
// the earlier axis. With centre 2 and half-size 1 on x, a point at x = 3 gives +x. The extents are
// made positive because a negative scale would swap the sides.
Vector3 FaceNormal(const Bounds& box, Vector3 point) {
  Vector3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.f, -1.f}) {
      if (std::abs(point[axis] - box.center[axis] - side * std::abs(box.extents[axis])) >= 0.001f) continue;
      normal[axis] = side;
      return normal;
    }
  }
  return normal;
}

// Out of the loop over the boxes, which most pass wide of, so that the loop keeps what it needs in registers.
[[gnu::noinline]] void AddHit(LogicBoundsRaycaster& raycaster, const XTouchBoxData& agent, const Ray& ray,
                              const Bounds& box, const PointerEvent& eventData,
                              std::vector<RaycastResult>& results) {
  const std::optional<BoxEntry> entry = EnterBox(ray, box);
  if (!entry) return;
  // A negative entry distance, say -2, becomes 0, so that the point is the ray's start and not one
  // behind it.
  const float distance = std::max(entry->distance, 0.f);
  const Vector3 point = ray.PointAt(distance);
  results.push_back({.object = agent.GetSceneObject(),
                     .raycaster = &raycaster,
                     .distance = distance,
                     .index = static_cast<int>(results.size()),
                     .worldPosition = point,
                     .worldNormal = FaceNormal(box, point),
                     .screenPosition = eventData.position});
}

}  // namespace

// Shared by all instances, so creating another raycaster empties it for the existing ones too.
EnabledList<XTouchBoxData> LogicBoundsRaycaster::m_Agents;

void LogicBoundsRaycaster::Raycast(const PointerEvent& eventData,
                                   std::vector<RaycastResult>& resultAppendList) {
  const std::optional<Ray> ray = RayThrough(eventData.position);
  if (!ray) return;
  const bool isScriptStepped = Physics::simulationMode == Physics::SimulationMode::Script;
  for (const XTouchBoxData* agent : m_Agents.Members()) {
    const BoxCollider* const collider = agent->boxCollider.Get();
    if (!collider) continue;
    const Bounds box = isScriptStepped ? ScriptSteppedBox(*agent, *collider) : collider->WorldBounds();
    // This test only weeds out; EnterBox inside AddHit has the last word.
    if (!PassesWideOf(*ray, box)) AddHit(*this, *agent, *ray, box, eventData, resultAppendList);
  }
}

void LogicBoundsRaycaster::Describe(Class<LogicBoundsRaycaster, Raycaster>& c) {
  c.Publish("XFrameWork.LogicBoundsRaycaster");
  c.Field<&LogicBoundsRaycaster::EventCamera>("EventCamera");
}
ENGINE_CLASS(LogicBoundsRaycaster);

}  // namespace XFrameWork
