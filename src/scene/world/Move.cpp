/*
 * Moves an object towards a point, one step a frame. Init measures the distance once, and OnUpdate
 * derives the speed from it.
 */
#include "scene/world/Move.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void Move::Init(Vector3 PointEnd, float Time) {
  pointEnd = RequireFinite(PointEnd, "PointEnd");
  time = Time;
  distance = glm::distance(GetTransform()->Position(), pointEnd);
  isActive = true;
}

// A distance of 10 in 2 seconds moves 0.1 in a frame of 0.02 seconds.
void Move::OnUpdate() {
  if (!isActive) return;
  const Vector3 position = GetTransform()->Position();
  // A time of 0 or less goes the whole way at once, rather than to NaN.
  const float step = time > 0 ? distance / time * Time::Delta() : kInfinity;
  const Vector3 next = MoveTowards(Vector3(position.x, position.y, 0), pointEnd, step);
  GetTransform()->SetPosition({next.x, next.y, next.y});
}

void Move::Describe(Class<Move, Component>& c) {
  c.Publish("XApp.Move");
  c.Field<&Move::pointEnd>("pointEnd");
  // A change on the way alters the speed, while the distance stays as Init measured it.
  c.Field<&Move::time>("time");
  c.Method<&Move::Init>("Init");
}
ENGINE_CLASS(Move);

}  // namespace XFrameWork
