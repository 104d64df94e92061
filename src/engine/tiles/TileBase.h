#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/math/Color.h"

namespace Engine {

class Tilemap;

// What one cell of a tile map shows.
struct TileData {
  Handle<Sprite> sprite;
  Color color = kWhite;
  // Placement inside the cell.
  Matrix4 transform{1};
};

// What a tile map holds in its cells. A subclass says what a cell shows, and which cells change with it.
class TileBase : public Asset {
 public:
  // Asks the map to fill in the cell again. A tile whose look depends on its neighbours refreshes them too.
  virtual void RefreshTile(Vector3Int position, Tilemap& tilemap);
  // `tileData` comes with the defaults, which the base leaves as they are.
  virtual void GetTileData(Vector3Int position, Tilemap& tilemap, TileData& tileData);

  static void Describe(Class<TileBase, Asset>& c);

 protected:
  TileBase() = default;
};

}  // namespace Engine
