/*
 * Draws debug shapes in the world and adds the drawing calls to XUtility for scripts. The UDraw
 * functions break their shapes into calls of Line that carry a duration, while the Gizmos
 * functions take a height offset instead. GizmosDrawRect joins the two: it lifts its corners and
 * hands them to UDrawRect. Nothing is kept between calls.
 */
#include "core/util/XUtility.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using DebugDraw::Line;

// In one direction of a grid.
constexpr int kMaxGridLines = 100'000;

void UDrawRay(Vector3 start, Vector3 dir, Color color, float duration) {
  // The ray is as long as `dir`, which is not normalized here.
  Line(start, start + dir, color, duration);
}

// The corners in the order of the outline.
void UDrawRect(Vector3 cornerA, Vector3 cornerB, Vector3 cornerC, Vector3 cornerD, Color color,
               float duration) {
  for (const auto& [from, to] :
       {std::pair(cornerA, cornerB), {cornerB, cornerC}, {cornerC, cornerD}, {cornerD, cornerA}})
    Line(from, to, color, duration);
}

void UDrawRectByPosHoldY(Vector3 vCenter, float rectRadius, Color color, float duration) {
  // Takes signs around the center and drops the height of `vCenter`: center (10, 5, 20) with
  // radius 2 spans x 8 to 12 and z 18 to 22, at y 0.
  const auto corner = [&](float x, float z) {
    return Vector3(vCenter.x + x * rectRadius, 0, vCenter.z + z * rectRadius);
  };
  UDrawRect(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), color, duration);
}

// None where the quotient is not a number that an integer can hold.
int CountGridLines(float length, float spacing) {
  const int gaps = ToInt(length / spacing);
  // A length of 10 at a spacing of 2.5 has 4 gaps and so 5 lines. Refusing equality too keeps gaps
  // + 1 within the limit.
  if (gaps >= kMaxGridLines)
    throw ArgumentError("gridRadius", Concat("it gives over ", kMaxGridLines, " lines"));
  return gaps + 1;
}

void UDrawGrid(float gridRadius, Vector3 leftTop, Vector3 leftBottom, Vector3 rightTop, Vector3 rightBottom,
               Color color, float duration) {
  // Both counts come before the first line, so a refused spacing leaves no half-drawn grid.
  const int columns = CountGridLines(rightTop.x - leftTop.x, gridRadius);
  const int rows = CountGridLines(leftTop.z - leftBottom.z, gridRadius);
  for (int i = 0; i < columns; ++i) {
    // Multiplying afresh for each line keeps rounding errors from adding up across the grid.
    const float x = leftTop.x + i * gridRadius;
    Line({x, 0, leftTop.z}, {x, 0, leftBottom.z}, color, duration);
  }
  for (int i = 0; i < rows; ++i) {
    const float z = leftBottom.z + i * gridRadius;
    Line({leftBottom.x, 0, z}, {rightBottom.x, 0, z}, color, duration);
  }
}

void GizmosDrawWireSphere(Vector3 center, float radius, Color color, float offsetY) {
  DebugDraw::WireSphere(center + kUp * offsetY, radius, color);
}

void GizmosDrawWireCube(Vector3 center, Vector3 size, Color color, float offsetY) {
  DebugDraw::WireBox(center + kUp * offsetY, size, color);
}

void GizmosDrawRect(Vector3 cornerA, Vector3 cornerB, Vector3 cornerC, Vector3 cornerD, Color color,
                    float offsetY) {
  const Vector3 lift = kUp * offsetY;
  // The Gizmos calls have no duration to pass on, hence the 0.
  UDrawRect(cornerA + lift, cornerB + lift, cornerC + lift, cornerD + lift, color, 0);
}

// For an editing tool with a scene view and an object tree, which no player has.
void IgnoreInPlayer(Rest<LuaValue>) {}

void DescribeDebugDrawing(Members<XUtility>& c) {
  c.Method<&UDrawRay>("UDrawRay", Defaults(0.f));
  c.Method<&Line>("UDrawLine", Defaults(0.f));
  c.Method<&UDrawRectByPosHoldY>("UDrawRectByPosHoldY", Defaults(0.f));
  c.Method<&UDrawRect>("UDrawRect", Defaults(0.f));
  c.Method<&UDrawGrid>("UDrawGrid", Defaults(0.f));
  c.Method<&GizmosDrawWireSphere>("GizmosDrawWireSphere", Defaults(0.f));
  c.Method<&GizmosDrawWireCube>("GizmosDrawWireCube", Defaults(0.f));
  c.Method<&GizmosDrawRect>("GizmosDrawRect", Defaults(0.f));
  c.Method<&IgnoreInPlayer>("GizmosDrawLabel");
  c.Method<&IgnoreInPlayer>("GizmosDrawGrid");
  c.Method<&IgnoreInPlayer>("HierarchySelect");
}

}  // namespace

ENGINE_EXTEND(XUtility, DescribeDebugDrawing);

}  // namespace XFrameWork
