/*
 * Keeps tiles in a packed list, with what they show in a second list in step with it and a hash
 * index from position to slot. SetTile changes all three together and then has the tile refresh,
 * which by default comes back to RefreshTile, where the tile fills in its data. Sprites and
 * colours are read from that stored data without asking the tile.
 */
#include "engine/tiles/Tilemap.h"

#include "engine/base/ToText.h"
#include "engine/script/Class.h"

namespace Engine {

void Tilemap::OnCreate() {
  // Moved out first, as SetTile builds the list anew. Setting the cells one by one lets the last
  // of several entries for a position win and drops those without a tile. A tile refreshed here
  // sees only the cells set before it.
  std::vector<Cell> stored = std::move(cells);
  cells.clear();
  mIndex.clear();
  mData.clear();
  for (const Cell& cell : stored) SetTile(cell.position, cell.tile);
}

Handle<TileBase> Tilemap::GetTile(Vector3Int position) const {
  const auto found = mIndex.find(position);
  return found == mIndex.end() ? nullptr : cells[found->second].tile;
}

void Tilemap::SetTile(Vector3Int position, const Handle<TileBase>& tile) {
  const auto found = mIndex.find(position);
  if (!tile) {
    if (found == mIndex.end()) return;
    // The last cell fills the gap.
    const size_t gap = found->second;
    mIndex.erase(found);
    // With four cells, emptying slot 1 moves slot 3 into it and corrects the index of the moved
    // cell. The last cell itself needs no move, which would also put its erased index entry back.
    if (gap + 1 != cells.size()) {
      cells[gap] = std::move(cells.back());
      mData[gap] = std::move(mData.back());
      mIndex[cells[gap].position] = gap;
    }
    cells.pop_back();
    mData.pop_back();
    return;
  }
  if (found != mIndex.end()) {
    cells[found->second].tile = tile;
  } else {
    // The size before the push is the new cell's slot.
    mIndex.emplace(position, cells.size());
    cells.push_back({position, tile});
    mData.emplace_back();
  }
  // Comes last, once the index and both lists agree, because the tile may call back into the map.
  tile->RefreshTile(position, *this);
}

void Tilemap::RefreshTile(Vector3Int position) {
  const auto found = mIndex.find(position);
  if (found == mIndex.end()) return;
  // The tile may change this map while it answers, so it fills a copy.
  const Handle<TileBase> tile = cells[found->second].tile;
  TileData data;
  tile->GetTileData(position, *this, data);
  // Looked up again, since the call may have moved the cell to another slot. If the cell was
  // emptied or got another tile, the answer is dropped.
  const auto still = mIndex.find(position);
  if (still != mIndex.end() && cells[still->second].tile == tile) mData[still->second] = std::move(data);
}

// The pointer holds only until a cell is added or removed, so callers read it at once.
const TileData* Tilemap::DataAt(Vector3Int position) const {
  const auto found = mIndex.find(position);
  return found == mIndex.end() ? nullptr : &mData[found->second];
}

Handle<Sprite> Tilemap::GetSprite(Vector3Int position) const {
  const TileData* data = DataAt(position);
  return data ? data->sprite : nullptr;
}

Color Tilemap::GetColor(Vector3Int position) const {
  const TileData* data = DataAt(position);
  return data ? data->color : kWhite;
}

BoundsInt Tilemap::CellBounds() const {
  if (cells.empty()) return {};
  Vector3Int min = cells.front().position, max = min;
  for (const Cell& cell : cells) {
    min = glm::min(min, cell.position);
    max = glm::max(max, cell.position);
  }
  // Saturated, for tiles at both ends of the int range.
  const auto count = [](int low, int high) {
    // Both ends count, so -2 to 3 makes 6. In 64 bits the full int range gives 2^32, which is then
    // capped at INT32_MAX.
    return static_cast<int>(std::min<int64_t>(int64_t{high} - low + 1, INT32_MAX));
  };
  return {min, {count(min.x, max.x), count(min.y, max.y), count(min.z, max.z)}};
}

const Grid& Tilemap::RequireGrid() const {
  const Handle<Grid> grid = LayoutGrid();
  if (!grid)
    throw InvalidOperationError(Concat("The tile map ", Name(), " has no grid on its object or above"));
  return *grid;
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
  // The point goes through the map's own transform, even where the grid sits on an object above.
  // The grid gives only the layout.
  return RequireGrid().LocalToCell(GetTransform()->InverseTransformPoint(world));
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
  return GetTransform()->TransformPoint(RequireGrid().CellToLocal(cell));
}

void BoundsInt::Describe(Class<BoundsInt>& c) {
  c.Publish("Engine.BoundsInt");
  c.Constructor<>();
  c.Field<&BoundsInt::position>("position");
  c.Field<&BoundsInt::size>("size");
}
ENGINE_CLASS(BoundsInt);

void Tilemap::Cell::Describe(Class<Cell>& c) {
  c.Field<&Cell::position>("position", Stored);
  c.Field<&Cell::tile>("tile", Stored);
}
ENGINE_CLASS(Tilemap::Cell);

void Tilemap::Describe(Class<Tilemap, Component>& c) {
  c.Publish("Engine.Tilemap");
  // Only the cells are described. The index and the tile data are rebuilt from them in OnCreate.
  c.Field<&Tilemap::cells>("cells", Stored);
  c.Property<&Tilemap::LayoutGrid>("layoutGrid");
  c.Property<&Tilemap::CellBounds>("cellBounds");
  c.Property<&Tilemap::TileCount>("tileCount");
  c.Method<&Tilemap::HasTile>("HasTile");
  c.Method<&Tilemap::GetTile>("GetTile");
  c.Method<&Tilemap::SetTile>("SetTile");
  c.Method<&Tilemap::RefreshTile>("RefreshTile");
  c.Method<&Tilemap::GetSprite>("GetSprite");
  c.Method<&Tilemap::GetColor>("GetColor");
  c.Method<&Tilemap::WorldToCell>("WorldToCell");
  c.Method<&Tilemap::CellToWorld>("CellToWorld");
}
ENGINE_CLASS(Tilemap);

}  // namespace Engine
