/*
 * Checks what the map answers about its ground: regions, blocked cells, dynamic blocks and border
 * lines. The map tests put files in the loader, load the map and then ask through Bridge. A file
 * has to be in place before Load, which is why LoadBlocks leaves the map and loads it again. The
 * geometry tests load no map and call the ribbon builder, the line walk, the quadtree and the
 * event listener directly.
 */
#include "worldmap/MapTest.h"
#include "worldmap/XQuadTree.h"
#include "worldmap/bitmap/XBitmapWriter.h"
#include "worldmap/border/XSuperMapBorder.h"
#include "worldmap/data/XSuperMapDynamicBlockData.h"

namespace XFrameWork::SuperMap {
namespace {

using namespace Bitmap;
using Engine::Concat;
using Engine::Rect;

constexpr const char* kRegionPath = "Data/Map/M/Region/Region.bytes";
constexpr const char* kBlockPath = "Data/Map/M/Block/Block.bytes";

class MapGround : public MapTest {
 public:
  enum BlockId { kSquare = 1, kGate, kBroken };

  MapGround() {
    UseRecords({{Type::Tile, {Place(1, Grass, {20, 20})}}});
    const auto blocks = Engine::NewAsset<XSuperMapDynamicBlockData>();
    // A Relative outline is moved by the position given in the call, an Absolute one stays where
    // it is. kBroken has three corners where a Quad needs four, so nothing is stamped for it.
    blocks->BlockList = {
        {kSquare, {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, BlockPosType::Relative, BlockPointConnect::Quad},
        {kGate, {{1, 7}, {6, 7}}, BlockPosType::Absolute, BlockPointConnect::Line},
        {kBroken, {{0, 0}, {0, 4}, {4, 4}}, BlockPosType::Relative, BlockPointConnect::Quad}};
    loader.Add("Data/Map/M/Scriptable/DynamicBlock.asset", blocks);
  }

  // Eight cells square, with (x, y, value) for those that are not 0.
  void LoadBlocks(const std::vector<Engine::Vector3Int>& cells) {
    XBitmapWriter bitmap(XBitmapType::Byte, 8, 8, 1, 0, 0, 0);
    for (const auto& cell : cells) bitmap.Write(cell.x, cell.y, cell.z);
    loader.AddText(kBlockPath, Engine::AsText(bitmap.GetBuffer()));
    controller->Exit();
    Load();
  }

  static std::string Row(int y) {
    std::string row;
    // Samples the middle of the cell, since close to an edge a blocked neighbour can count as
    // well.
    for (int x = 0; x < 8; ++x) row += Bridge::CheckBlock(x + 0.5f, y + 0.5f) ? '#' : '.';
    return row;
  }
};

TEST_F(MapGround, RegionsAreReadThroughTheOffsetAndTheScale) {
  XBitmapWriter regions(XBitmapType::Byte, 4, 4, 2, 0, 10, -1);
  regions.Write(0, 0, 200);
  regions.Write(3, 2, 7);
  loader.AddText(kRegionPath, Engine::AsText(regions.GetBuffer()));
  Load();
  // The cell is the distance from the offset times 2, cut toward zero: 9.6 gives -0.8 and so
  // column 0, while 9.4 gives -1.2 and lies outside. 11.9 gives 3.8, the last column, and 12 the
  // one past it.
  const float cases[][3] = {{10.4f, -1, 200}, {9.6f, -1, 200}, {9.4f, -1, -1}, {11.9f, 0.2f, 7},
                            {12, 0.2f, -1},   {NAN, 0, -1},    {1e30f, 0, -1}};
  for (const auto& [x, z, region] : cases) EXPECT_EQ(Bridge::GetRegionId(x, z), region) << x;
}

TEST_F(MapGround, AFreeCellIsBlockedBetweenItsBlockedNeighbours) {
  // A single blocked neighbour blocks at the shared edge but not 0.2 beyond it; two that meet at a
  // corner reach further in. Cells of value 2 leave their own middle free yet block the free cell
  // between them. Coordinates that fit no cell are free.
  const struct {
    std::vector<Engine::Vector3Int> cells;
    Vector2 blocked, free;
  } cases[] = {{{{4, 5, 1}}, {5, 5.5f}, {5.2f, 5.5f}},
               {{{4, 5, 1}, {5, 4, 1}}, {5.3f, 5.3f}, {5.7f, 5.7f}},
               {{{4, 5, 2}, {6, 5, 2}}, {5.7f, 5.1f}, {4.5f, 5.5f}},
               {{{0, 0, 1}}, {-0.5f, 0}, {NAN, -1e30f}}};
  for (const auto& [cells, blocked, free] : cases) {
    LoadBlocks(cells);
    EXPECT_TRUE(Bridge::CheckBlock(blocked.x, blocked.y)) << Engine::ToText(blocked);
    EXPECT_FALSE(Bridge::CheckBlock(free.x, free.y)) << Engine::ToText(free);
  }
}

TEST_F(MapGround, DynamicBlocksStampAndClearTheirOutlines) {
  LoadBlocks({{0, 7, 1}, {3, 7, 1}});
  Bridge::SetDynamicBlock(kSquare, 2, 1);
  Bridge::SetDynamicBlock(kBroken);
  Bridge::SetDynamicBlock(99);
  Bridge::SetDynamicBlock(kSquare, NAN, 1e30f);
  EXPECT_THAT((std::array{Row(0), Row(1), Row(3), Row(5)}),
              ElementsAre("........", "..#####.", "..#...#.", "..#####."));
  Bridge::RemoveDynamicBlock(kSquare, 2, 1);
  // The absolute gate ignores the position, and clearing its line also clears the cell (3, 7) that
  // came from the file.
  Bridge::RemoveDynamicBlock(kGate, 50, 50);
  EXPECT_THAT((std::array{Row(3), Row(7)}), ElementsAre("........", "#......."));

  Bridge::SetDynamicBlock(kSquare, -4, 4);
  // The square's far side falls on row 8, past the map: five writes for that side and one from the
  // end of each adjoining side make seven. Columns below 0 are passed over without a message.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(7), testing::Each("bitmap write out of bounds")));
  controller->Exit();
  Load();
  EXPECT_THAT((std::array{Row(5), Row(7)}), ElementsAre("........", "#..#...."));
}

TEST_F(MapGround, AStuckUnitIsPutOneCellBeyondTheNearestCorner) {
  LoadBlocks({{7, 0, 1}});
  const auto popped = [](int32_t block, Vector3 pos) {
    return Engine::ToText(Bridge::CheckStuckInBlock(block, pos, {}));
  };
  // The nearest corner is (0, 0). The step from the unit to it is (-0.6, -0.8), of length 1, and
  // one such step beyond the corner is the answer, with the height set to 0.
  EXPECT_EQ(popped(kSquare, {0.6f, 9, 0.8f}), "(-0.60, 0.00, -0.80)");
  EXPECT_EQ(popped(kSquare, {0, 9, 0}), "(0.00, 0.00, 0.00)");
  // Of two corners that are equally near, the later.
  EXPECT_EQ(popped(kSquare, {2, 9, 0}), "(5.00, 0.00, 0.00)");
  EXPECT_EQ(popped(kSquare, {7.5f, 9, 0}), "(3.00, 0.00, 0.00)");
  // This unit is neither inside the square nor in a blocked cell, so it comes back in place with
  // -1 as the height. A Line block gives the same answer even for a unit in the blocked cell (7,
  // 0).
  EXPECT_EQ(popped(kSquare, {5, 9, 1}), "(5.00, -1.00, 1.00)");
  EXPECT_EQ(popped(kGate, {7.5f, 9, 0}), "(7.50, -1.00, 0.00)");
}

TEST_F(MapGround, AMapLoadsWithoutTheFilesThatAreFaulty) {
  loader.AddText(kRegionPath, "short");
  loader.AddText(kBlockPath, Engine::AsText(XBitmapBuffer(XBitmapType::Int16, 8, 8, 1, 0, 0, 0).Bytes));
  loader.AddText("Data/Map/M/Border/BorderData.bytes", "{");
  Load();
  // Both bitmaps are reported, while the broken border file shows in the missing ribbon below. The
  // load still finishes, and stamping without a block bitmap does nothing.
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("bitmap shorter than its header!"),
                                        FromScript("bitmap writer undefine:Int16")));
  EXPECT_EQ(loads, 1);
  Bridge::SetDynamicBlock(kSquare);
  EXPECT_EQ(Row(0), "........");
  EXPECT_FALSE(SceneObject::Find("BorderRender"));
}

TEST_F(MapGround, TheRibbonHoldsThePointsNearTheViewInTheirRegionsColours) {
  XSuperMapBorderInfo info{4, 4, 40, 1, {{0, 40, 0, 40, 0}, {1, 40, 40, 80, 0}}};
  // The points are stored backwards and with region 2 first, so the ribbon has to put them in
  // order by region and index. Indices 0 to 9 go to the first chunk, 10 to 19 to the second.
  for (int32_t id : {2, 1}) {
    for (int32_t index = 19; index >= 0; --index)
      info.chunks[index / 10].pointDatas.push_back({id, index, {index * 4, 0, 20 + id}});
  }
  loader.AddText("Data/Map/M/Border/BorderData.bytes", Engine::ToJson(info));
  Load({40, 20});
  Bridge::SetRegionColor(2, {1, 0, 0});
  RunFrames();

  // The common area runs from x = 24 up to, and without, 56.
  const auto renderer = SceneObject::Find("BorderRender")->GetComponent<Engine::MeshRenderer>();
  const std::vector<Engine::Vertex>& vertices = renderer->mesh->Vertices();
  // x from 24 to 52 in steps of 4 is eight points, with two vertices each for two regions. Region
  // 1 fills the first 16, so vertex 16 begins region 2.
  ASSERT_EQ(vertices.size(), 32u);
  EXPECT_EQ(vertices[0].position, Vector3(24, 0, 20.5f));
  EXPECT_EQ(vertices[31].position, Vector3(52, 0, 22.5f));
  EXPECT_EQ(vertices[15].color.ToColor(), Engine::kWhite);
  EXPECT_EQ(vertices[16].color.ToColor(), Color(1, 0, 0));
  MoveTo({100, 100});
  RunFrames();
  EXPECT_EQ(renderer->mesh->VertexCount(), 0);
}

using MapGeometry = Testing::EngineTest;

TEST_F(MapGeometry, RibbonsAreMitredAtTurnsAndClosedAtLoops) {
  // A gap in the index starts a new strip with u at 0. At a right-angle turn the pair is doubled,
  // as it needs two values of u: 2.5 ends one segment and -2.5 starts the next. A last point equal
  // to the first is mitred like a turn.
  const struct {
    // (index, x, z)
    std::vector<Vector3> points;
    size_t triangles;
    // "x z u" of each vertex.
    const char* vertices;
  } cases[] = {
      {{{0, 0, 0}}, 0, ""},
      {{{0, 0, 0}, {1, 2, 0}, {2, 4, 0}}, 4, "0 -0.5 0|0 0.5 0|2 -0.5 2|2 0.5 2|4 -0.5 4|4 0.5 4|"},
      {{{0, 0, 0}, {1, 2, 0}, {3, 5, 0}, {4, 6, 0}},
       4,
       "0 -0.5 0|0 0.5 0|2 -0.5 2|2 0.5 2|5 -0.5 0|5 0.5 0|6 -0.5 1|6 0.5 1|"},
      {{{0, 0, 0}, {1, 2, 0}, {2, 2, 2}},
       4,
       "0 -0.5 0|0 0.5 0|2.5 -0.5 2.5|1.5 0.5 1.5|2.5 -0.5 -2.5|1.5 0.5 -1.5|2.5 2 0|1.5 2 0|"},
      {{{0, 0, 0}, {1, 2, 0}, {2, 2, 2}, {3, 0, 2}, {4, 0, 0}},
       8,
       "-0.5 -0.5 -0.5|0.5 0.5 0.5|2.5 -0.5 2.5|1.5 0.5 1.5|2.5 -0.5 -2.5|1.5 0.5 -1.5|2.5 2.5 0.5|1.5 1.5 "
       "-0.5|"
       "2.5 2.5 -0.5|1.5 1.5 0.5|-0.5 2.5 2.5|0.5 1.5 1.5|-0.5 2.5 -2.5|0.5 1.5 -1.5|-0.5 -0.5 0.5|0.5 0.5 "
       "-0.5|"},
  };
  const auto border = Spawn<XSuperMapBorder>();
  const auto mesh = Engine::Mesh::New();
  border->SetMesh(mesh);
  for (const auto& [points, triangles, vertices] : cases) {
    const auto list = std::make_shared<XSuperMapBorder::PointList>();
    for (Vector3 point : points) list->push_back({1, static_cast<int32_t>(point.x), {point.y, 0, point.z}});
    border->SetPointList(list);
    border->Rebuild();
    std::string built;
    for (const Engine::Vertex& v : mesh->Vertices())
      built += Concat(v.position.x, ' ', v.position.z, ' ', v.uv0.x, '|');
    EXPECT_EQ(built, vertices);
    EXPECT_EQ(mesh->Indices().size(), triangles * 3);
  }
}

TEST_F(MapGeometry, ALineVisitsEachCellOnceAndStepsSidewaysOnATie) {
  // From (0, 0) to (3, 1) the inner columns have y at 1/3 and 2/3, which gives rows 0 and 1. To
  // (2, 1) it is exactly 1/2 at x = 1, and the line takes the step there.
  const std::pair<std::array<int, 4>, const char*> cases[] = {{{2, 5, 2, 5}, "25 "},
                                                              {{3, 1, 1, 1}, "31 21 11 "},
                                                              {{0, 0, 3, 1}, "00 10 21 31 "},
                                                              {{0, 0, 2, 1}, "00 11 21 "},
                                                              {{2, 4, 1, 0}, "24 23 12 11 10 "}};
  for (const auto& [ends, cells] : cases) {
    std::string drawn;
    XSuperMapHelper::BresenhamLine(ends[0], ends[1], ends[2], ends[3],
                                   [&](int x, int y) { drawn += Concat(x, y, ' '); });
    EXPECT_EQ(drawn, cells);
  }
}

TEST_F(MapGeometry, AQuadtreeGivesAnItemOnceForEachLeafThatHoldsIt) {
  const auto overlaps = [](const Rect& item, const Rect& area) { return item.Overlaps(area); };
  XQuadTree<Rect> tree({0, 0, 8, 8}, XQuadTree<Rect>::GenDepth(200), overlaps);
  const auto found = [&](Rect region) {
    std::vector<Rect> items;
    tree.Query(region, items, overlaps);
    return items;
  };
  // middle crosses the centre and so lies in all four leaves. lowerRight just touches the upper
  // half, which does not count as overlap.
  const Rect middle{3, 3, 2, 2}, lowerRight{4, 0, 1, 4};
  tree.InsertList({middle, lowerRight});
  EXPECT_FALSE(tree.Insert({8, 0, 1, 1}));
  EXPECT_THAT(found({0, 0, 8, 8}), ElementsAre(middle, middle, middle, lowerRight, middle));
  EXPECT_THAT(found({0, 0, 4, 4}), ElementsAre(middle));
  tree.Remove(middle);
  EXPECT_THAT(found({0, 0, 8, 8}), ElementsAre(lowerRight));

  // Reset empties the tree. With the larger area middle no longer crosses the centre, so one leaf
  // holds it.
  tree.Reset({0, 0, 16, 16});
  tree.Insert(middle);
  EXPECT_THAT(found({0, 0, 16, 16}), ElementsAre(middle));
}

TEST_F(MapGeometry, TypedEventsShareOneValueAndHandlersGoOneAtATime) {
  XSuperMapEventListener listener;
  std::string heard;
  const XSuperMapEventListener::Handler handler = [&](const XSuperMapEventData* e) {
    heard += e ? Concat(e->type, e->V_Float(), e->Value<const XSuperMapSummary>() != nullptr, ' ') : "null ";
    if (e) e->ASSERT(XSuperMapEventData::Field::Float);
  };
  constexpr auto kType = XSuperMapEventType::OnCamOrthChange;
  listener.Listen(kType, handler);
  // A second registration of the same handler counts, and Remove takes away one of the two.
  listener.Listen(kType, handler);
  listener.Send(kType, 2.f);
  listener.Remove(kType, handler);
  listener.Send(kType, std::make_shared<const XSuperMapSummary>());
  listener.Send(kType, nullptr);
  // The 2 in the third entry is left from the earlier float: sending an object changes the type
  // but keeps the float that was there.
  EXPECT_EQ(heard, "Float2False Float2False Class2True null ");
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(
          "XSuperMapEventData Value Type Mismatch,Event:[OnCamOrthChange] Current[Class] Desire[Float]"));
}

}  // namespace
}  // namespace XFrameWork::SuperMap
