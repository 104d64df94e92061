#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "scene/tiles/TileMapData.h"
#include "scene/tiles/XAStarHelper.h"
#include "support/EngineTest.h"

namespace XFrameWork {
namespace {

using namespace Engine;

testing::AssertionResult IsNear(Vector3 actual, Vector2 expected) {
  if (glm::distance(Vector2(actual), expected) < 0.0005f && actual.z == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << TupleText(&actual.x, 3, 6);
}

// Diamond cells 2 wide and 1 high. Cells (0, 0) to (3, 3) hold tiles: a diamond whose bottom corner is the
// origin and whose top corner is (0, 4). The centre of cell (x, y) lies at (x - y, (x + y + 1) / 2).
class GridCrossing : public Testing::EngineTest {
 public:
  GridCrossing() {
    const Handle<Grid> grid = Spawn<Grid>("Grid");
    grid->cellSize = {2, 1, 0};
    grid->cellLayout = Grid::Layout::Isometric;
    const Handle<Tilemap> map = Spawn<Tilemap>("Map", grid->GetTransform());
    const Handle<TileMapSpriteTile> tile = NewAsset<TileMapSpriteTile>();
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 4; ++y) map->SetTile({x, y, 0}, tile);
    }
    helper->map = map;
    helper->cellX = helper->cellY = 1;
    helper->startTrans = SceneObject::New("Start")->GetTransform();
    helper->endTrans = Marker("End");
    helper->moveTrans = Marker("Move");
    helper->hitTrans = Marker("Hit");
    helper->dotTrans = Marker("Dot");
    Expose("helper", helper);
  }

  static Handle<Transform> Marker(std::string name) {
    const Handle<SceneObject> marker = SceneObject::New(std::move(name));
    MeshRenderer::NewObject(Mesh::Cube())->GetTransform()->SetParent(marker->GetTransform());
    return marker->GetTransform();
  }

  static Color ColorOf(const Handle<Transform>& marker) {
    return marker->GetComponentInChildren<MeshRenderer>()->SharedMaterial()->MainColor();
  }

  Handle<XAStarHelper> helper = Spawn<XAStarHelper>("Helper");
};

TEST_F(GridCrossing, TheStartReadsTheGridTheTilesAndColoursTheMarkers) {
  RunFrames();
  EXPECT_EQ(Eval("return helper.cellX, helper.cellY, helper.minX, helper.maxX, helper.minY, helper.maxY"),
            "2 1 0 4 0 4");
  EXPECT_EQ(Eval("return #helper.staticMap, table.concat(helper.staticMap[3], ',')"), "4 0,1,2,3");
  EXPECT_EQ(Eval("return tostring(helper.staticMap[4])"), "nil");
  EXPECT_EQ(ColorOf(helper->hitTrans), Color(1, 0.92156863f, 0.015686275f, 1));
  EXPECT_EQ(ColorOf(helper->dotTrans), Color(0, 1, 1, 1));
}

TEST_F(GridCrossing, CellsAndCornersOfTheDiamondGrid) {
  EXPECT_EQ(XAStarHelper::worldToDiamondGrid(1, 0.25f, 2, 1), Vector3Int(0, -1, 0));
  EXPECT_EQ(XAStarHelper::worldToDiamondGrid(-0.5f, -0.1f, 2, 1), Vector3Int(-1, 0, 0));
  EXPECT_EQ(XAStarHelper::diamondGridToWorld(1, 1, 2, 1), Vector3(0, 1, 0));
  EXPECT_EQ(XAStarHelper::diamondGridToWorld(INT32_MAX, INT32_MIN, 2, 1).y, -0.5f);
}

struct Move {
  const char* name;
  Vector2 start, end;
  int result;
  Vector2 corrected, hit, dot;
};

// Worked out by hand: the crossing is found on the crossed line, then the end stops 0.015 short of it, or,
// from a start that close, slides along the crossed edge by the wanted move's projection.
const Move kMoves[] = {
    {"within one cell", {0, 1.4f}, {0.1f, 1.6f}, 1, {0.1f, 1.6f}, {}, {}},
    {"across tiles through a corner", {0, 1.5f}, {0, 2.5f}, 1, {0, 2.5f}, {}, {}},
    // One unit before the edge from (3, 2.5) to (2, 3), heading along (2, 1).
    {"stops short",
     {1.6055728f, 2.3027864f},
     {4.6055727f, 3.8027864f},
     1,
     {2.486584f, 2.743292f},
     {2.5f, 2.75f},
     {}},
    {"slides along the wall",
     {2.49609375f, 2.74609375f},
     {3.49609375f, 2.74609375f},
     1,
     {3.28671875f, 2.35078125f},
     {2.5078125f, 2.74609375f},
     {3.2984375f, 2.35078125f}},
    // The slide would leave cell (3, 0) through its lower right edge.
    {"slides up to the next wall",
     {2.495528f, 2.7477639f},
     {5.495528f, 2.7477639f},
     1,
     {3.986583f, 2.002236f},
     {3.995528f, 1.997764f},
     {4.897317f, 1.551342f}},
    // Square to the wall from right beside it: nowhere to slide, and the end is the origin.
    {"runs into the wall", {2.49609375f, 2.7421875f}, {3.5f, 4.75f}, -1, {0, 0}, {2.5f, 2.75f}, {}},
    // Out through the top corner, where an x line and a y line cross at the same distance.
    {"leaves through a corner", {0, 3.5f}, {0, 5}, 1, {0, 3.985f}, {0, 4}, {}},
    // Flooring this crossing gives the cell before the line, which would let the move through.
    {"crossing that rounds inwards",
     {2.4622180461883545f, 2.3615317344665527f},
     {4.441891193389893f, 3.6949992179870605f},
     1,
     {2.796885f, 2.586957f},
     {2.809326f, 2.595337f},
     {}},
};

TEST_F(GridCrossing, MovesStopShortOfTheFirstCellWithoutATileOrSlideAlongIt) {
  RunFrames();
  for (const Move& move : kMoves) {
    SCOPED_TRACE(move.name);
    helper->hitPos = helper->dotPos = Vector3(0);
    Vector3 corrected(7);
    EXPECT_EQ(helper->SmoothNearlyWalkPos({move.start, 0}, {move.end, 0}, corrected), move.result);
    EXPECT_TRUE(IsNear(corrected, move.corrected));
    EXPECT_TRUE(IsNear(helper->hitPos, move.hit));
    EXPECT_TRUE(IsNear(helper->dotPos, move.dot));
  }
}

TEST_F(GridCrossing, AtEqualDistanceTheCrossingOfAYLineWins) {
  RunFrames();
  const auto line = helper->findNearlyBlockPoint({0, 3.5f, 0}, {0, 5, 0});
  ASSERT_TRUE(line);
  EXPECT_EQ(std::tuple(line->x1, line->y1, line->x2, line->y2, line->cx, line->cy),
            std::tuple(-1.f, 3.5f, 0.f, 4.f, 4, 4));
  EXPECT_FALSE(helper->findNearlyBlockPoint({0, 1.5f, 0}, {0, 2.5f, 0}));
}

TEST_F(GridCrossing, TheFrameStepPlacesTheMarkersAndLogsTheHitCell) {
  helper->startTrans->SetPosition({1.6055728f, 2.3027864f, 0});
  helper->endTrans->SetPosition({4.6055727f, 3.8027864f, 0});
  Eval("helper.isDirty = true");
  RunFrames();
  EXPECT_TRUE(IsNear(helper->moveTrans->Position(), {2.486584f, 2.743292f}));
  EXPECT_TRUE(IsNear(helper->hitTrans->Position(), {2.5f, 2.75f}));
  EXPECT_EQ(Eval("return helper.isDirty"), "false");

  Eval("helper.isHit = true");
  RunFrames();
  EXPECT_THAT(TakeLines(LogType::Log), testing::Contains("(4, 1, 0)"));
}

TEST_F(GridCrossing, ScriptsMakeAndFillHitLines) {
  EXPECT_EQ(
      Eval("local line = XFrameWork.XHitLine.New(); line.cx = 3; line.hitY = 0.5; return line.cx, line.hitY"),
      "3 0.5");
}

}  // namespace
}  // namespace XFrameWork
