/*
 * Tests a ground point against the quadrilateral and writes it out as text. Holds lifts the point
 * to y = 0, with its second coordinate as z. Both texts derive centre and size from the corners'
 * extremes.
 */
#include "scene/spatial/GroundQuad.h"

#include "core/objects/ZeltoExtensions.h"
#include "engine/base/NumberFormat.h"

namespace XFrameWork {

using namespace Engine;

namespace {

std::string Pair(Vector2 v, std::string_view between) {
  return Concat("(", FormatFixed(v.x, 3), between, FormatFixed(v.y, 3), ")");
}

}  // namespace

bool GroundQuad::Holds(Vector2 point) const {
  return ZeltoExtensions::IsPositionOnAnyQuad({point.x, 0, point.y}, v0, v1, v2, v3);
}

std::string GroundQuad::LongText(int id) const {
  return Concat("Quadrilateral [ID: ", id, "]\n  Vertices: v0", Pair(v0, ", "), ", v1", Pair(v1, ", "),
                ", v2", Pair(v2, ", "), ", v3", Pair(v3, ", "), "\n  Bounds: Center",
                Pair((Min() + Max()) / 2.f, ", "), ", Size", Pair(Max() - Min(), " x "));
}

std::string GroundQuad::ShortText(int id, std::string_view extra) const {
  // Corners spanning (0, 0) to (2, 4) give centre (1, 2) and size (2, 4).
  return Concat("Quad[ID:", id, ", Center:", Pair((Min() + Max()) / 2.f, ","),
                ", Size:", Pair(Max() - Min(), "x"), extra, "]");
}

}  // namespace XFrameWork
