/*
 * Loads the region bitmap, the block bitmap and the dynamic block records, and answers queries
 * about positions from them. The three answers may come in any order; when the last is in,
 * CheckLoadFinish makes the writer and sends the event that the data is ready. Dynamic blocks are
 * written into the buffer that the block reader reads, so CheckBlock sees them at once. Queries
 * turn a position into a cell first, and treat one without a cell as outside the bitmap.
 */
#include "worldmap/ground/XSuperMapBitmapMgr.h"

#include "engine/base/Log.h"
#include "worldmap/resources/XSuperMapResource.h"

namespace XFrameWork::SuperMap {
namespace {

using Engine::Bind;

// Empty for a position that is not a number, or too far out for a cell to name it.
std::optional<Engine::Vector2Int> CellAt(Vector2 bitmapPos) {
  const Engine::Vector2Int cell(Engine::ToInt(bitmapPos.x), Engine::ToInt(bitmapPos.y));
  if (cell.x == INT32_MIN || cell.y == INT32_MIN) return std::nullopt;
  return cell;
}

// The map loads without a reader or a writer that cannot be made.
template <class T, class Source>
void TryOpen(std::optional<T>& opened, const Source& source) {
  try {
    // If the constructor throws, emplace leaves the optional empty, which the queries take as
    // having no bitmap.
    opened.emplace(source);
  } catch (const Engine::Error& error) {
    XSuperMapBitmapMgr::Error(error.Message());
  }
}

bool IsInClockwiseQuad(Vector2 point, const std::vector<Vector2>& corners) {
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 a = corners[i], b = corners[(i + 1) % 4];
    // The cross product is negative to the right of an edge and 0 on it, so the border counts as
    // inside. For corners (0, 0), (0, 2), (2, 2), (2, 0) the point (3, 1) gives 2 at the third
    // edge and is outside. The negated test also rejects a point that is not a number.
    if (!((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) <= 0)) return false;
  }
  return true;
}

}  // namespace

void XSuperMapBitmapMgr::Error(std::string text) { Engine::Log::Error(std::move(text)); }

void XSuperMapBitmapMgr::OnInit() {
  if (!XSuperMap::Current) return;
  const std::string regionPath = XSuperMapHelper::GetBitmapDataPath("Region/Region.bytes");
  const std::string blockPath = XSuperMapHelper::GetBitmapDataPath("Block/Block.bytes");
  const std::string dynamicPath = XSuperMapHelper::GetScriptablePath(XSuperMapDefine::SO_DYNAMIC_BLOCK);
  const XSuperMapResource& loader = XSuperMapResource::Instance();
  loader.LoadTextAsset(regionPath, Bind<&XSuperMapBitmapMgr::OnRegionLoad>(this));
  loader.LoadTextAsset(blockPath, Bind<&XSuperMapBitmapMgr::OnBlockLoad>(this));
  loader.LoadScriptable<XSuperMapDynamicBlockData>(dynamicPath,
                                                   Bind<&XSuperMapBitmapMgr::OnDynamicBlockLoad>(this));
}

void XSuperMapBitmapMgr::OnRegionLoad(const Handle<Engine::TextAsset>& file) {
  if (file) TryOpen(mRegionReader, file->GetBytes());
  CheckLoadFinish(Region);
}

// The reader takes a copy, so that the blocks of this map never show in the next one that loads the asset.
void XSuperMapBitmapMgr::OnBlockLoad(const Handle<Engine::TextAsset>& file) {
  if (file) TryOpen(mBlockReader, file->GetBytes());
  CheckLoadFinish(Block);
}

void XSuperMapBitmapMgr::OnDynamicBlockLoad(const Handle<XSuperMapDynamicBlockData>& asset) {
  mDynamicBlockData = asset;
  CheckLoadFinish(DynamicBlock);
}

void XSuperMapBitmapMgr::CheckLoadFinish(LoadMark answered) {
  // A failed load sets its mark too, so the event still goes out when a file is missing. A module
  // released in the meantime sends nothing.
  if (!mLoadMark.set(answered).all() || IsReleased()) return;
  // Only here are both the buffer and the records known to have been answered for, whichever came
  // first.
  if (mBlockReader && mDynamicBlockData) TryOpen(mBlockWriter, mBlockReader->GetBuffer());
  XSuperMapHelper::Send(XSuperMapEventType::OnBitmapDataFinish);
}

int32_t XSuperMapBitmapMgr::GetRegionId(float x, float z) const {
  const auto cell = mRegionReader ? CellAt(mRegionReader->ConvertPos(x, z)) : std::nullopt;
  return cell ? static_cast<int32_t>(mRegionReader->Read(cell->x, cell->y)) : -1;
}

bool XSuperMapBitmapMgr::CheckBlock(float x, float z) const {
  if (!mBlockReader) return false;
  const Vector2 position = mBlockReader->ConvertPos(x, z);
  const auto cell = CellAt(position);
  if (!cell) return false;
  // Only a 1 blocks by itself. A cell of 2 or more does not, yet it counts as blocked when a
  // neighbour of it is tested below.
  if (mBlockReader->Read(cell->x, cell->y) == 1) return true;

  const auto blocked = [&](int dx, int dy) {
    return mBlockReader->Read(cell->x + dx, cell->y + dy) >= 1 ? 1.f : 0.f;
  };
  // The offset within the cell weighs the four neighbours, a nearer one more. At offsets (0.3,
  // 0.8), blocked cells at -x and +y give 0.7 + 0.8 = 1.5, which blocks; the one at -x alone gives
  // 0.7, which does not.
  const Vector2 inside = position - Vector2(*cell);
  const float weight = (1 - inside.x) * blocked(-1, 0) + inside.x * blocked(1, 0) +
                       (1 - inside.y) * blocked(0, -1) + inside.y * blocked(0, 1);
  return weight >= 1;
}

const XSuperMapBlockData* XSuperMapBitmapMgr::GetBlockData(int32_t blockId) const {
  const XSuperMapBlockData* const block = mDynamicBlockData ? (*mDynamicBlockData)[blockId] : nullptr;
  return block && block->IsUsable() ? block : nullptr;
}

void XSuperMapBitmapMgr::ModifyBlock(int32_t blockId, Vector2 position, int64_t value) {
  const XSuperMapBlockData* const block = GetBlockData(blockId);
  if (!block || !mBlockWriter) return;
  // The points of a relative block are offsets from the given position; for other blocks the
  // position is ignored.
  const Vector2 origin = block->PosType == BlockPosType::Relative ? position : Vector2(0);
  const std::vector<Vector2>& points = block->PointArray;
  // Joins each point to the one before it, so four points give three lines. For a quad the line
  // from the last corner to the first closes the outline.
  for (size_t i = 1; i < points.size(); ++i) WriteLine(points[i - 1] + origin, points[i] + origin, value);
  if (block->PointType == BlockPointConnect::Quad) WriteLine(points[3] + origin, points[0] + origin, value);
}

void XSuperMapBitmapMgr::WriteLine(Vector2 from, Vector2 to, int64_t value) {
  const auto start = CellAt(mBlockWriter->ConvertPos(from.x, from.y));
  const auto end = CellAt(mBlockWriter->ConvertPos(to.x, to.y));
  // A line with an end that no cell can name is left out whole, not clipped.
  if (!start || !end) return;
  XSuperMapHelper::BresenhamLine(start->x, start->y, end->x, end->y,
                                 [&](int32_t x, int32_t y) { mBlockWriter->Write(x, y, value); });
}

Vector3 XSuperMapBitmapMgr::CheckStuckInBlock(int32_t blockId, Vector3 pos, Vector3) const {
  const XSuperMapBlockData* const block = GetBlockData(blockId);
  // GenBlockPopPos reads the scale through mBlockReader without a test of its own, so it relies on
  // this one.
  if (!mBlockReader || !block || block->PointType != BlockPointConnect::Quad) return NotStuck(pos);
  // The block's points are in edit coordinates, so the scene depth is scaled down to match before
  // both tests.
  const Vector2 point(pos.x, pos.z * XSuperMapHelper::SIN45V);
  const bool isStuck = CheckBlock(point.x, point.y) || IsInClockwiseQuad(point, block->PointArray);
  return isStuck ? GenBlockPopPos(pos, point, *block) : NotStuck(pos);
}

Vector3 XSuperMapBitmapMgr::GenBlockPopPos(Vector3 scenePos, Vector2 point,
                                           const XSuperMapBlockData& blockData) const {
  Vector2 nearest = blockData.PointArray[0];
  for (Vector2 corner : blockData.PointArray) {
    // With equal distances the later corner wins.
    if (Engine::SqrLength(corner - point) <= Engine::SqrLength(nearest - point)) nearest = corner;
  }
  const Vector3 corner = XSuperMapHelper::CorrectScenePos({nearest.x, 0, nearest.y});
  // Points from the unit towards the corner and on past it. Height is left out on both sides, so
  // it does not shorten the step along the ground.
  const Vector3 away = Engine::Normalized(corner - Vector3(scenePos.x, 0, scenePos.z));
  const float scale = mBlockReader->GetBuffer()->Scale;
  // One cell is 1 / scale wide. With a scale of 2, a corner at (10, 0, 10) and a unit at (7, 0,
  // 6), the direction is (0.6, 0, 0.8) and the result (10.3, 0, 10.4).
  return {corner.x + away.x / scale, 0, corner.z + away.z / scale};
}

}  // namespace XFrameWork::SuperMap
