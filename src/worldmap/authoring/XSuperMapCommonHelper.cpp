/*
 * Stateless helpers for the map authoring components: tile-grid arithmetic, tests and turns on the
 * ground plane, lookup of the scene's map root, and conversion between enum members and their
 * names. The grid functions number the cells of a square row by row and refuse squares above a
 * common limit before looping. The map lookups form a chain in which GetMapGridData and
 * GetGridSize go through GetMapTile, and that through GetMapRoot; nothing is cached, so each call
 * searches again. The header's enum templates pass the reflected member list to the three private
 * functions near the end.
 */
#include "worldmap/authoring/XSuperMapCommonHelper.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "worldmap/authoring/XSuperMapEditorTile.h"

namespace XFrameWork::Authoring {
namespace {

// Beyond this a tile square is a mistake of the caller, not a request.
constexpr int64_t kMostTiles = int64_t{1} << 24;

// The bit of an index: the platform masks a shift count to its low five bits.
uint32_t BitOf(int64_t index) { return uint32_t{1} << (index & 31); }

// The cross product of edge e-f with e-p on x and z; y is ignored. Its sign tells the side of the
// line and 0 means on it. With e (0, 0), f (1, 0) and p (0, 1) as (x, z), it gives 0 * 0 - 1 * 1 =
// -1.
float EdgeSide(Vector3 e, Vector3 f, Vector3 p) {
  return (f.z - e.z) * (p.x - e.x) - (f.x - e.x) * (p.z - e.z);
}

}  // namespace

ByteArray XSuperMapCommonHelper::IntArrayToByteArray(std::span<const int32_t> array) {
  ByteArray bytes = NewArray<uint8_t>();
  // Values outside a byte wrap instead of failing: 300 becomes 44 and -1 becomes 255.
  for (int32_t value : array) bytes->push_back(static_cast<uint8_t>(value & 0xff));
  return bytes;
}

ByteArray XSuperMapCommonHelper::GetLods(const std::vector<bool>& flags) {
  // An index is stored in one byte, so the limit keeps the cast below from wrapping.
  if (flags.size() > 255) throw Engine::ArgumentError("flags", "holds more than 255 levels of detail");
  ByteArray lods = NewArray<uint8_t>();
  for (size_t i = 0; i < flags.size(); ++i) {
    // Flags {true, false, true} give {0, 2}.
    if (flags[i]) lods->push_back(static_cast<uint8_t>(i));
  }
  return lods;
}

Vector2Int XSuperMapCommonHelper::GetChunkSize(const XFrameWork::XSuperMapChunkData* data) {
  if (!data) return {0, 0};
  // A null record counts as an empty chunk, but a record lacking either corner is an error.
  if (!data->startPos || !data->endPos) throw Engine::ArgumentError("data", "has no start or end tile");
  // Both corners belong to the chunk, hence the + 1: from (3, 4) to (5, 4) is 3 columns and 1 row.
  return {data->endPos->x - data->startPos->x + 1, data->endPos->y - data->startPos->y + 1};
}

std::vector<int32_t> XSuperMapCommonHelper::GetMarkedList(int32_t value, int32_t size) {
  std::vector<int32_t> marked;
  // The product is taken in 64 bits so that a large size reaches the limit test without
  // overflowing. A size of 4096 is just allowed, 4097 throws, and zero or less gives an empty
  // list.
  const int64_t count = size > 0 ? int64_t{size} * size : 0;
  if (count > kMostTiles)
    throw Engine::ArgumentError(
        "size", Engine::Concat(size, " is too large: size * size must be at most ", kMostTiles));
  for (int64_t i = 0; i < count; ++i) {
    // The pattern repeats every 32 indexes: value 5 with size 2 gives {0, 2}, with size 6 it gives
    // {0, 2, 32, 34}.
    if (static_cast<uint32_t>(value) & BitOf(i)) marked.push_back(static_cast<int32_t>(i));
  }
  return marked;
}

int32_t XSuperMapCommonHelper::GetUniqueNumber(std::span<const int32_t> markedList) {
  uint32_t bits = 0;
  // Duplicates change nothing, since bits are joined by OR. {0, 2} gives 5, and GetMarkedList
  // turns that back into the same list as long as the indexes are below 32; 32 itself shares the
  // bit of 0. Index 31 makes the result negative.
  for (int32_t m : markedList) bits |= BitOf(m);
  return static_cast<int32_t>(bits);
}

std::vector<int32_t> XSuperMapCommonHelper::GetInCircleList(Vector2 startPos, int32_t sliceSize,
                                                            float gridSize, float radius, Vector2 center) {
  std::vector<int32_t> cells;
  const int64_t count = sliceSize > 0 ? int64_t{sliceSize} * sliceSize : 0;
  if (count > kMostTiles)
    throw Engine::ArgumentError(
        "sliceSize",
        Engine::Concat(sliceSize, " is too large: sliceSize * sliceSize must be at most ", kMostTiles));
  for (int32_t i = 0; i < count; ++i) {
    // With sliceSize 4, index 6 is column 2, row 1. A sliceSize of zero leaves count at 0, so the
    // division is never reached.
    const int32_t column = i % sliceSize, row = i / sliceSize;
    // Half a cell is added to reach the centre: that same cell, with startPos (0, 0) and gridSize
    // 2, has its centre at (5, 3).
    const Vector2 cell(startPos.x + column * gridSize + gridSize / 2,
                       startPos.y + row * gridSize + gridSize / 2);
    if (IsPointInsideCircle(cell, center, radius)) cells.push_back(i);
  }
  return cells;
}

std::vector<XSuperMapTilePos> XSuperMapCommonHelper::GetInCircleTileList(Vector2 pos, float radius,
                                                                         float gradSize) {
  const auto tileOf = [&](float at) {
    // Rounding up means tile n spans from just above (n - 1) * gradSize to n * gradSize. For pos.x
    // 5, radius 2 and gradSize 2, the columns run from ceil(1.5) = 2 to ceil(3.5) = 4.
    const double tile = std::ceil(static_cast<double>(at) / gradSize);
    // Written as a negated test so that NaN, which fails every comparison, throws too. The bound
    // also keeps the cast within int32_t.
    if (!(std::abs(tile) < 1e9)) throw Engine::ArgumentError("gradSize", "gives no finite tile");
    return static_cast<int32_t>(tile);
  };
  const int32_t firstColumn = tileOf(pos.x - radius), lastColumn = tileOf(pos.x + radius);
  const int32_t firstRow = tileOf(pos.y - radius), lastRow = tileOf(pos.y + radius);
  // A negative radius puts the last tile before the first. Without the clamp, two negative counts
  // would multiply to a positive one and could trip the limit.
  const int64_t columns = std::max<int64_t>(0, int64_t{lastColumn} - firstColumn + 1);
  const int64_t rows = std::max<int64_t>(0, int64_t{lastRow} - firstRow + 1);
  if (columns * rows > kMostTiles)
    throw Engine::ArgumentError(
        "radius", Engine::Concat(radius, " covers ", columns * rows, " tiles, more than ", kMostTiles));
  std::vector<XSuperMapTilePos> tiles;
  for (int32_t column = firstColumn; column <= lastColumn; ++column) {
    for (int32_t row = firstRow; row <= lastRow; ++row) tiles.emplace_back(column, row);
  }
  return tiles;
}

bool XSuperMapCommonHelper::IsPointInsideCircle(Vector2 point, Vector2 center, float radius) {
  const Vector2 offset = point - center;
  // Comparing squares avoids a root. A point on the rim is inside, and the sign of the radius has
  // no effect.
  return offset.x * offset.x + offset.y * offset.y <= radius * radius;
}

bool XSuperMapCommonHelper::IsPointInRectangle(Vector2 start, float width, float height, Vector2 point) {
  return IsPointInRectangle(start.x, start.y, width, height, point.x, point.y);
}

bool XSuperMapCommonHelper::IsPointInRectangle(float startx, float starty, float width, float height, float x,
                                               float y) {
  // The other two overloads end here. A negative width or height matches no point.
  return startx <= x && x <= startx + width && starty <= y && y <= starty + height;
}

bool XSuperMapCommonHelper::IsPointInRectangle(Vector2 start, Vector2 range, float x, float y) {
  return IsPointInRectangle(start.x, start.y, range.x, range.y, x, y);
}

bool XSuperMapCommonHelper::IsPointInParallelogram(std::span<const Vector3> points, Vector3 p) {
  if (points.size() < 4) throw Engine::ArgumentError("points", "has fewer than four corners");
  // Only the first four entries are used; further ones are ignored.
  return IsPointInParallelogram(points[0], points[1], points[2], points[3], p);
}

bool XSuperMapCommonHelper::IsPointInParallelogram(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 P) {
  // The edges form the closed loop A-B-C-D-A, so the corners must come in order around the shape.
  // Either winding works, because the sides need only share one strict sign.
  const float sides[] = {EdgeSide(A, B, P), EdgeSide(B, C, P), EdgeSide(C, D, P), EdgeSide(D, A, P)};
  return std::ranges::all_of(sides, [](float s) { return s < 0; }) ||
         std::ranges::all_of(sides, [](float s) { return s > 0; });
}

Vector3 XSuperMapCommonHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
  // The point is moved so that the pivot is the origin, turned, then moved back.
  return rotation * (point - pivot) + pivot;
}

std::vector<Vector3> XSuperMapCommonHelper::GetParalleVertiecs(Vector2 pos, Vector2 size, float angleInDegree,
                                                               float angleInScene) {
  const float radians = angleInDegree * 0.017453292f;
  const float c = std::cos(radians), s = std::sin(radians);
  const Vector3 v0(pos.x, 0, pos.y);
  const Quaternion turn = Engine::FromEuler({0, angleInScene, 0});
  const auto turned = [&](float x, float z) { return RotatePointAroundPivot({x, 0, z}, v0, turn); };
  // The corners go around the shape, the order IsPointInParallelogram needs. For pos (0, 0), size
  // (2, 3), 90 degrees and no scene angle they are about (0, 0), (0, 2), (3, 2) and (3, 0) in (x,
  // z). The first is the pivot, so it needs no turn.
  return {v0, turned(pos.x + size.x * c, pos.y + size.x * s),
          turned(pos.x + size.x * c + size.y, pos.y + size.x * s), turned(pos.x + size.y, pos.y)};
}

Handle<Engine::SceneObject> XSuperMapCommonHelper::GetMapRoot() {
  return Engine::SceneObject::Find("MapRoot");
}

Handle<XSuperMapEditorTile> XSuperMapCommonHelper::GetMapTile() {
  const Handle<Engine::SceneObject> root = GetMapRoot();
  return root ? root->GetComponent<XSuperMapEditorTile>() : nullptr;
}

std::shared_ptr<MapGridData> XSuperMapCommonHelper::GetMapGridData() {
  const Handle<XSuperMapEditorTile> tile = GetMapTile();
  return tile ? tile->GetMapGridData() : nullptr;
}

int32_t XSuperMapCommonHelper::GetChunkID(std::string_view chunkname) {
  // Reverses GetChunkName: "Chunk_12" gives 12. A bare "12" is accepted as well, since the prefix
  // is removed but not required.
  return Engine::TryParseNumber<int32_t>(Engine::ReplaceAll(chunkname, "Chunk_", "")).value_or(-1);
}

float XSuperMapCommonHelper::GetGridSize() {
  const Handle<XSuperMapEditorTile> tile = GetMapTile();
  return tile ? tile->GetGridSizeWidth() : 1;
}

std::vector<std::string> XSuperMapCommonHelper::EnumNames(const Engine::EnumInfo& info, bool isNone) {
  std::vector<Engine::EnumInfo::Entry> entries = info.entries;
  // Sorting a copy leaves the shared info untouched, and equal values keep their listed order.
  // XSuperMapDepthType thus runs from Depth6 (10) to Depth1 (100).
  std::ranges::stable_sort(entries, {}, &Engine::EnumInfo::Entry::value);
  std::vector<std::string> names;
  for (const auto& entry : entries) {
    // True for isNone keeps the "None" member; false drops it.
    if (isNone || entry.name != "None") names.push_back(entry.name);
  }
  return names;
}

Text XSuperMapCommonHelper::EnumName(const Engine::EnumInfo& info, int64_t value) {
  const auto found = std::ranges::find(info.entries, value, &Engine::EnumInfo::Entry::value);
  // A missing member gives a null Text, which callers can tell from "".
  return found == info.entries.end() ? Text() : Text(found->name);
}

int32_t XSuperMapCommonHelper::EnumByName(const Engine::EnumInfo& info, const Text& name) {
  if (name) {
    const std::string_view trimmed = Engine::Trim(*name);
    // Numbers are tried before names and returned without checking that a member has that value.
    // Among names, "ground" gives 2 for XSuperMapRenderLayerType.
    if (const auto number = Engine::TryParseNumber<int32_t>(trimmed)) return *number;
    for (const auto& entry : info.entries) {
      if (Engine::EqualsIgnoringCase(entry.name, trimmed)) return static_cast<int32_t>(entry.value);
    }
  }
  // Reached for a null name too. The 0 returned is None in the enums below, except in
  // XSuperMapDepthType, which has no member of that value.
  Engine::Log::Error("enum转换失败: " + name.value_or(""));
  return 0;
}

}  // namespace XFrameWork::Authoring

namespace XFrameWork::Authoring {

// These lists repeat the enums of the header, so a member added there has to be added here as
// well.
ENGINE_ENUM(XSuperMapRenderLayerType, "", None, Background, Ground, EffectDown, Object, Effect, ObjectTop,
            EffectTop, ForeGround, UIFight);
ENGINE_ENUM(XSuperMapRPGEventType, "", None, Monster, CollectMonster, PointMonster, Box, Rescue, Portal,
            LevelPoint, ElitePoint, BeautyBox);
ENGINE_ENUM(XSuperMapTileResType, "", None, Grass, Rivier, Lake, Snow);
ENGINE_ENUM(XSuperMapDepthType, "", Depth1, Depth2, Depth3, Depth4, Depth5, Depth6);

}  // namespace XFrameWork::Authoring
