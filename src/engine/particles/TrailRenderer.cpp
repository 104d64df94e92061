/*
 * Leaves points behind a moving object and drops them when their time is up. The object's own
 * position is added only when the path is built, so the ribbon reaches the object even between two
 * stored points.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {

void TrailRenderer::OnDisable() {
  RibbonRenderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time::PreciseNow();
  std::erase_if(mPoints, [&](const Point& point) { return now - point.leftAt > time; });

  const Vector3 here = GetTransform()->Position();
  if (!mPoints.empty() && glm::distance(here, mPoints.back().position) <= minPointDistance) return;
  if (PositionCount() == kPointLimit) mPoints.erase(mPoints.begin());
  mPoints.push_back({here, now});
}

void TrailRenderer::AppendPoints(std::vector<Vector3>& points) const {
  points.push_back(GetTransform()->Position());
  // Walked from the newest back, so that the start width and colour lie at the object and the end
  // ones at the tail.
  for (auto point = mPoints.rbegin(); point != mPoints.rend(); ++point) points.push_back(point->position);
}

void TrailRenderer::Describe(Class<TrailRenderer, RibbonRenderer>& c) {
  c.Publish("Engine.TrailRenderer");
  c.Field<&TrailRenderer::time>("time");
  c.Field<&TrailRenderer::minPointDistance>("minPointDistance");
  c.Property<&TrailRenderer::PositionCount>("positionCount");
  c.Method<&TrailRenderer::Clear>("Clear");
}
ENGINE_CLASS(TrailRenderer);

}  // namespace Engine
