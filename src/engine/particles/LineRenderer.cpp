/*
 * Keeps a row of points that scripts set, and hands them over in world space whenever the ribbon
 * code builds its path.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/base/Strings.h"
#include "engine/script/Class.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0 || count > kPointLimit)
    throw RangeError(Concat("a line has from 0 to ", kPointLimit, " points, not ", count));
  mPositions.resize(count, Vector3(0));
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
  // The shorter list sets how many are copied: a line of 3 points takes the first 3 of 5
  // positions.
  std::copy_n(positions.begin(), std::min(positions.size(), mPositions.size()), mPositions.begin());
}

void LineRenderer::AppendPoints(std::vector<Vector3>& points) const {
  // The matrix is read on each call, so a line in local space follows its object while its stored
  // points stay as they are.
  const Matrix4 space = worldSpace ? Matrix4(1) : GetTransform()->LocalToWorld();
  for (const Vector3& position : mPositions) points.push_back(MultiplyPoint(space, position));
}

void LineRenderer::Describe(Class<LineRenderer, RibbonRenderer>& c) {
  c.Publish("Engine.LineRenderer");
  c.Field<&LineRenderer::worldSpace>("worldSpace");
  c.Field<&LineRenderer::mPositions>("positions", Stored);
  c.Property<&LineRenderer::PositionCount, &LineRenderer::SetPositionCount>("positionCount");
  c.Method<&LineRenderer::GetPosition>("GetPosition");
  c.Method<&LineRenderer::SetPosition>("SetPosition");
  c.Method<&LineRenderer::SetPositions>("SetPositions");
}
ENGINE_CLASS(LineRenderer);

}  // namespace Engine
