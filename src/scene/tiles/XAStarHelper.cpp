/*
 * Tests a straight move against the edge of the tiled area of a diamond grid and shows where it
 * ends. OnStart collects the tiled cells into staticMap and colours the markers; after that,
 * setting isDirty makes the next OnUpdate run SmoothWalk once. The search walks the grid lines
 * between the two end cells, one family at a time, and takes the nearer crossing into an untiled
 * cell. The move is then cut short or slid along the wall, and a slide is checked for a second
 * wall.
 */
#include "scene/tiles/XAStarHelper.h"

#include "engine/base/Log.h"
#include "engine/base/ToText.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// A move that starts closer than this to a wall slides along it.
constexpr float kStopShort = 0.015f;
constexpr float kLineShort = 0.01f;
constexpr float kTinyEdge = 1e-5f;

// Where the line through p1 and p2 meets the one through q1 and q2; nothing when they are parallel.
std::optional<Vector2> Intersect(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
  // Each line is written as a*x + b*y = c and the pair is solved by Cramer's rule. The lines have
  // no ends here: (0, 0)-(2, 2) and (0, 2)-(2, 0) give det -8 and the point (1, 1).
  const float a1 = p2.y - p1.y, b1 = p1.x - p2.x, c1 = p1.x * p2.y - p1.y * p2.x;
  const float a2 = q2.y - q1.y, b2 = q1.x - q2.x, c2 = q1.x * q2.y - q1.y * q2.x;
  const float det = a1 * b2 - a2 * b1;
  if (det == 0) return std::nullopt;
  return Vector2((c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det);
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

}  // namespace

struct XAStarHelper::Crossing {
  XHitLine line;
  float distance2 = 0;
};

// The sum and difference of the point in cell units are the skewed coordinates. With cells 2 by 1,
// (2, 2) gives 2/2 + 2/1 = 3 and 2/1 - 2/2 = 1. Flooring, unlike truncation, keeps the cells on
// both sides of zero apart.
Vector3Int XAStarHelper::worldToDiamondGrid(float wx, float wy, float cw, float ch) {
  return {FloorToInt(wx / cw + wy / ch), FloorToInt(wy / ch - wx / cw), 0};
}

// The inverse for a cell's corner: with cells 2 by 1, cell (3, 1) gives (1 * 2, 0.5 * 4) = (2, 2).
// The sum and difference are taken in 64 bits because ints near the ends of their range would
// overflow.
Vector3 XAStarHelper::diamondGridToWorld(int gx, int gy, float cw, float ch) {
  const auto wide = [](int64_t v) { return static_cast<float>(v); };
  return {cw / 2 * wide(int64_t{gx} - gy), ch / 2 * wide(int64_t{gx} + gy), 0};
}

// A column without an entry counts as wholly untiled. A true result is what FirstWallCrossing
// treats as a wall.
bool XAStarHelper::IsWalk(int x, int y, const OrderedMap<int, std::vector<int>>& inMap) {
  const auto column = inMap.find(x);
  return column == inMap.end() || std::ranges::find(column->second, y) == column->second.end();
}

void XAStarHelper::InitMaps() {
  if (!map) return;
  if (const Handle<Grid> grid = map->LayoutGrid()) {
    cellX = grid->cellSize.x;
    cellY = grid->cellSize.y;
  }
  const BoundsInt bounds = map->CellBounds();
  // Works in 64 bits and orders the ends, so a negative size is accepted: position 5 and size -3
  // give 2 to 5. The filter below includes both ends.
  const auto range = [](int position, int size) {
    const int64_t a = position, b = a + size;
    const auto narrow = [](int64_t v) {
      return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return std::pair(narrow(std::min(a, b)), narrow(std::max(a, b)));
  };
  std::tie(minX, maxX) = range(bounds.position.x, bounds.size.x);
  std::tie(minY, maxY) = range(bounds.position.y, bounds.size.y);
  // The tiles of the range, in the order of a scan by x and then y, without visiting every empty cell of a
  // sparse map.
  std::vector<Vector3Int> tiled;
  for (const Tilemap::Cell& cell : map->cells) {
    const Vector3Int p = cell.position;
    if (p.z == 0 && p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY) tiled.push_back(p);
  }
  std::ranges::sort(tiled,
                    [](Vector3Int a, Vector3Int b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  for (const Vector3Int& p : tiled) staticMap[p.x].push_back(p.y);
}

void XAStarHelper::InitColors() {
  const std::pair<const Handle<Transform>*, Color> markers[] = {
      {&hitTrans, {1, 0.92156863f, 0.015686275f, 1}},
      {&endTrans, {0, 1, 0, 1}},
      {&moveTrans, {0, 0, 1, 1}},
      {&dotTrans, {0, 1, 1, 1}},
  };
  for (const auto& [marker, color] : markers) {
    if (!*marker) continue;
    const Handle<MeshRenderer> renderer = (*marker)->GetComponentInChildren<MeshRenderer>();
    if (!renderer) continue;
    if (const Handle<Material> material = renderer->GetMaterial()) material->SetMainColor(color);
  }
}

std::optional<XAStarHelper::Crossing> XAStarHelper::FirstWallCrossing(int family, Vector3Int from,
                                                                      Vector3Int to, Vector2 p1,
                                                                      Vector2 p2) const {
  const int step = to[family] > from[family] ? 1 : -1;
  const bool isIncreasing = step > 0;
  const Vector2 along = family == 0 ? Vector2(-cellX / 2, cellY / 2) : Vector2(cellX / 2, cellY / 2);
  // Wide, so that cells at the ends of the int range cannot overflow; the pass ends at the first line past
  // the tiles anyway, since every cell beyond them is open.
  int64_t line = int64_t{from[family]} + (isIncreasing ? 1 : 0);
  for (int64_t left = std::abs(int64_t{to[family]} - from[family]); left > 0; --left, line += step) {
    // INT32_MIN itself is left out because a downward move subtracts one from it below.
    if (line <= INT32_MIN || line > INT32_MAX) break;
    // Any point of the grid line serves for the intersection, so the other coordinate is simply
    // the start cell's.
    Vector3Int corner = from;
    corner[family] = static_cast<int>(line);
    const Vector2 k = Flat(diamondGridToWorld(corner.x, corner.y, cellX, cellY));
    const std::optional<Vector2> hit = Intersect(p1, p2, k, k + along);
    if (!hit) continue;
    // The crossing lies on the line, so its index gives that coordinate; flooring the point could round to
    // the cell before the line and let the move through the wall.
    Vector3Int cell = worldToDiamondGrid(hit->x, hit->y, cellX, cellY);
    cell[family] = static_cast<int>(line);
    Vector3Int beyond = cell;
    if (!isIncreasing) beyond[family] -= 1;
    if (!IsWalk(beyond.x, beyond.y, staticMap)) continue;
    const Vector2 end = k + along;
    return Crossing{{k.x, k.y, end.x, end.y, cell.x, cell.y, hit->x, hit->y}, SqrLength(*hit - p1)};
  }
  return std::nullopt;
}

XAStarHelper::HitLine XAStarHelper::findNearlyBlockPoint(Vector3 worldPos1, Vector3 worldPos2) const {
  const Vector3Int a = worldToDiamondGrid(worldPos1.x, worldPos1.y, cellX, cellY);
  const Vector3Int b = worldToDiamondGrid(worldPos2.x, worldPos2.y, cellX, cellY);
  if (a == b) return nullptr;
  const Vector2 p1 = Flat(worldPos1), p2 = Flat(worldPos2);
  const std::optional<Crossing> byX = a.x != b.x ? FirstWallCrossing(0, a, b, p1, p2) : std::nullopt;
  const std::optional<Crossing> byY = a.y != b.y ? FirstWallCrossing(1, a, b, p1, p2) : std::nullopt;
  // At equal distance the crossing of a line of constant y wins.
  const std::optional<Crossing>& nearer = byX && (!byY || byX->distance2 < byY->distance2) ? byX : byY;
  return nearer ? std::make_shared<XHitLine>(nearer->line) : nullptr;
}

int XAStarHelper::findSmoothWalkPoint(Vector3 worldPos1, Vector3 worldPos2, const XHitLine& hitLine,
                                      Vector3& newEndPoint) {
  newEndPoint = Vector3(0);
  const Vector2 hit(hitLine.hitX, hitLine.hitY);
  Vector2 edge = Vector2(hitLine.x1, hitLine.y1) - hit;
  if (std::abs(edge.x) <= kTinyEdge && std::abs(edge.y) <= kTinyEdge)
    edge = Vector2(hitLine.x2, hitLine.y2) - hit;

  const Vector2 back = Flat(worldPos1) - hit;
  const float distance = glm::length(back);
  // From (0, 0) with the crossing at (3, 0), the move ends at (2.985, 0).
  if (distance > kStopShort) {
    const Vector2 end = hit + back / distance * kStopShort;
    newEndPoint = {end.x, end.y, 0};
    return 0;
  }
  // Zero when the start is squarely in front of the crossing or exactly on it; newEndPoint then
  // stays at the origin.
  if (glm::dot(back, edge) == 0) return -1;

  // The slide is the way from the crossing to the target, projected onto the wall; the flip keeps
  // its length positive. For an edge (3, 4) and a target at (5, 0) from the crossing, it is 15 / 5
  // = 3 along (0.6, 0.8), a shift of (1.8, 2.4).
  float along = glm::dot(Flat(worldPos2) - hit, edge);
  if (along < 0) {
    edge = -edge;
    along = -along;
  }
  const float edgeLength = glm::length(edge);
  along /= edgeLength;
  edge = edgeLength > kTinyEdge ? edge / edgeLength : Vector2(0);
  const Vector2 dot = hit + along * edge;
  dotPos.x = dot.x;
  dotPos.y = dot.y;
  // Shifting the start rather than the crossing keeps the distance to the wall unchanged.
  const Vector2 end = Flat(worldPos1) + along * edge;
  newEndPoint = {end.x, end.y, 0};
  return 1;
}

Vector3 XAStarHelper::findNearlyLineWalkablePoint(Vector3 worldPos1, const XHitLine& hitLine) {
  const Vector2 toHit = Vector2(hitLine.hitX, hitLine.hitY) - Flat(worldPos1);
  const float distance = glm::length(toHit);
  // The early return covers a zero distance, which could not be divided by, and keeps the move
  // from going backwards.
  if (distance <= kLineShort) return worldPos1;
  const Vector2 end = Flat(worldPos1) + toHit * (distance - kLineShort) / distance;
  return {end.x, end.y, 0};
}

int XAStarHelper::SmoothNearlyWalkPos(Vector3 start, Vector3 end, Vector3& newEndPoint) {
  const HitLine hit = findNearlyBlockPoint(start, end);
  if (!hit) {
    newEndPoint = end;
    return 1;
  }
  hitPos = {hit->hitX, hit->hitY, 0};
  const int result = findSmoothWalkPoint(start, end, *hit, newEndPoint);
  // Stopping short also yields a usable end point, so callers see 1 for it and -1 only when there
  // is none.
  if (result != 1) return result == 0 ? 1 : -1;
  // The slide may run into another wall.
  if (const HitLine second = findNearlyBlockPoint(start, newEndPoint)) {
    hitPos = {second->hitX, second->hitY, 0};
    newEndPoint = findNearlyLineWalkablePoint(start, *second);
  }
  return 1;
}

void XAStarHelper::SmoothWalk() {
  if (!startTrans || !endTrans) return;
  Vector3 end(0);
  SmoothNearlyWalkPos(startTrans->Position(), endTrans->Position(), end);
  if (hitTrans) hitTrans->SetPosition(hitPos);
  if (moveTrans) moveTrans->SetPosition(end);
  if (dotTrans) dotTrans->SetPosition(dotPos);
}

void XAStarHelper::OnStart() {
  InitMaps();
  InitColors();
}

void XAStarHelper::OnUpdate() {
  // Both flags are one-shot requests. The exchange clears isHit even when the map or the marker is
  // missing, and the log shows the marker's cell from before this frame's SmoothWalk.
  if (std::exchange(isHit, false) && map && hitTrans)
    Log::Info(ToText(map->WorldToCell(hitTrans->Position())));
  if (isDirty) {
    SmoothWalk();
    isDirty = false;
  }
}

void XHitLine::Describe(Class<XHitLine>& c) {
  c.Publish("XFrameWork.XHitLine");
  c.Constructor<>();
  c.Field<&XHitLine::x1>("x1");
  c.Field<&XHitLine::y1>("y1");
  c.Field<&XHitLine::x2>("x2");
  c.Field<&XHitLine::y2>("y2");
  c.Field<&XHitLine::cx>("cx");
  c.Field<&XHitLine::cy>("cy");
  c.Field<&XHitLine::hitX>("hitX");
  c.Field<&XHitLine::hitY>("hitY");
}
ENGINE_CLASS(XHitLine);

void XAStarHelper::Describe(Class<XAStarHelper, Component>& c) {
  c.Publish("XFrameWork.XAStarHelper");
  c.Field<&XAStarHelper::startTrans>("startTrans");
  c.Field<&XAStarHelper::endTrans>("endTrans");
  c.Field<&XAStarHelper::moveTrans>("moveTrans");
  c.Field<&XAStarHelper::hitTrans>("hitTrans");
  c.Field<&XAStarHelper::dotTrans>("dotTrans");
  c.Field<&XAStarHelper::map>("map");
  c.Field<&XAStarHelper::staticMap>("staticMap");
  c.Field<&XAStarHelper::minX>("minX");
  c.Field<&XAStarHelper::maxX>("maxX");
  c.Field<&XAStarHelper::minY>("minY");
  c.Field<&XAStarHelper::maxY>("maxY");
  c.Field<&XAStarHelper::cellX>("cellX");
  c.Field<&XAStarHelper::cellY>("cellY");
  c.Field<&XAStarHelper::startPos>("startPos");
  c.Field<&XAStarHelper::endPos>("endPos");
  c.Field<&XAStarHelper::hitPos>("hitPos");
  c.Field<&XAStarHelper::dotPos>("dotPos");
  c.Field<&XAStarHelper::isDirty>("isDirty");
  c.Field<&XAStarHelper::isHit>("isHit");
}
ENGINE_CLASS(XAStarHelper);

}  // namespace XFrameWork
