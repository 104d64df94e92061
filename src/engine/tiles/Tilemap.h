#pragma once

#include <unordered_map>

#include "engine/tiles/Grid.h"
#include "engine/tiles/TileBase.h"

namespace Engine {

// A box of cells. The far corner, position + size, lies outside.
struct BoundsInt {
  bool operator==(const BoundsInt&) const = default;
  static void Describe(Class<BoundsInt>& c);

  Vector3Int position{0};
  Vector3Int size{0};
};

// Tiles in sparse cells, laid out by the Grid on its object or above it. It holds them and draws nothing.
class Tilemap final : public Component {
 public:
  struct Cell {
    static void Describe(Class<Cell>& c);

    Vector3Int position{0};
    Handle<TileBase> tile;
  };

  // Null when there is none.
  Handle<Grid> LayoutGrid() const { return GetComponentInParent<Grid>(true); }

  bool HasTile(Vector3Int position) const { return mIndex.contains(position); }
  Handle<TileBase> GetTile(Vector3Int position) const;
  // A null tile empties the cell. The tile is asked to refresh at once.
  void SetTile(Vector3Int position, const Handle<TileBase>& tile);
  // Asks the cell's tile again what the cell shows.
  void RefreshTile(Vector3Int position);
  // What the tile said at its last refresh; white and without a sprite for an empty cell.
  Handle<Sprite> GetSprite(Vector3Int position) const;
  Color GetColor(Vector3Int position) const;
  int TileCount() const { return static_cast<int>(cells.size()); }

  // The smallest box that holds every tile, its size in cells; all zero when there is none.
  BoundsInt CellBounds() const;
  // Through its own transform and the grid's layout; the grid is required.
  Vector3Int WorldToCell(Vector3 world) const;
  Vector3 CellToWorld(Vector3Int cell) const;

  void OnCreate() override;

  static void Describe(Class<Tilemap, Component>& c);

  // In no order; each position once. Read when the map is created.
  std::vector<Cell> cells;

 private:
  struct CellHash {
    size_t operator()(Vector3Int v) const {
      return std::hash<uint64_t>()(uint64_t(uint32_t(v.x)) << 32 ^ uint64_t(uint32_t(v.y)) << 8 ^
                                   uint32_t(v.z));
    }
  };

  const Grid& RequireGrid() const;
  const TileData* DataAt(Vector3Int position) const;

  // Into `cells`, and into `mData` in step with them.
  std::unordered_map<Vector3Int, size_t, CellHash> mIndex;
  std::vector<TileData> mData;
};

}  // namespace Engine
