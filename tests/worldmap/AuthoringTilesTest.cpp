/*
 * Checks how tiles, layers, levels, cities, buildings and events take in a record, keep it as
 * their own and export it again. Data enters through SetConfigData, SetData or the layer setters,
 * is held in the component's record, and leaves through an export call as a record of another
 * type. Placement is shared between the record and the object's transform, so several tests move
 * the object and check which of the two wins. TakeErrors empties the log, so each check of
 * messages covers what happened since the one before. Single items are tested first, then the
 * layers and regions.
 */
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "worldmap/authoring/XSuperMapChunkTile.h"
#include "worldmap/authoring/XSuperMapEditorTile.h"
#include "worldmap/authoring/XSuperMapGridTiles.h"
#include "worldmap/authoring/XSuperMapLayerLevelTile.h"
#include "worldmap/authoring/XSuperMapLayerTile.h"

namespace XFrameWork::Authoring {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Dividing whole thousandths gives the same float as a literal such as 1.414f, so the pairs can be
// compared exactly. Adding 0.f turns -0 into 0 for the failure text.
std::vector<std::pair<float, float>> Pairs(const std::vector<Vector2>& points) {
  std::vector<std::pair<float, float>> pairs;
  // Rounded: the slant's cosine is not exactly 0.
  for (Vector2 p : points)
    pairs.emplace_back(std::round(p.x * 1000) / 1000 + 0.f, std::round(p.y * 1000) / 1000 + 0.f);
  return pairs;
}

class AuthoringTiles : public Testing::EngineTest {
 public:
  // A sample import with mostly different numbers, so that two fields swapped on the way in or out
  // show up. Its text is one that ground tiles are expected to drop.
  static std::shared_ptr<XSuperMapTileData> Tile(std::string layer, int32_t order) {
    auto tile = std::make_shared<XSuperMapTileData>();
    tile->pos = std::make_shared<XSuperMapTilePos>(3, -2);
    tile->res = "grass_01";
    tile->layer = std::move(layer);
    tile->order = order;
    tile->block = 1;
    tile->batch = 2;
    tile->clear = 3;
    tile->useLod = 1;
    tile->lods = NewArray<uint8_t>({1, 3});
    tile->data = "not taken";
    return tile;
  }
};

TEST_F(AuthoringTiles, ARecordCopyTakesTheTargetsKindAndKeepsItsNameAndDepth) {
  const auto ground = Spawn<XSuperMapGridGroundTile>();
  EXPECT_EQ(ground->mapData()->LayerType(), 2);
  EXPECT_THAT(*ground->mapData()->Lods, IsEmpty());
  EXPECT_TRUE(ground->GetData<GridData>());
  // Asking for a record of another class gives null instead of a wrongly typed one.
  EXPECT_FALSE(ground->GetData<DecorateData>());

  ground->mapData()->Name = "mine";
  ground->mapData()->Depth = 7;
  auto other = std::make_shared<DecorateData>();
  other->Name = "theirs";
  other->TileRes = "rock";
  other->Custom = "c";
  other->Lods = NewArray<uint8_t>({2});
  other->Layer = 4;
  // The copy takes the resource, text and detail levels from the other record and the coordinates
  // from the arguments. The layer stays 2 although the source says 4, because the target's kind
  // decides it, and the name and depth stay as set.
  ground->SetData(5, 6, other);
  const auto& mine = *ground->mapData();
  EXPECT_EQ(std::tuple(mine.Layer, mine.TileX, mine.TileZ, mine.TileRes, mine.Custom),
            std::tuple(2, 5, 6, Text("rock"), Text("c")));
  EXPECT_EQ(std::tuple(mine.Name, mine.Depth), std::tuple(Text("mine"), 7.f));
  // The detail levels are a separate array with equal content, so a later change to the source
  // cannot reach this tile.
  EXPECT_NE(mine.Lods, other->Lods);
  EXPECT_THAT(*mine.Lods, ElementsAre(2));
}

TEST_F(AuthoringTiles, AnItemRecordCopiesOnlyFromItsOwnClass) {
  DecorateData decoration;
  DetailData detail;
  detail.TileRes = "bush";
  detail.ResType = 3;
  // The shared fields are copied before the class is checked. After the exception TileRes is
  // already bush, while ResType, which belongs to the item's own class, is still 0.
  EXPECT_THROW(decoration.SetData(detail), Engine::TypeError);
  EXPECT_EQ(decoration.TileRes, "bush");
  EXPECT_EQ(decoration.ResType, 0);
  DecorateData same;
  same.ResType = 2;
  decoration.SetData(same);
  EXPECT_EQ(decoration.ResType, 2);
}

TEST_F(AuthoringTiles, AGroundTileRoundTripsAndMatchesItsDefault) {
  const auto ground = Spawn<XSuperMapGridGroundTile>();
  // The layer name is matched without regard to case and is exported in its declared spelling,
  // Object.
  ground->SetConfigData(Tile("object", 4));
  const auto exported = ground->ExportMapData();
  EXPECT_EQ(exported->layer, "Object");
  EXPECT_EQ(*exported->pos, XSuperMapTilePos(3, -2));
  EXPECT_EQ(exported->data, std::nullopt);
  EXPECT_TRUE(ground->CheckDefaultData(exported));
  EXPECT_FALSE(ground->CheckDefaultData(nullptr));

  const auto copy = Spawn<XSuperMapGridGroundTile>();
  copy->SetConfigData(exported);
  EXPECT_EQ(Engine::ToJson(*copy->ExportMapData()), Engine::ToJson(*exported));
  // Coordinates passed as arguments win over the position inside the record, here (3, -2).
  copy->SetConfigData(7, 8, exported);
  EXPECT_EQ(*copy->ExportMapData()->pos, XSuperMapTilePos(7, 8));

  // The flag tells whether the changed tile still counts as the default one. A different batch is
  // ignored, while order, clear, layer, detail levels and resource have to match.
  const struct {
    const char* what;
    std::function<void(XSuperMapTileData&)> change;
    bool isDefault;
  } cases[] = {{"batch", [](auto& t) { t.batch = 9; }, true},
               {"order", [](auto& t) { t.order = 9; }, false},
               {"clear", [](auto& t) { t.clear = 9; }, false},
               {"layer", [](auto& t) { t.layer = "Ground"; }, false},
               {"lods",
                [](auto& t) {
                  // The same levels in another order count as a difference.
                  t.lods = NewArray<uint8_t>({3, 1});
                },
                false},
               {"null res", [](auto& t) { t.res = std::nullopt; }, false}};
  for (const auto& [what, change, isDefault] : cases) {
    // Each case starts from a fresh copy, so the changes do not add up. The copy still shares its
    // arrays with the exported record, which is why the case above replaces the list and does not
    // write into it.
    auto changed = std::make_shared<XSuperMapTileData>(*exported);
    change(*changed);
    EXPECT_EQ(ground->CheckDefaultData(changed), isDefault) << what;
  }
}

TEST_F(AuthoringTiles, ImportsOfNothingAndUnknownLayersAreReported) {
  const auto ground = Spawn<XSuperMapGridGroundTile>();
  ground->SetConfigData(nullptr);
  ground->SetConfigData(1, 1, nullptr);
  Spawn<XSuperMapGridDecorateTile>()->SetConfigData(nullptr);
  // The null is typed so that it selects the overload taking a record.
  Spawn<XSuperMapGridBuildTile>()->SetData(1, 2, std::shared_ptr<XSuperMapBuildData>());
  // Four null imports leave three messages, so one of these paths returns without logging.
  EXPECT_THAT(TakeErrors(), ElementsAre("数据为空!", "数据为空!", "数据为空!"));
  EXPECT_EQ(ground->mapData()->TileRes, std::nullopt);

  // An unknown layer name is logged and becomes 0, and 0 has the name None, so it still exports
  // text.
  ground->SetConfigData(Tile("Sky", 1));
  EXPECT_THAT(TakeErrors(), ElementsAre("enum转换失败: Sky"));
  EXPECT_EQ(ground->mapData()->RenderLayer, 0);
  // A render layer without a name exports none.
  EXPECT_EQ(Spawn<XSuperMapGridGroundTile>()->ExportMapData()->layer, "None");
  // 42 matches no render layer, so the exported name is null and not a number.
  ground->mapData()->RenderLayer = 42;
  EXPECT_EQ(ground->ExportMapData()->layer, std::nullopt);
}

TEST_F(AuthoringTiles, BackgroundTilesKeepTheirLayerAndConnectionsExportAsBackground) {
  const auto background = Spawn<XSuperMapGridBackGroundTile>();
  background->SetConfigData(Tile("Effect", 1));
  EXPECT_EQ(background->ExportMapData()->layer, "Effect");
  auto shaped = std::make_shared<BackGroundData>();
  shaped->TileRes = "sea";
  background->SetConfigData(shaped);
  EXPECT_EQ(background->mapData()->TileRes, "sea");
  EXPECT_EQ(background->mapData()->LayerType(), 1);

  XSuperMapBackGroundData own;
  own.pos = std::make_shared<XSuperMapTilePos>(1, 2);
  own.layer = "UIFight";
  BackGroundData record;
  // This import carries a layer name of its own, yet the render layer already in the record must
  // stay 5.
  record.RenderLayer = 5;
  record.SetConfigData(own);
  EXPECT_EQ(record.RenderLayer, 5);

  const auto connect = Spawn<XSuperMapGridBGConnectTile>();
  // The import says Object and has two detail levels, but a connection exports as Background with
  // an empty list whatever it was given.
  connect->SetData(Tile("Object", 2));
  const auto exported = connect->GenExportData();
  EXPECT_EQ(exported->layer, "Background");
  EXPECT_THAT(*exported->lods, IsEmpty());
  EXPECT_EQ(connect->mapData()->LayerType(), 11);
}

TEST_F(AuthoringTiles, PlacementsAreRoundedHalfToEven) {
  const auto decoration = Spawn<XSuperMapGridDecorateTile>();
  // 0.0625 is exact in binary, so 62.5 thousandths is a true tie and goes to the even 62. Rounding
  // halves away from zero would give 0.063.
  const std::pair<float, float> cases[] = {{1.23456f, 1.235f}, {0.0625f, 0.062f}, {-0.0625f, -0.062f}};
  for (const auto& [x, rounded] : cases) {
    decoration->GetTransform()->SetPosition({x, 0, 0});
    EXPECT_EQ(decoration->ExportMapData()->resData->x, rounded) << x;
  }
}

TEST_F(AuthoringTiles, DecorationsExportTheirPlacementAndNoCoveredTiles) {
  const auto decoration = Spawn<XSuperMapGridDecorateTile>();
  const auto parent = SceneObject::New("Parent");
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  decoration->GetTransform()->SetParent(parent->GetTransform());
  // The export gives the scale in the world, 2 times 1.5 = 3 on x, where an object tile gives its
  // local scale.
  decoration->GetTransform()->SetLocalScale({1.5f, 1, 1});
  decoration->GetTransform()->SetEulerAngles({0, 30, 0});
  auto imported = std::make_shared<XSuperMapDecorationData>();
  imported->resData = std::make_shared<XSuperMapResData>();
  imported->resData->res = "tree";
  imported->resData->layer = "object";
  imported->resData->order = 6;
  imported->clear = 1;
  // The import comes after the object was placed and must leave its transform alone: the scale and
  // angle exported below are the ones set above.
  decoration->SetConfigData(imported);
  decoration->GetData<DecorateData>()->ResType = 2;

  const auto exported = decoration->ExportMapData();
  // The record has no name yet, so the resource name stands in. Once a name is set, that one is
  // exported.
  EXPECT_EQ(exported->name, "tree");
  EXPECT_FALSE(exported->coverTiles);
  EXPECT_EQ(exported->clear, 1);
  const XSuperMapResData& res = *exported->resData;
  EXPECT_EQ(std::tuple(res.res, res.resType, res.layer, res.order),
            std::tuple(Text("tree"), 2, Text("Object"), 6));
  EXPECT_EQ(Vector3(res.scaleX, res.scaleY, res.scaleZ), Vector3(3, 2, 2));
  EXPECT_EQ(res.eulerY, 30);

  decoration->mapData()->Name = "oak";
  EXPECT_EQ(decoration->ExportMapData()->name, "oak");
}

TEST_F(AuthoringTiles, DetailsAndObjectsCoverTheTilesOfTheirBounds) {
  // The map root supplies the cell size that turns world bounds into tiles.
  Spawn<XSuperMapEditorTile>("MapRoot")->SetMapData("M", 10, 10, 1, 1, 3, 5);
  const auto detail = Spawn<XSuperMapGridDetailTile>();
  const auto shape = SceneObject::New("Shape", detail->GetTransform());
  const auto box = shape->AddComponent<Engine::BoxCollider>();
  // On x the box reaches from 1.35 - 1.15 = 0.2 to 2.5, and on z from -1.5 to 0.5. Rounded up, the
  // ends give the tiles (1, -1) and (3, 1). The list holds these two corners and not the tiles
  // between them.
  box->SetCenter({1.35f, 0, -0.5f});
  box->SetSize({2.3f, 1, 2});
  const auto exported = detail->ExportMapData();
  ASSERT_TRUE(exported->coverTiles);
  EXPECT_THAT(*exported->coverTiles, ElementsAre(XSuperMapTilePos(1, -1), XSuperMapTilePos(3, 1)));

  const auto object = Spawn<XSuperMapGridObjectTile>();
  ASSERT_TRUE(object->GetCoverTile());
  // An object tile without a visual gives an empty list, while a decoration exports null.
  EXPECT_THAT(*object->GetCoverTile(), IsEmpty());
  const auto visual = SceneObject::New("Visual", object->GetTransform());
  object->SetTileObject(visual);
  EXPECT_EQ(object->GetTileName(), "Visual");
  EXPECT_EQ(object->GetCoverTile()->size(), 2u);
  // The visual was created without a collider, so the tile has added one by now to have bounds to
  // measure.
  EXPECT_TRUE(visual->GetComponent<Engine::BoxCollider>());
  object->DestroyTileObject();
  // The scene object itself is destroyed, and a handle to a destroyed object tests as false.
  EXPECT_FALSE(visual);
  EXPECT_EQ(object->GetTileName(), "");
}

TEST_F(AuthoringTiles, ObjectsTakeOnlyTheirDetailLevelsAndExportTheirOwnPlacement) {
  const auto object = Spawn<XSuperMapGridObjectTile>();
  auto imported = std::make_shared<XSuperMapObjectData>();
  imported->useLod = 1;
  imported->resData = std::make_shared<XSuperMapResData>();
  imported->resData->res = "not taken";
  object->SetConfigData(imported);
  // The list is shared with the import, not copied as in a copy between two tile records, so a
  // change on one side shows on the other.
  EXPECT_EQ(object->mapData()->Lods, imported->lods);
  EXPECT_TRUE(object->mapData()->UseLod);
  EXPECT_EQ(object->mapData()->TileRes, std::nullopt);

  const auto parent = SceneObject::New("Parent");
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  object->GetTransform()->SetParent(parent->GetTransform());
  // The local 1.5 is what gets exported, although the parent makes it 3 in the world.
  object->GetTransform()->SetLocalScale({1.5f, 1, 1});
  object->GetData<ObjectData>()->SetData("house", 3);
  object->mapData()->RenderLayer = 42;
  const auto exported = object->ExportMapData();
  EXPECT_EQ(exported->type, 3);
  EXPECT_EQ(exported->resData->layer, std::nullopt);
  EXPECT_EQ(exported->resData->scaleX, 1.5f);
  EXPECT_EQ(exported->lods, imported->lods);
}

TEST_F(AuthoringTiles, BuildingSlotsAndEventsFollowTheirObjects) {
  const auto build = Spawn<XSuperMapGridBuildTile>();
  const auto visual = SceneObject::New("Visual", build->GetTransform());
  visual->GetTransform()->SetLocalPosition({1, 2, 3});
  build->SetTileObject(visual);
  // Buildings stand on the ground plane: the height 7 is dropped, and the y of BuildPos is the z
  // of the world. By then the visual's offset of (1, 2, 3) is gone as well.
  build->SetPos({5, 7, 9});
  EXPECT_EQ(build->GetData<BuildData>()->BuildPos, Vector2(5, 9));
  EXPECT_EQ(build->GetTransform()->Position(), Vector3(5, 0, 9));
  EXPECT_EQ(visual->GetTransform()->LocalPosition(), Vector3(0));
  build->GetTransform()->SetPosition({1, 0, 1});
  // With false the record wins and the object is put back to (5, 9). With true the record takes
  // the position of the object.
  build->SyncPosToData(false);
  EXPECT_EQ(build->GetTransform()->Position(), Vector3(5, 0, 9));
  build->GetTransform()->SetPosition({2, 0, 3});
  build->SyncPosToData(true);
  EXPECT_EQ(build->GetData<BuildData>()->BuildPos, Vector2(2, 3));

  build->SetData(4, 11, "barracks", {6, 6}, {2, 2});
  build->GetTransform()->SetPosition({8, 0, 1});
  build->GetTransform()->SetEulerAngles({0, 90, 0});
  // The export reads the object's place, (8, 1), and not the {6, 6} given to SetData. It also
  // writes that place back into the record.
  const auto exported = build->ExportData();
  EXPECT_EQ(std::tuple(exported->BuildId, exported->BuildRes, exported->BuildPos, exported->BuildSize),
            std::tuple(11, Text("barracks"), Vector2(8, 1), Vector2(2, 2)));
  // Angles pass through a rotation and back, so a small tolerance is needed.
  EXPECT_NEAR(exported->Rotation.y, 90, 1e-3);
  EXPECT_EQ(build->GetData<BuildData>()->BuildPos, Vector2(8, 1));
  EXPECT_EQ(build->GetData<BuildData>()->RegionId, 4);

  const auto event = Spawn<XSuperMapGridEventTile>();
  auto record = std::make_shared<XSuperMapLevelEventData>();
  record->LevelId = 99;
  record->EventId = 5;
  record->EventType = 1;
  record->EventPos = {3, 4};
  // The level passed as an argument replaces the 99 in the record, and the resource name Monster
  // follows from the event type 1.
  event->SetData(12, record);
  const auto& stored = *event->GetData<EventData>();
  EXPECT_EQ(std::tuple(stored.LevelId, stored.EventRes), std::tuple(12, Text("Monster")));
  EXPECT_EQ(event->GetTransform()->Position(), Vector3(3, 0, 4));
  event->GetTransform()->SetPosition({6, 0, 7});
  // For an event, false still takes the object's position into the record, the opposite of what a
  // building does with the same argument. The reference taken above sees the change, so the record
  // is updated in place.
  event->SyncPosToData(false);
  EXPECT_EQ(stored.EventPos, Vector2(6, 7));
  EXPECT_EQ(event->ExportData()->LevelId, 12);
  event->SetData(12, stored.Clone());
  EXPECT_EQ(event->GetData<EventData>()->EventRes, "Monster");
}

TEST_F(AuthoringTiles, ACopiedItemHasARecordOfItsOwnAndItsOwnTileObject) {
  const auto ground = Spawn<XSuperMapGridGroundTile>("Tile");
  ground->SetConfigData(Tile("Object", 4));
  ground->SetTileObject(SceneObject::New("Visual", ground->GetTransform()));
  // Instantiate must give the copy its own record and its own detail list, or an edit to one tile
  // would change both. The link to the visual must point at the copied child and not at the
  // original.
  const auto copy =
      Engine::Template::Instantiate(*ground->GetSceneObject())->GetComponent<XSuperMapGridGroundTile>();
  EXPECT_EQ(Engine::ToJson(*copy->ExportMapData()), Engine::ToJson(*ground->ExportMapData()));
  EXPECT_NE(copy->mapData(), ground->mapData());
  EXPECT_NE(copy->mapData()->Lods, ground->mapData()->Lods);
  EXPECT_TRUE(copy->GetTileObject()->GetTransform()->IsChildOf(*copy->GetTransform()));
}

TEST_F(AuthoringTiles, SortOrderReachesTheActiveSprites) {
  const auto tile = Spawn<XSuperMapGridGroundTile>();
  const auto shown = SceneObject::New("Shown", tile->GetTransform())->AddComponent<Engine::SpriteRenderer>();
  const auto hidden =
      SceneObject::New("Hidden", tile->GetTransform())->AddComponent<Engine::SpriteRenderer>();
  // Inactive sprites are skipped and keep their order of 0, so an object switched on later does
  // not have the new order by itself.
  hidden->GetSceneObject()->SetActive(false);
  tile->ResetSortOrder(12, static_cast<int32_t>(XSuperMapRenderLayerType::ObjectTop));
  EXPECT_EQ(std::tuple(shown->sortingOrder, shown->SortingLayerName()),
            std::tuple(12, std::string("ObjectTop")));
  EXPECT_EQ(hidden->sortingOrder, 0);
}

class AuthoringLayers : public Testing::EngineTest {
 public:
  // Gives the layers a parent with the id 12 in both its name and its record, covering 8 by 8
  // tiles from the origin.
  AuthoringLayers() {
    chunk = Spawn<XSuperMapChunkTile>("Chunk_12");
    chunk->SetChunkData(12, 0, 0, 8, 8, "");
  }
  // Parenting matters here: a layer finds its chunk id through the chunk above it, and one without
  // a chunk ends up with 0.
  Handle<XSuperMapLayerTile> NewLayer(std::string name) {
    return Spawn<XSuperMapLayerTile>(std::move(name), chunk->GetTransform());
  }

  Handle<XSuperMapChunkTile> chunk;
};

TEST_F(AuthoringLayers, ValidationFillsTheChunkAndTheKindOnce) {
  const auto layer = NewLayer("Layer_Decoration");
  // The text after Layer_ gives the kind, 4 for Decoration, and the parent gives the chunk id.
  layer->GetSceneObject()->SendMessage("OnValidate");
  EXPECT_EQ(std::tuple(layer->mapData->ChunkId, layer->mapData->Layer), std::tuple(12, 4));
  EXPECT_TRUE(layer->defaultTileData);
  // Values already filled in are kept, so neither a new name nor a new chunk id changes the layer
  // on the next validation.
  layer->GetSceneObject()->SetName("Layer_Object");
  chunk->SetChunkData(13, 0, 0, 8, 8, "");
  layer->GetSceneObject()->SendMessage("OnValidate");
  EXPECT_EQ(std::tuple(layer->mapData->ChunkId, layer->mapData->Layer), std::tuple(12, 4));

  // No chunk above and no known kind in the name: both values stay 0 and just the kind is
  // reported.
  const auto stray = Spawn<XSuperMapLayerTile>("Layer_Clouds");
  stray->OnValidate();
  EXPECT_EQ(std::tuple(stray->mapData->ChunkId, stray->mapData->Layer), std::tuple(0, 0));
  EXPECT_THAT(TakeErrors(), ElementsAre("enum转换失败: Clouds"));
}

TEST_F(AuthoringLayers, ALayerAndItsDefaultTileRoundTrip) {
  const auto layer = NewLayer("Layer_Ground");
  EXPECT_FALSE(layer->ExportMapData());
  layer->SetLayerData(12, 2, 2, 5, true, "layer text");
  layer->SetLayerDefaultData("sand", 3, 4, 1, 6, 2, "tile text");
  layer->SetLayerDefaultLods(true, NewArray<uint8_t>({0, 2}));
  const auto exported = layer->ExportMapData();
  EXPECT_EQ(std::tuple(exported->name, exported->layer, exported->order, exported->type, exported->data),
            std::tuple(Text("Ground"), Text("Ground"), 5, 2, Text("layer text")));
  ASSERT_TRUE(exported->defaultTile);
  // A default tile stands for no particular cell, so it exports no position and comes back at 0,
  // 0.
  EXPECT_FALSE(exported->defaultTile->pos);

  const auto copy = NewLayer("Layer_Copy");
  // The 0 passed as the kind gives way to the one named in the record: Ground becomes 2, as
  // checked below.
  copy->SetLayerData(12, 0, exported);
  EXPECT_EQ(Engine::ToJson(*copy->ExportMapData()), Engine::ToJson(*exported));
  const GridData& tile = *copy->defaultTileData;
  EXPECT_EQ(std::tuple(tile.TileX, tile.TileZ, tile.Layer, tile.TileRes, tile.RenderLayer, tile.Order,
                       tile.Block, tile.Batch, tile.Clear),
            std::tuple(0, 0, 2, Text("sand"), 3, 4, 1, 6, 2));
  EXPECT_EQ(copy->GetLayerDefaultCustom(), "tile text");
  EXPECT_THAT(*tile.Lods, ElementsAre(0, 2));
  EXPECT_EQ(copy->mapData->Layer, 2);

  layer->SetLayerData(12, 2, 2, 5, false, "");
  EXPECT_FALSE(layer->ExportMapData()->defaultTile);
  EXPECT_FALSE(layer->GetLayerDefaultData());
  // Only 1 switches the default tile on. With 2 the tile in the record is ignored, although it is
  // there, and the getters answer with empty values.
  exported->useDefaultTile = 2;
  const auto third = NewLayer("Layer_Third");
  third->SetLayerData(12, 0, exported);
  EXPECT_FALSE(third->CheckUseDefaultTile());
  EXPECT_FALSE(third->defaultTileData);
  EXPECT_EQ(third->GetLayerDefaultTileRes(), "");
}

TEST_F(AuthoringLayers, TheBaseLayerHasOnlyItsRecord) {
  const auto base = Spawn<XSuperMapLayerBaseTile>();
  // There is no record to hold the text yet, so it is lost without an error.
  base->SetCustom("ignored");
  EXPECT_FALSE(base->GetLayerData());
  EXPECT_EQ(base->GetCustom(), "");
  base->mapData = std::make_shared<LayerBaseData>();
  // The kind 5 supplies the exported name Object.
  base->mapData->SetData(3, 5, "text");
  EXPECT_EQ(base->GetLayerData()->Custom, "text");
  const auto exported = base->mapData->ExportMapData();
  EXPECT_EQ(std::tuple(exported->name, exported->data, exported->type),
            std::tuple(Text("Object"), Text("text"), 0));
}

TEST_F(AuthoringLayers, LevelAreasAreSlantedQuadrilateralsOrRectangles) {
  const auto level = Spawn<XSuperMapLayerLevelTile>();
  EXPECT_FALSE(level->CheckInTile(0, 0));
  EXPECT_EQ(level->GetPos(), Vector3(0));
  level->SetData(1, 7, {0, 0}, {2, 4}, {1, 1});
  // Type 1 is the slanted shape, here with a right angle and no turn. Its size {2, 4} runs 4 along
  // x and 2 along z, and points on its border such as (2, 0) are outside.
  level->SetRegionTypeData(1, 90, 0);
  EXPECT_THAT(
      Pairs(*level->Data()->GetRegionPosList()),
      ElementsAre(std::pair(0.f, 0.f), std::pair(4.f, 0.f), std::pair(4.f, 2.f), std::pair(0.f, 2.f)));
  EXPECT_TRUE(level->CheckInTile(1, 1));
  EXPECT_FALSE(level->CheckInTile(2, 0));
  EXPECT_FALSE(level->CheckInTile(2, 3));

  // Type 0 is the plain rectangle and reads the same size the other way, 2 along x and 4 along z.
  // That moves (2, 3) inside, and the corner (2, 4) counts too.
  level->SetRegionTypeData(0, 90, 0);
  EXPECT_TRUE(level->CheckInTile(2, 3));
  EXPECT_TRUE(level->CheckInTile(2, 4));
  EXPECT_FALSE(level->CheckInTile(3, 1));

  // A turned area still lists its lowest corner first, counter-clockwise.
  LevelData turned;
  // Turned by 45 degrees, the x side of length 2 ends at (1.414, -1.414), which is lower than the
  // anchor and so comes first. The opposite corner follows at (2.828, 0).
  turned.SetData(0, 0, {0, 0}, {2, 2}, {});
  turned.SetRegionTypeData(1, 90, 45);
  const auto corners = Pairs(*turned.GetRegionPosList());
  EXPECT_EQ(corners[0], std::pair(1.414f, -1.414f));
  EXPECT_EQ(corners[1], std::pair(2.828f, 0.f));
}

TEST_F(AuthoringLayers, LevelImportsKeepOrTakeTheShape) {
  const auto level = Spawn<XSuperMapLayerLevelTile>();
  level->OnValidate();
  EXPECT_EQ(level->Data()->AngleInDegrees, 90);
  level->SetRegionTypeData(1, 60, 15);
  auto exported = std::make_shared<XSuperMapLevelData>();
  exported->LevelId = 8;
  exported->LevelPos = {3, 4};
  // An exported level carries corner points but no region type, so the slanted type set before is
  // kept.
  level->SetData(2, exported);
  EXPECT_EQ(std::tuple(level->Data()->Layer, level->Data()->LevelId, level->Data()->RegionType),
            std::tuple(2, 8, 1));
  EXPECT_EQ(level->GetTransform()->Position(), Vector3(3, 0, 4));

  auto authored = LevelData::GetData(5, 9, {1, 1}, {1, 1}, {2, 2});
  // An authored level does carry its shape, so the type goes back to 0 and the angle to 90. The
  // layer comes from the argument, 6, but the id 9 in the record wins over the 100.
  level->SetData(6, 100, authored);
  EXPECT_EQ(std::tuple(level->Data()->Layer, level->Data()->LevelId, level->Data()->RegionType,
                       level->Data()->AngleInDegrees),
            std::tuple(6, 9, 0, 90.f));
  const auto out = level->ExportData();
  EXPECT_EQ(out->CampPos, Vector2(2, 2));
  EXPECT_EQ(out->RegionPosList->size(), 4u);
  EXPECT_FALSE(out->EventList);
  // GetData hands out a copy, while Data gives the record itself, so this write must have no
  // effect.
  level->GetData()->LevelId = 0;
  EXPECT_EQ(level->Data()->LevelId, 9);
}

TEST_F(AuthoringLayers, RegionsHaveACentreAndImportLikeLevels) {
  const auto city = Spawn<XSuperMapMainCityTile>();
  EXPECT_EQ(city->GetRegionCenter(), Vector2(0));
  city->SetData(1, 0, 3, 0.5f, {10, 20}, {4, 4}, {2, 2});
  // The position is the low corner and the centre lies half a size further: 10 + 4 / 2 = 12 and 20
  // + 4 / 2 = 22. The object itself is placed at the corner.
  EXPECT_TRUE(Engine::NearlyEqual(city->GetRegionCenter(), Vector2(12, 22)));
  EXPECT_EQ(city->GetTransform()->Position(), Vector3(10, 0, 20));
  city->SetSize(2);
  const auto exported = city->ExportData();
  EXPECT_EQ(std::tuple(exported->RegionLevel, exported->GridSize, exported->BuildSize),
            std::tuple(3, 2.f, Vector2(2, 2)));
  EXPECT_FALSE(exported->buildList);

  const auto copy = Spawn<XSuperMapMainCityTile>();
  exported->RegionId = 17;
  // As with levels, the id in the record wins over the argument 0 and the layer comes from the
  // argument.
  copy->SetData(4, 0, exported);
  EXPECT_EQ(std::tuple(copy->Data()->Layer, copy->Data()->RegionId), std::tuple(4, 17));
  // The layer is the one field meant to differ, so it is made equal before the two texts are
  // compared.
  exported->Layer = 4;
  EXPECT_EQ(Engine::ToJson(*copy->ExportData()), Engine::ToJson(*exported));
}

}  // namespace
}  // namespace XFrameWork::Authoring
