/*
 * Tests whether a point lies in or on shapes on the ground. Height plays no part, since OnGround
 * keeps only x and z. The public In and On methods form pairs that share a helper and differ in
 * the Boundary they pass, while the polygon pair reads the sign of PositionPolygonRelation. No
 * state is kept between calls, and DescribeGround publishes the tests to scripts.
 */
#include <algorithm>

#include "core/objects/ZeltoExtensions.h"
#include "engine/script/Class.h"

using namespace Engine;

namespace {

enum class Boundary { Excluded, Included };

Vector2 OnGround(Vector3 point) { return {point.x, point.z}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
bool Between(float value, float a, float b) {
  return (a <= value && value <= b) || (b <= value && value <= a);
}

bool Within(float value, float limit, Boundary boundary) {
  return boundary == Boundary::Included ? value <= limit : value < limit;
}

// Where a point lies in relation to the edge from `a` to `b`.
struct EdgeTest {
  // The sign of the cross product gives the side. For the edge (0,0) to (2,0), the point (1,1)
  // gives 2 * 1 - 0 * 1 = 2, so `side` is 1. The point (3,0) gives 0 but lies past the end, so it
  // is not on the edge.
  EdgeTest(Vector2 point, Vector2 a, Vector2 b) {
    const float value = Cross(b - a, point - a);
    side = (value > 0) - (value < 0);
    isOnEdge = value == 0 && Between(point.x, a.x, b.x) && Between(point.y, a.y, b.y);
  }

  // 1 to the left, -1 to the right, and 0 on the endless line through the edge.
  int side;
  bool isOnEdge;
};

// The corners must go around the shape in order, but may do so in either direction: the point has
// to keep to one side of the edges, whichever that is.
bool InConvex(Vector3 position, std::initializer_list<Vector2> corners, Boundary boundary) {
  int commonSide = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const EdgeTest edge(OnGround(position), corners.begin()[i], corners.begin()[(i + 1) % corners.size()]);
    if (edge.side == 0 && boundary == Boundary::Excluded) return false;
    if (edge.isOnEdge) return true;
    if (edge.side * commonSide < 0) return false;
    if (edge.side != 0) commonSide = edge.side;
  }
  // Still 0 when no edge gave a side, as when all corners coincide; the point then counts as
  // outside.
  return commonSide != 0;
}

bool InAnyQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3, Boundary boundary) {
  const Vector2 point = OnGround(position);
  // The diagonal counts as its right side, and so belongs to one of the two triangles.
  const int diagonalSide = EdgeTest(point, v2, v0).side > 0 ? 1 : -1;
  for (const Vector2& apex : {v1, v3}) {
    const EdgeTest out(point, v0, apex), back(point, apex, v2);
    if (out.isOnEdge || back.isOnEdge) return boundary == Boundary::Included;
    // A point is in a triangle when its two outer edges see it on the same side as the diagonal
    // does. In the square (0,0), (0,2), (2,2), (2,0), the point (1,1) is on the diagonal, so
    // `diagonalSide` is -1; both edges at v1 give -1 too, and the result is true.
    if (out.side == diagonalSide && back.side == diagonalSide) return true;
  }
  return false;
}

bool InSector(Vector3 position, Vector3 center, Vector3 forward, float radius, float angle,
              Boundary boundary) {
  const Vector2 offset = OnGround(position - center);
  const float sqrDistance = SqrLength(offset);
  if (!Within(sqrDistance, radius * radius, boundary)) return false;
  // The centre has no direction, and the division by its distance would fail, so it is settled
  // before the angle.
  if (sqrDistance == 0) return boundary == Boundary::Included;
  const float cosine = glm::dot(Normalized(offset / std::sqrt(sqrDistance)), Normalized(OnGround(forward)));
  // Rounding can push the cosine just past 1, where acos has no value, hence the clamp. `angle` is
  // the whole opening in degrees: 90 admits up to 45 on either side of `forward`.
  return Within(std::acos(Clamp(cosine, -1, 1)) * 57.29578f, angle * 0.5f, boundary);
}

bool InStrip(Vector3 position, Vector3 start, Vector3 forward, float length, float halfWidth,
             Boundary boundary) {
  const Vector2 offset = OnGround(position - start), direction = Normalized(OnGround(forward));
  // As `direction` has length 1, the dot product is the distance forward and the cross product the
  // distance sideways. From (0,0) towards (0,1), the point (0.5,3) gives 3 and 0.5, which is
  // inside for length 4 and half width 1.
  const float along = glm::dot(offset, direction);
  return Within(0, along, boundary) && Within(along, length, boundary) &&
         Within(std::abs(Cross(offset, direction)), halfWidth, boundary);
}

bool InCapsule(Vector3 position, Vector3 start, Vector3 forward, float radius, float length,
               Boundary boundary) {
  // The caps are full discs around both ends of the middle line. They also cover the end lines
  // that Excluded leaves out of the strip, so no gap opens at the joints.
  const auto inCap = [&](Vector2 center) {
    return Within(SqrLength(OnGround(position) - center), radius * radius, boundary);
  };
  return inCap(OnGround(start)) || inCap(OnGround(start) + Normalized(OnGround(forward)) * length) ||
         InStrip(position, start, forward, length, radius, boundary);
}

}  // namespace

// Gives 1 inside, 0 on the outline and -1 outside, by counting the edges that a ray towards
// greater x crosses: an odd count means inside. The size check also keeps back() from an empty
// list.
int ZeltoExtensions::PositionPolygonRelation(Vector3 position, const Polygon& polygon) {
  if (polygon.size() < 3) return -1;
  const Vector2 point = OnGround(position);
  bool inside = false;
  for (Vector2 a = polygon.back(); const Vector2& b : polygon) {
    // The lowest corner is the left-out end of both its edges, so the crossing step below would
    // miss it.
    if (point == a || point == b) return 0;
    if (point.y == a.y && point.y == b.y && Between(point.x, a.x, b.x)) return 0;
    // An edge leaves out its lower end, so that a vertex at the point's height is crossed only once.
    if (Between(point.y, a.y, b.y) && point.y != std::min(a.y, b.y)) {
      const float cross = Cross(a - point, b - point);
      if (cross == 0) return 0;
      // Flips for a crossing on the side of greater x. For the point (1,1), the edge (2,0) to
      // (2,2) rises with a cross product of 2 and flips; (0,2) to (0,0) falls with 2 and does not.
      inside ^= (a.y < b.y) == (cross > 0);
    }
    a = b;
  }
  return inside ? 1 : -1;
}

bool ZeltoExtensions::IsPositionInPolygon(Vector3 position, const Polygon& polygon) {
  return PositionPolygonRelation(position, polygon) > 0;
}

bool ZeltoExtensions::IsPositionOnPolygon(Vector3 position, const Polygon& polygon) {
  return PositionPolygonRelation(position, polygon) >= 0;
}

bool ZeltoExtensions::IsPositionInAnyQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3) {
  return InAnyQuad(position, v0, v1, v2, v3, Boundary::Excluded);
}

bool ZeltoExtensions::IsPositionOnAnyQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3) {
  return InAnyQuad(position, v0, v1, v2, v3, Boundary::Included);
}

bool ZeltoExtensions::IsPositionInConvexQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2,
                                             Vector2 v3) {
  return InConvex(position, {v0, v1, v2, v3}, Boundary::Excluded);
}

bool ZeltoExtensions::IsPositionOnConvexQuad(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2,
                                             Vector2 v3) {
  return InConvex(position, {v0, v1, v2, v3}, Boundary::Included);
}

bool ZeltoExtensions::IsPositionInTriangle(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2) {
  return InConvex(position, {v0, v1, v2}, Boundary::Excluded);
}

bool ZeltoExtensions::IsPositionOnTriangle(Vector3 position, Vector2 v0, Vector2 v1, Vector2 v2) {
  return InConvex(position, {v0, v1, v2}, Boundary::Included);
}

bool ZeltoExtensions::IsPositionInSector(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                         float angle) {
  return InSector(position, center, forward, radius, angle, Boundary::Excluded);
}

bool ZeltoExtensions::IsPositionOnSector(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                         float angle) {
  return InSector(position, center, forward, radius, angle, Boundary::Included);
}

// `center` is the middle of the near side, not of the rectangle, because InStrip measures `length`
// forward from it.
bool ZeltoExtensions::IsPositionInRectangle(Vector3 position, Vector3 center, Vector3 forward, float length,
                                            float width) {
  return InStrip(position, center, forward, length, width * 0.5f, Boundary::Excluded);
}

bool ZeltoExtensions::IsPositionOnRectangle(Vector3 position, Vector3 center, Vector3 forward, float length,
                                            float width) {
  return InStrip(position, center, forward, length, width * 0.5f, Boundary::Included);
}

bool ZeltoExtensions::IsPositionInCapsule(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                          float length) {
  return InCapsule(position, center, forward, radius, length, Boundary::Excluded);
}

bool ZeltoExtensions::IsPositionOnCapsule(Vector3 position, Vector3 center, Vector3 forward, float radius,
                                          float length) {
  return InCapsule(position, center, forward, radius, length, Boundary::Included);
}

namespace {

// Publishes a test for a point, and for a transform's world position.
template <auto Test, class... Shape>
void DescribeTest(Members<ZeltoExtensions>& c, std::string_view name, bool (*)(Vector3, Shape...)) {
  // The unnamed function pointer serves only to deduce `Shape`, so that the extension takes the
  // same arguments after its transform.
  c.Method<Test>(name);
  c.Extension<[](const Transform& transform, Shape... shape) {
    return Test(transform.Position(), shape...);
  }>(name);
}

void DescribeGround(Members<ZeltoExtensions>& c) {
  c.Method<&ZeltoExtensions::PositionPolygonRelation>("PositionPolygonRelation");
#define GROUND_TEST(name) DescribeTest<&ZeltoExtensions::name>(c, #name, &ZeltoExtensions::name)
  GROUND_TEST(IsPositionInPolygon);
  GROUND_TEST(IsPositionOnPolygon);
  GROUND_TEST(IsPositionInAnyQuad);
  GROUND_TEST(IsPositionOnAnyQuad);
  GROUND_TEST(IsPositionInConvexQuad);
  GROUND_TEST(IsPositionOnConvexQuad);
  GROUND_TEST(IsPositionInTriangle);
  GROUND_TEST(IsPositionOnTriangle);
  GROUND_TEST(IsPositionInSector);
  GROUND_TEST(IsPositionOnSector);
  GROUND_TEST(IsPositionInRectangle);
  GROUND_TEST(IsPositionOnRectangle);
  GROUND_TEST(IsPositionInCapsule);
  GROUND_TEST(IsPositionOnCapsule);
#undef GROUND_TEST
}

}  // namespace

ENGINE_EXTEND(ZeltoExtensions, DescribeGround);
