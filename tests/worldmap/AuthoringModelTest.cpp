/*
 * Exercises the authoring helper functions, then the map root, chunk and outline components, and
 * last the defaults and JSON form of the exported records. The helper tests call static functions
 * with plain values, while the component tests spawn an object, fill it through setters or an
 * OnValidate message, and compare what it exports with what was put in. A component has no record
 * until one of those two steps creates it, so several tests look at the empty state first. The
 * helper's grid size and grid record come from the spawned map root, which ties the two groups
 * together.
 */
#include "engine/assets/Scenes.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/reflect/Json.h"
#include "support/EngineTest.h"
#include "worldmap/authoring/XSuperMapChunkTile.h"
#include "worldmap/authoring/XSuperMapEditMeshRender.h"
#include "worldmap/authoring/XSuperMapEditorTile.h"

namespace XFrameWork::Authoring {
namespace {

using Helper = XSuperMapCommonHelper;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the list, because the circle test checks the order as well as the content.
std::vector<std::pair<int, int>> Pairs(const std::vector<XSuperMapTilePos>& tiles) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& tile : tiles) pairs.emplace_back(tile.x, tile.y);
  return pairs;
}

TEST(AuthoringHelper, ChunkNamesCarryTheirIds) {
  EXPECT_EQ(Helper::GetChunkName(7), "Chunk_7");
  // The id is read only behind the Chunk_ prefix. Another prefix, a missing number and a number
  // too large for 32 bits all give -1, while a negative id such as -3 is passed through.
  const std::pair<const char*, int> cases[] = {
      {"Chunk_7", 7}, {"Chunk_-3", -3}, {"Layer_Ground", -1}, {"Chunk_", -1}, {"Chunk_99999999999", -1}};
  for (const auto& [name, id] : cases) EXPECT_EQ(Helper::GetChunkID(name), id) << name;
}

TEST(AuthoringHelper, MarkedCellsAreTheBitsOfTheirIndexesModulo32) {
  // 5 is binary 101, so bits 0 and 2 are marked. Cell 32 shares bit 0 with cell 0, which is why
  // the mask 0b1111 marks 0 to 3 and then 32 to 35 again.
  EXPECT_THAT(Helper::GetMarkedList(5, 2), ElementsAre(0, 2));
  // The reverse direction: indexes 0 and 2 give 1 + 4 = 5.
  EXPECT_EQ(Helper::GetUniqueNumber(std::vector{0, 2}), 5);
  EXPECT_THAT(Helper::GetMarkedList(0b1111, 6), ElementsAre(0, 1, 2, 3, 32, 33, 34, 35));
  EXPECT_THAT(Helper::GetMarkedList(-1, 0), IsEmpty());
  // The highest bit, and a negative index masked like the platform's shift.
  EXPECT_EQ(Helper::GetUniqueNumber(std::vector{31}), INT32_MIN);
  // -1 masked with 31 is 31, so this index sets the same sign bit as the line above.
  EXPECT_EQ(Helper::GetUniqueNumber(std::vector{-1}), INT32_MIN);
  EXPECT_EQ(Helper::GetUniqueNumber(std::vector<int32_t>{}), 0);
  EXPECT_THROW(Helper::GetMarkedList(1, 100000), Engine::ArgumentError);
}

TEST(AuthoringHelper, LodsAndBytes) {
  EXPECT_THAT(*Helper::GetLods({true, false, true, true}), ElementsAre(0, 2, 3));
  // Just the low eight bits of a number survive: 256 becomes 0, and both -1 and 0x1ff become 255.
  EXPECT_THAT(*Helper::IntArrayToByteArray(std::vector{1, 256, -1, 0x1ff}), ElementsAre(1, 0, 255, 255));
  EXPECT_TRUE(Helper::ValueToBool(1));
  // A number other than 0 is not enough to count as true, which matters for stored flags such as
  // useDefaultTile.
  EXPECT_FALSE(Helper::ValueToBool(2));
}

TEST(AuthoringHelper, RectanglesHoldTheirEdgesAndQuadrilateralsDoNot) {
  // The four corners and an inner point of a 2 by 3 rectangle, so the limits themselves are
  // inside.
  for (Vector2 p : {Vector2(0, 0), Vector2(2, 0), Vector2(2, 3), Vector2(0, 3), Vector2(1, 1.5f)})
    EXPECT_TRUE(Helper::IsPointInRectangle(Vector2(0, 0), 2, 3, p)) << p.x << "," << p.y;
  EXPECT_FALSE(Helper::IsPointInRectangle(Vector2(0, 0), Vector2(2, 3), 2.01f, 1));

  const std::vector<Vector3> square{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}};
  EXPECT_TRUE(Helper::IsPointInParallelogram(square, {1, 0, 1}));
  // A point on a side or a corner is outside here, unlike in the rectangle check, so the two
  // functions cannot be swapped without changing which border points are hit.
  EXPECT_FALSE(Helper::IsPointInParallelogram(square, {2, 0, 1}));
  EXPECT_FALSE(Helper::IsPointInParallelogram(square, {0, 0, 0}));
  EXPECT_FALSE(Helper::IsPointInParallelogram(square, {3, 0, 1}));
  // Both windings count.
  const std::vector<Vector3> reversed(square.rbegin(), square.rend());
  EXPECT_TRUE(Helper::IsPointInParallelogram(reversed, {1, 0, 1}));
  EXPECT_THROW(Helper::IsPointInParallelogram(std::span(square).first(3), {1, 0, 1}), Engine::ArgumentError);
}

TEST(AuthoringHelper, SlantedCornersRunFromTheAnchor) {
  // Sines and cosines of right angles are not exact in floating point, so the corners are compared
  // with a tolerance.
  const auto near = [](Vector3 a, Vector3 b) { return Engine::NearlyEqual(a, b); };
  // The first size value runs along z and the second along x: {2, 3} puts the second corner at z 2
  // and the last at x 3. The 90 is the angle between the sides, and the final argument turns the
  // whole shape.
  const auto upright = Helper::GetParalleVertiecs({0, 0}, {2, 3}, 90, 0);
  const Vector3 expected[] = {{0, 0, 0}, {0, 0, 2}, {3, 0, 2}, {3, 0, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(upright[i], expected[i])) << i;
  // A quarter turn about the anchor takes the x side onto -z.
  const auto turned = Helper::GetParalleVertiecs({1, 1}, {2, 3}, 90, 90);
  EXPECT_TRUE(near(turned[0], {1, 0, 1}));
  // The x side of length 3 now runs down z from the anchor: 1 - 3 = -2. The z side of length 2
  // runs up x: 1 + 2 = 3.
  EXPECT_TRUE(near(turned[3], {1, 0, -2}));
  EXPECT_TRUE(near(turned[1], {3, 0, 1}));
}

// The tile list has x as its outer step, so the tiles with x -1 come before those with x 0. In the
// index list the distance limit is inclusive: cells 1, 3, 5 and 7 have their centres exactly 1
// from the middle of cell 4, while the corner cells are about 1.41 away and drop out.
TEST(AuthoringHelper, CircleListsWalkColumnsThenRows) {
  EXPECT_THAT(
      Pairs(Helper::GetInCircleTileList({0, 0}, 1, 1)),
      ElementsAre(std::pair(-1, -1), std::pair(-1, 0), std::pair(-1, 1), std::pair(0, -1), std::pair(0, 0),
                  std::pair(0, 1), std::pair(1, -1), std::pair(1, 0), std::pair(1, 1)));
  EXPECT_THROW(Helper::GetInCircleTileList({0, 0}, 1, 0), Engine::ArgumentError);
  // Cell centres of a 3 by 3 grid of unit cells from (0, 0), against a circle about the middle one.
  EXPECT_THAT(Helper::GetInCircleList({0, 0}, 3, 1, 1, {1.5f, 1.5f}), ElementsAre(1, 3, 4, 5, 7));
  EXPECT_THAT(Helper::GetInCircleList({0, 0}, 0, 1, 1, {0, 0}), IsEmpty());
}

TEST(AuthoringHelper, EnumerationsByNameAndValue) {
  // None is a value of this enumeration but is left out of the list, so a list index is not the
  // value: EffectTop stands at index 6 and has the value 7.
  EXPECT_THAT(Helper::GetEnumNames<XSuperMapRenderLayerType>(false),
              ElementsAre("Background", "Ground", "EffectDown", "Object", "Effect", "ObjectTop", "EffectTop",
                          "ForeGround", "UIFight"));
  const auto depths = Helper::GetEnumNames<XSuperMapDepthType>(true);
  EXPECT_EQ(depths.front(), "Depth6");
  EXPECT_EQ(depths.back(), "Depth1");
  EXPECT_EQ(Helper::GetEnumName(XSuperMapRPGEventType::Portal), "Portal");
  // A value without a name gives no text at all, and callers that need something to show use
  // NameOrNumber, which falls back to the digits.
  EXPECT_EQ(Helper::GetEnumName(static_cast<XSuperMapRPGEventType>(42)), std::nullopt);
  EXPECT_EQ(Helper::NameOrNumber<XSuperMapRPGEventType>(42), "42");
}

class AuthoringModel : public Testing::EngineTest {};

TEST_F(AuthoringModel, NamesParseIgnoringCaseOrAsNumbersAndElseLogAndGiveZero) {
  EXPECT_EQ(Helper::GetEnumByName<XSuperMapRenderLayerType>("effectdown"),
            XSuperMapRenderLayerType::EffectDown);
  EXPECT_EQ(Helper::GetEnumByName<XSuperMapRenderLayerType>(" 7 "), XSuperMapRenderLayerType::EffectTop);
  EXPECT_EQ(Helper::GetEnumByName<XSuperMapRenderLayerType>("Sky"), XSuperMapRenderLayerType::None);
  // A missing name takes the same path as an unknown one and logs an empty name, so two messages
  // are expected below.
  EXPECT_EQ(Helper::GetEnumByName<XSuperMapRenderLayerType>(std::nullopt), XSuperMapRenderLayerType::None);
  EXPECT_THAT(TakeErrors(), ElementsAre("enum转换失败: Sky", "enum转换失败: "));
}

TEST_F(AuthoringModel, TheMapRootNamesItselfAfterTheSceneAndSetsTheGrid) {
  // Asked before a map root exists: the size falls back to 1 and there is no grid record.
  EXPECT_EQ(Helper::GetGridSize(), 1);
  EXPECT_FALSE(Helper::GetMapGridData());
  const auto tile = Spawn<XSuperMapEditorTile>("MapRoot");
  EXPECT_FALSE(tile->GetMapData());
  tile->GetSceneObject()->SendMessage("OnValidate");
  // Guards the next check, which would prove nothing if the scene had no name either.
  ASSERT_NE(Engine::Scenes::Active().name, "");
  EXPECT_EQ(tile->GetMapData()->Name, Engine::Scenes::Active().name);
  tile->SetMapData("Frontier", 40, 30, 2.5f, 1.5f, 3, 5);
  // Validation fills in a name just where none was set, so the second run must leave Frontier
  // alone.
  tile->GetSceneObject()->SendMessage("OnValidate");
  EXPECT_EQ(tile->GetMapData()->Name, "Frontier");
  EXPECT_EQ(Helper::GetGridSize(), 2.5f);

  tile->SetMapGridData(nullptr);
  EXPECT_EQ(tile->GridWidth, 0);
  // The grid record holds its sizes in hundredths: 250 becomes 2.5 and 50 becomes 0.5.
  tile->SetMapGridData(std::make_shared<MapGridData>(2, 250, 50));
  EXPECT_EQ(tile->GridType, 2);
  EXPECT_EQ(tile->GridSizeWidth, 2.5f);
  EXPECT_EQ(tile->GridSizeHeight, 0.5f);
  // The helper mixes two sources: the type comes from the grid just set, while the width 40 and
  // the cell height 1.5 still come from the map data, not from the 0.5 above.
  const auto grid = Helper::GetMapGridData();
  EXPECT_EQ(grid->GridType, 2);
  EXPECT_EQ(grid->GridWidth, 40);
  EXPECT_EQ(grid->GridSizeHeight, 1.5f);

  // The copy handed out is not the record.
  tile->GetMapData()->Width = 1;
  EXPECT_EQ(tile->GetMapData()->Width, 40);
}

TEST_F(AuthoringModel, TheMapRecordTakesOnlyTheSizes) {
  const auto tile = Spawn<XSuperMapEditorTile>("MapRoot");
  auto given = std::make_shared<XFrameWork::XSuperMapData>();
  given->name = "kept";
  // Without map data the given record comes back untouched, still with its default width of -1.
  EXPECT_EQ(tile->ExportMapData(given), given);
  EXPECT_EQ(given->width, -1);

  tile->SetMapData(MapData::GetData("Frontier", 40, 30, 2, 1, 4, 6));
  const auto exported = tile->ExportMapData(given);
  EXPECT_EQ(exported, given);
  EXPECT_EQ(exported->name, "kept");
  EXPECT_EQ(std::tuple(exported->width, exported->height, exported->aoiWidth, exported->aoiHeight,
                       exported->tileWidth, exported->tileHeight),
            std::tuple(40, 30, 4, 6, 2.f, 1.f));
  // With no record to fill, a new one is made.
  EXPECT_TRUE(tile->ExportMapData(nullptr));
}

TEST_F(AuthoringModel, AChunkExportsItsTileRangeAndMiddle) {
  const auto chunk = Spawn<XSuperMapChunkTile>("Chunk_3");
  EXPECT_FALSE(chunk->ExportMapData());
  EXPECT_EQ(chunk->GetCustom(), "");
  EXPECT_FALSE(chunk->CheckInChunk(0, 0));
  chunk->GetSceneObject()->SendMessage("OnValidate");
  // The record now exists but has no text yet, so null here differs from the empty string returned
  // when there is no record.
  EXPECT_EQ(chunk->GetCustom(), std::nullopt);

  chunk->SetChunkData(3, 10, 0, 4, 5, "north");
  const auto exported = chunk->ExportMapData();
  EXPECT_EQ(exported->name, "Chunk_3");
  EXPECT_EQ(*exported->startPos, XSuperMapTilePos(10, 0));
  EXPECT_EQ(*exported->initPos, XSuperMapTilePos(10, 0));
  // The end is the last tile inside the chunk: 10 + 4 - 1 = 13 and 0 + 5 - 1 = 4. GetChunkSize
  // adds the 1 back.
  EXPECT_EQ(*exported->endPos, XSuperMapTilePos(13, 4));
  EXPECT_EQ(exported->data, "north");
  EXPECT_EQ(Helper::GetChunkSize(exported.get()), Vector2Int(4, 5));
  EXPECT_EQ(Helper::GetChunkSize(nullptr), Vector2Int(0, 0));
  EXPECT_EQ(chunk->ExportMapInfoData()->name, "");
  EXPECT_EQ(*chunk->ExportMapInfoData()->endPos, XSuperMapTilePos(13, 4));
  // (10 + 13) / 2 is 11.5 and is cut to 11.
  EXPECT_EQ(chunk->GetMiddlePos(), Vector3(11, 0, 2));
  EXPECT_TRUE(chunk->CheckInChunk(13, 4));
  EXPECT_FALSE(chunk->CheckInChunk(13.5f, 4));
  // Halves of negative sums are cut toward zero.
  chunk->SetChunkData(3, -4, -3, 2, 2, "");
  // The end tile is (-3, -2), so the sums are -7 and -5, and their halves -3.5 and -2.5 become -3
  // and -2.
  EXPECT_EQ(chunk->GetMiddlePos(), Vector3(-3, 0, -2));
}

TEST_F(AuthoringModel, AnEditMeshOutlinesItsPointsInItsColour) {
  const auto outline = Spawn<XSuperMapEditMeshRender>();
  const auto renderer = outline->GetComponent<Engine::MeshRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(outline->color, Engine::Color(0, 0, 0, 1));
  outline->PointList = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  outline->color = Engine::Color(1, 0, 0, 1);
  // New points and a new colour reach the mesh through this call, so it has to follow the changes.
  outline->Refresh();
  EXPECT_EQ(renderer->mesh, outline->mMesh);
  EXPECT_EQ(outline->mMesh->topology, Engine::Topology::Lines);
  // Each point is joined to the next and the last back to the first, which makes three lines from
  // three points.
  EXPECT_THAT(outline->mMesh->Indices(), ElementsAre(0, 1, 1, 2, 2, 0));
  EXPECT_EQ(outline->mMesh->Vertices()[2].color, Engine::Color32(255, 0, 0, 255));
  // One point has no line to draw, and the old vertices must not stay behind.
  outline->PointList.resize(1);
  outline->Refresh();
  EXPECT_EQ(outline->mMesh->VertexCount(), 0);
}

TEST(AuthoringRecords, NewRecordsHaveTheirDefaults) {
  const XFrameWork::XSuperMapData map;
  EXPECT_EQ(std::tuple(map.width, map.height, map.aoiWidth, map.aoiHeight, map.tileWidth, map.tileHeight),
            std::tuple(-1, -1, 3, 5, 1.f, 1.f));
  EXPECT_EQ(std::tuple(map.name, map.file, map.data), std::tuple(Text(""), Text(""), Text("")));

  const XSuperMapTileData tile;
  EXPECT_THAT(*tile.lods, ElementsAre(0, 1, 2));
  EXPECT_EQ(tile.useLod, 0);
  EXPECT_EQ(tile.res, std::nullopt);
  EXPECT_THAT(*XSuperMapObjectData().lods, ElementsAre(0, 1));
  EXPECT_EQ(XSuperMapObjectData().useLod, 1);
  EXPECT_THAT(*XSuperMapDecorationData().lods, ElementsAre(0, 1));
  EXPECT_EQ(XSuperMapDetailData().follow, 1);

  const XFrameWork::XSuperMapResData res;
  EXPECT_EQ(Vector3(res.scaleX, res.scaleY, res.scaleZ), Vector3(1));
  EXPECT_EQ(res.layer, "Ground");
  EXPECT_EQ(XSuperMapLayerData().useDefaultTile, 1);
  EXPECT_FALSE(XSuperMapLayerData().defaultTile);
}

TEST(AuthoringRecords, TheStoredFormKeepsNamesOrderAndNulls) {
  XSuperMapLayerData layer;
  layer.name = "Ground";
  layer.defaultTile = std::make_shared<XSuperMapTileData>();
  // Null text and empty text are stored differently, and this null must survive the round trip.
  layer.defaultTile->data = std::nullopt;
  layer.objects = NewArray<XSuperMapObjectData>({{}});
  const std::string json = Engine::ToJson(layer);
  EXPECT_THAT(json, testing::StartsWith(R"({"name":"Ground","layer":"Ground","order":0,"type":0,)"
                                        R"("useDefaultTile":1,"defaultTile":{"pos":null,"res":null,)"));
  const auto back = Engine::FromJson<XSuperMapLayerData>(json);
  EXPECT_EQ(back.defaultTile->data, std::nullopt);
  EXPECT_EQ(back.defaultTile->res, std::nullopt);
  EXPECT_FALSE(back.tiles);
  ASSERT_EQ(back.objects->size(), 1u);
  EXPECT_THAT(*back.objects->at(0).lods, ElementsAre(0, 1));
  // Writing the record again must give the same text, which also covers the fields not checked one
  // by one.
  EXPECT_EQ(Engine::ToJson(back), json);
}

}  // namespace
}  // namespace XFrameWork::Authoring
