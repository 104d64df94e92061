/*
 * Turns a row of world points into a chain of quads that meet at shared joints. Path gathers the
 * points from the subclass, and both the bounds and the drawing start from it. For each point
 * AddItems lays a left and a right corner, at the offset that SideAt finds from the segments on
 * either side.
 */
#include "engine/particles/RibbonRenderer.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

// How much longer than half the width a joint may get at a sharp bend.
constexpr float kMaxMitre = 2;

float LengthOf(std::span<const Vector3> path) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

// From a point to the left edge of a band that is 2 wide.
Vector3 SideAt(std::span<const Vector3> path, size_t index, Vector3 viewAxis) {
  const auto leftOf = [&](size_t from) {
    return Normalized(glm::cross(viewAxis, path[from + 1] - path[from]));
  };
  // At either end both sides come from the one segment there. The path needs two points, or size()
  // - 2 would wrap.
  const Vector3 before = leftOf(index > 0 ? index - 1 : 0), after = leftOf(std::min(index, path.size() - 2));
  const Vector3 side = Normalized(before + after);
  // Where the path turns straight back the two sides cancel out, and the side of the segment
  // before stands in.
  if (side == Vector3(0)) return before;
  // Lengthens the joint so that the band keeps its width through a bend: at a right angle the dot
  // is 0.707 and the side 1.41. Turns beyond 120 degrees meet the floor of 1/2 and stay at 2.
  return side / std::max({glm::dot(side, before), glm::dot(side, after), 1 / kMaxMitre});
}

}  // namespace

std::span<const Vector3> RibbonRenderer::Path() const {
  static std::vector<Vector3> points;
  points.clear();
  AppendPoints(points);
  points.erase(std::unique(points.begin(), points.end(), NearlyEqual<3>), points.end());
  return points;
}

Bounds RibbonRenderer::WorldBounds() const {
  const std::span<const Vector3> path = Path();
  if (path.empty()) return {GetTransform()->Position(), {}};
  Bounds bounds{path[0], {}};
  for (const Vector3& point : path) bounds.Encapsulate(point);
  bounds.extents += std::max(std::abs(startWidth), std::abs(endWidth)) / 2 * kMaxMitre;
  return bounds;
}

void RibbonRenderer::AddItems(DrawList& list, DrawItem item) {
  const std::span<const Vector3> path = Path();
  // One point has no direction, and its length of 0 would be a divisor below.
  if (path.size() < 2) return;
  const Vector3 viewAxis = FacingOf(list) * kForward;
  const float length = LengthOf(path);

  static std::vector<BatchVertex> corners;
  corners.clear();
  float covered = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (i > 0) covered += glm::distance(path[i - 1], path[i]);
    const float along = covered / length;
    const Vector3 side = SideAt(path, i, viewAxis) * (Lerp(startWidth, endWidth, along) / 2);
    const Color32 color(Lerp(startColor, endColor, along));
    const BatchVertex left{path[i] + side, color, {along, 1}}, right{path[i] - side, color, {along, 0}};
    // A joint closes one quad and opens the next.
    if (i > 0) corners.insert(corners.end(), {left, right});
    // The pair is reversed so that the four corners run round the quad's edge; 3 points give 8
    // corners.
    if (i + 1 < path.size()) corners.insert(corners.end(), {right, left});
  }
  list.AddQuads(item, corners);
}

void RibbonRenderer::Describe(Class<RibbonRenderer, EffectRenderer>& c) {
  c.Field<&RibbonRenderer::startWidth>("startWidth");
  c.Field<&RibbonRenderer::endWidth>("endWidth");
  c.Field<&RibbonRenderer::startColor>("startColor");
  c.Field<&RibbonRenderer::endColor>("endColor");
}
ENGINE_CLASS(RibbonRenderer);

}  // namespace Engine
