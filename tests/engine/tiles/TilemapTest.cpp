/*
 * Checks how a tilemap stores its tiles, asks them for their looks and converts between cells and
 * world positions. The map hangs below a grid, which gives the size and layout of the cells, while
 * the map's own transform places them. Setting or refreshing a cell calls its tile's GetTileData,
 * and the answer is kept with the cell, so reading a colour asks nothing.
 */
#include "engine/scene/Template.h"
#include "engine/script/Class.h"
#include "engine/tiles/Tilemap.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};

// Paints its cells red, and counts how often it is asked.
class RedTile final : public TileBase {
 public:
  void GetTileData(Vector3Int, Tilemap&, TileData& data) override {
    ++asked;
    data.color = kRed;
  }
  int asked = 0;
};
ENGINE_CLASS(RedTile);

class TilemapTest : public Testing::EngineTest {
 public:
  TilemapTest() {
    grid->cellSize = {2, 1, 0};
    grid->cellLayout = Grid::Layout::Isometric;
  }

  Handle<Grid> grid = Spawn<Grid>("Grid");
  Handle<Tilemap> map = Spawn<Tilemap>("Map", grid->GetTransform());
  Handle<RedTile> red = NewAsset<RedTile>();
};

TEST_F(TilemapTest, CellsAreSparseAndTheBoundsHoldEveryTile) {
  EXPECT_EQ(map->CellBounds(), BoundsInt{});
  map->SetTile({-3, 5, 0}, red);
  map->SetTile({4, -2, 0}, red);
  map->SetTile({0, 0, 0}, red);
  // The size counts both outer cells: from -3 to 4 is 8.
  EXPECT_EQ(map->CellBounds(), (BoundsInt{{-3, -2, 0}, {8, 8, 1}}));
  EXPECT_TRUE(map->HasTile({4, -2, 0}));
  EXPECT_FALSE(map->HasTile({4, -2, 1}));

  // Emptying a cell moves another into its place, which must still be found.
  map->SetTile({-3, 5, 0}, nullptr);
  // Emptying a cell that holds nothing changes neither the count nor the bounds.
  map->SetTile({9, 9, 0}, nullptr);
  EXPECT_EQ(map->TileCount(), 2);
  EXPECT_EQ(map->GetTile({0, 0, 0}), red);
  EXPECT_EQ(map->CellBounds(), (BoundsInt{{0, -2, 0}, {5, 3, 1}}));
  map->SetTile({INT32_MIN, INT32_MAX, 0}, red);
  // The true width does not fit into 32 bits, so it stops at the maximum and does not wrap to a
  // negative.
  EXPECT_EQ(map->CellBounds().size.x, INT32_MAX);
}

TEST_F(TilemapTest, TheTileSaysWhatItsCellShowsWhenSetAndWhenRefreshed) {
  map->SetTile({1, 1, 0}, red);
  EXPECT_EQ(red->asked, 1);
  EXPECT_EQ(map->GetColor({1, 1, 0}), kRed);
  EXPECT_EQ(map->GetColor({2, 1, 0}), kWhite);
  map->RefreshTile({1, 1, 0});
  // An empty cell has no tile to ask, so the count rises by one for the two refreshes.
  map->RefreshTile({2, 1, 0});
  EXPECT_EQ(red->asked, 2);
}

TEST_F(TilemapTest, DiamondCellsFloorThroughTheMapsOwnTransform) {
  // With diamonds of 2 by 1, x is the difference of the cell's coordinates and y half their sum.
  // Here the difference is 1 and the sum 0.5, so the cell is (0.75, -0.25), floored to (0, -1).
  EXPECT_EQ(map->WorldToCell({1, 0.25f, 0}), Vector3Int(0, -1, 0));
  EXPECT_EQ(map->WorldToCell({-0.01f, -0.01f, 0}), Vector3Int(-1, -1, 0));
  EXPECT_EQ(map->CellToWorld({1, 1, 0}), Vector3(0, 1, 0));
  map->GetTransform()->SetPosition({10, 0, 0});
  EXPECT_EQ(map->WorldToCell({11, 0.25f, 0}), Vector3Int(0, -1, 0));
  grid->cellLayout = Grid::Layout::Rectangle;
  // The map stands at 10, so x is -3, and -1.5 floors to -2. The cells have no depth, and z
  // becomes 0 instead of being divided by it.
  EXPECT_EQ(map->WorldToCell({7, -0.5f, 3}), Vector3Int(-2, -1, 0));

  // Without a grid above it, the map cannot convert and throws.
  map->GetTransform()->SetParent(nullptr);
  EXPECT_THAT([&] { map->WorldToCell({}); }, testing::Throws<InvalidOperationError>());
}

TEST_F(TilemapTest, ATemplateKeepsItsCells) {
  map->SetTile({2, 3, 0}, red);
  const Handle<SceneObject> copy = Template::Instantiate(*grid->GetSceneObject());
  const Handle<Tilemap> copied = copy->GetComponentInChildren<Tilemap>();
  // The copy refers to the same tile asset, and keeps the colour that the tile gave.
  EXPECT_EQ(copied->GetTile({2, 3, 0}), red);
  EXPECT_EQ(copied->GetColor({2, 3, 0}), kRed);
}

}  // namespace
}  // namespace Engine
