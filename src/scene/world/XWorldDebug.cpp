/*
 * Outlines the last requested view area with debug lines. SetViewReq stores the request and
 * derives the half extents, which DrawGizmos reads on every update.
 */
#include "scene/world/XWorldDebug.h"

#include "engine/gfx/DebugDraw.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

// Radius 10 at (4, 2) gives the half extents 5 and 14.14. The area then runs from -1 to 9 in x and
// from about -11.3 to 17 in z.
void XWorldDebug::SetViewReq(float radius, int32_t x, int32_t z) {
  raidus = radius;
  posX = x;
  posZ = z;
  halfRadius = 0.5f * radius;
  halfZRadius = scaler * radius;
}

void XWorldDebug::DrawGizmos() const {
  const auto x = static_cast<float>(posX);
  const float z = static_cast<float>(posZ) * scaler;
  const Vector3 a(x - halfRadius, 0, z - halfZRadius);
  const Vector3 b(x + halfRadius, 0, z - halfZRadius);
  const Vector3 c(x + halfRadius, 0, z + halfZRadius);
  const Vector3 d(x - halfRadius, 0, z + halfZRadius);
  const std::array<std::pair<Vector3, Vector3>, 6> lines{{{a, b}, {b, c}, {c, d}, {d, a}, {a, c}, {b, d}}};
  for (const auto& [from, to] : lines) DebugDraw::Line(from, to, Color(0, 1, 0));
}

void XWorldDebug::Describe(Class<XWorldDebug, Component>& c) {
  c.Publish("XFrameWork.XWorldDebug");
  // Writing this field leaves the half extents as they were; only SetViewReq derives them.
  c.Field<&XWorldDebug::raidus>("raidus");
  c.Field<&XWorldDebug::posX>("posX");
  c.Field<&XWorldDebug::posZ>("posZ");
  c.Method<&XWorldDebug::SetViewReq>("SetViewReq");
}
ENGINE_CLASS(XWorldDebug);

}  // namespace XFrameWork
