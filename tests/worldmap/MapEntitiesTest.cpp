/*
 * Drives map entities from record to renderer against a loader whose answers the test releases
 * itself. Add turns a record into an entity, the entity asks for its resources, and the requests
 * wait in the loader until Settle or AnswerMatching answers them; Remove hands the resources back.
 * Order matters: a map must be loaded before Add, and what a renderer shows is read once the
 * answers are in. The last test puts the map on a pixel fixture and compares the drawn picture at
 * chosen spots.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/SpriteRenderer.h"
#include "render/XRenderManager.h"
#include "support/PixelTest.h"
#include "worldmap/MapTest.h"
#include "worldmap/data/XSuperMapBorderInfo.h"
#include "worldmap/entities/XSuperMapDCEntity.h"
#include "worldmap/entities/XSuperMapECS_DCEntity.h"
#include "worldmap/entities/XSuperMapGridEntity.h"
#include "worldmap/entities/XSuperMapObjectEntity.h"

namespace XFrameWork::SuperMap {
namespace {

using Engine::Concat;
using Engine::Renderer;

class MapEntities : public MapTest {
 public:
  // A loaded map with one tile, on which the test creates the entities itself.
  void LoadEmpty() {
    UseRecords({{Type::Tile, {Place(1000, Grass, {20, 20})}}});
    Load();
  }
  // The record is copied, so a test may change and reuse its own. The entity is put below the
  // current map, so a map has to be loaded first.
  static void Add(const Record& record) {
    XSuperMapHelper::CreateEntity(std::make_shared<Record>(record), XSuperMap::Current->transform);
  }
  static void Add(int32_t eid, int32_t resId) { Add(Place(eid, resId, {20, 20})); }
  // Removal goes by the Eid; the zero resource and the empty place in this record do not matter.
  static void Remove(int32_t eid) { XSuperMapHelper::RemoveEntity(Place(eid, 0, {})); }

  static Handle<Renderer> RendererOf(int32_t eid) {
    return Engine::Require(XSuperMapHelper::GetEntity<XSuperMapRendererEntity>(eid), "the entity")
        .GetRenderer();
  }
  // "" while it is hidden.
  static std::string TextureOf(int32_t eid, const char* property) {
    const Handle<Renderer> renderer = RendererOf(eid);
    if (!renderer || !renderer->IsEnabled()) return "";
    const auto texture = renderer->SharedMaterial()->GetTexture(property);
    return texture ? texture->Name() : "none";
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> requests;
    for (const auto& request : loader.pending)
      requests.push_back(Concat(request.function, ' ', request.path, ' ', request.name));
    return requests;
  }
  // Whether a request is answered inside the call.
  static bool IsLoaded(int32_t resId) {
    // A resource in use answers the request before LoadRes returns. UnloadRes with the same
    // callback then takes the request back, so the probe does not change the number of users. The
    // flag is shared because the callback keeps its own copy of the pointer.
    const auto answered = std::make_shared<bool>();
    const ResCallback probe = [answered](const ResDataPtr&, const Handle<Engine::Object>&) {
      *answered = true;
    };
    XSuperMapHelper::LoadRes(resId, probe);
    XSuperMapHelper::UnloadRes(resId, probe);
    return *answered;
  }
};

TEST_F(MapEntities, EachKindOfResourceIsAskedForOnceAndInItsOwnWay) {
  world.summary.ResMap[Cloud].ResType = XSuperMapResType::SinglePrefab;
  world.summary.ResMap[Snow].ResType = XSuperMapResType{9};
  LoadEmpty();
  std::vector<int> answered;
  // Nine requests lead to six loads: the second Rock joins the running load, Grass is already in
  // use by the tile, and Snow's kind has no loader call. Grass and Snow are therefore answered
  // inside the request, ahead of Rock.
  for (int res : {Rock, Sand, Road, Field, Town, Cloud, Rock, Grass, Snow})
    XSuperMapHelper::LoadRes(
        res, [&, res](const ResDataPtr&, const Handle<Engine::Object>&) { answered.push_back(res); });
  EXPECT_THAT(Requests(),
              ElementsAre("Async_FindTexture Art Rock.png", "Async_FindTexture Art/Sand.png Sand.png",
                          "Async_LoadUISprite Road Road", "Async_LoadUISprite Field Field",
                          "Async_LoadAnyPrefab Art Town", "Async_LoadAnyPrefab Art/Cloud.png Cloud"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("res[7] has the unknown ResType 9")));
  loader.AnswerMatching("Rock");
  EXPECT_THAT(answered, ElementsAre(Grass, Snow, Rock, Rock));
}

TEST_F(MapEntities, AResourceStaysLoadedUntilItsLastUserHandsItBack) {
  LoadEmpty();
  // The first user's load fails, which leaves it no reference to hand back.
  Add(1, Town);
  // The list is emptied before the answer runs, so a request made during the answer would land in
  // a fresh list.
  std::exchange(loader.pending, {}).at(0).answer(nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript(
                                "The map's res[12], Art/Town.prefab, was not found: "
                                "App.ResUtil.Async_LoadAnyPrefab(\"Art\", \"Town\") answered no asset")));
  Add(2, Town);
  Add(3, Town);
  Settle();
  const Handle<SceneObject> town = XSuperMapHelper::GetEntity<XSuperMapObjectEntity>(3)->GetSceneObject();
  EXPECT_TRUE(town->IsActiveInHierarchy());
  // Entities 2 and 3 hold the two references. Were the failed entity 1 to hand one back too,
  // removing entity 2 would unload the prefab while entity 3 still shows it.
  Remove(1);
  Remove(2);
  EXPECT_TRUE(IsLoaded(Town));
  Remove(3);
  EXPECT_FALSE(IsLoaded(Town));
  Settle();
  EXPECT_FALSE(town);
}

TEST_F(MapEntities, ATextureOrSpriteThatIsNotFoundIsToldOnceWithWhereItWasAskedFor) {
  LoadEmpty();
  loader.assets["Rock.png"] = loader.assets["Road"] = nullptr;
  // The second round meets the same two failures, yet the list below holds each message once.
  for (int round = 0; round < 2; ++round) {
    Add(1, Rock);
    Add(2, Road);
    Settle();
    EXPECT_EQ(TextureOf(1, "_MainTex"), "");
    Remove(1);
    Remove(2);
  }
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(FromScript("The map's res[6], Art/Rock.png, was not found: "
                             "App.ResUtil.Async_FindTexture(\"Art\", \"Rock.png\") answered no asset"),
                  FromScript("The map's res[8], Art/Road.png, was not found: "
                             "App.ResUtil.Async_LoadUISprite(\"Road\") answered no asset")));
}

TEST_F(MapEntities, ALoadThatIsParkedTakesRequestsAndHandBacksAsARunningOneDoes) {
  LoadEmpty();
  Add(1, Town);
  // Stopping the map parks the answer that comes next. Entity 2 joins the parked load without a
  // new request and entity 1 leaves it; running again delivers the prefab to entity 2.
  controller->SetRun(false);
  loader.AnswerMatching();
  Add(2, Town);
  Remove(1);
  EXPECT_THAT(Requests(), IsEmpty());
  controller->SetRun(true);
  EXPECT_TRUE(XSuperMapHelper::GetEntity<XSuperMapObjectEntity>(2)->GetSceneObject());
  Remove(2);
  EXPECT_FALSE(IsLoaded(Town));
}

TEST_F(MapEntities, AReusedEntityIgnoresTheAnswersForItsEarlierRecord) {
  LoadEmpty();
  Add(1, SplatA);
  Add(2, Road);
  Remove(1);
  Remove(2);
  Add(3, SplatB);
  Add(4, Field);

  // SplatA and Road answer records that are gone. After the other answers the terrain still waits
  // for Snow and the sprite for Field, so both stay hidden.
  for (const char* answer : {"SplatA", "Road", "prefab", "SplatB", "Rock"}) {
    loader.AnswerMatching(answer);
    EXPECT_EQ(TextureOf(3, "_SplatMap") + TextureOf(4, "_MainTex"), "") << answer;
  }
  loader.AnswerMatching();
  EXPECT_EQ(Concat(TextureOf(3, "_SplatMap"), TextureOf(3, "_MainTex"), TextureOf(3, "_Texture2"),
                   TextureOf(3, "_Texture3")),
            "SplatBRockSnownone");
  EXPECT_EQ(RendererOf(4).As<Engine::SpriteRenderer>()->GetSprite()->Name(), "Field");
}

TEST_F(MapEntities, EachLayerPlacesAndSortsByItsOwnRules) {
  LoadEmpty();
  // The look is the angles, the local scale and the sorting layer. Three layers stretch the y
  // scale by SQRT2, so 3 becomes 4.24, while Flower is tilted and keeps 3. Shore also takes in the
  // record's size of 10: 2 becomes 20 and 3 becomes 42.43.
  const struct {
    int32_t resId;
    const char* look;
  } cases[] = {
      {Road, "(0.00, 0.00, 0.00) (2.00, 4.24, 4.00) Background"},
      {Flower, "(315.00, 0.00, 0.00) (2.00, 3.00, 4.00) Ground"},
      {Cloud, "(0.00, 0.00, 0.00) (2.00, 4.24, 4.00) Object"},
      {Shore, "(0.00, 0.00, 0.00) (20.00, 42.43, 4.00) Background"},
  };
  for (const auto& [resId, look] : cases) {
    Record record = Place(1, resId, {10, 7.071f}, 10);
    record.Position.y = 2;
    record.Rotation = Quaternion(1, 0, 0, 0);
    record.Scale = {2, 3, 4};
    record.SortingOrder = resId;
    Add(record);
    Settle();
    const Transform& transform = *RendererOf(1)->GetTransform();
    // 7.071 times SQRT2 is 10, and taking the height of 2 from it leaves 8.
    EXPECT_EQ(Engine::ToText(transform.Position()), "(10.00, 2.00, 8.00)");
    EXPECT_EQ(
        Concat(transform.EulerAngles(), ' ', transform.LocalScale(), ' ', RendererOf(1)->SortingLayerName()),
        look);
    EXPECT_EQ(RendererOf(1)->sortingOrder, resId);
    Remove(1);
  }
}

TEST_F(MapEntities, AFullPoolDestroysWhatItIsGiven) {
  LoadEmpty();
  for (int eid = 0; eid < 103; ++eid) Add(eid, Road);
  Settle();
  for (int eid = 0; eid < 103; ++eid) Remove(eid);
  // 103 sprites come back and 100 are kept. Frames run before the count so that the destruction of
  // the other three has taken effect.
  RunFrames();
  EXPECT_EQ(controller->GetComponentsInChildren<Engine::SpriteRenderer>().size(), 100u);
  Add(1, Road);
  EXPECT_TRUE(RendererOf(1)->IsEnabled());
}

TEST_F(MapEntities, AConnectingPieceShowsWithoutItsHeightTexture) {
  // Cutting the list after Shore leaves the id of the height texture, 3, without an entry.
  world.summary.ResMap.resize(Shore + 1);
  LoadEmpty();
  Add(1, Shore);
  Settle();
  EXPECT_THAT(TakeErrors(), ElementsAre("resId[3] data error", "BGConnect height load error:"));
  EXPECT_EQ(TextureOf(1, "_MainTex") + TextureOf(1, "_SecTex"), "Shorenone");
}

TEST_F(MapEntities, ZoomingOutEnlargesDecorationsAndStrengthensTerrain) {
  // Between 10 and 20 the decoration grows by up to 1: at 12 it is 1 + 2 / 10 = 1.2, and beyond 20
  // it stays at 2. The terrain's limits are equal, so it jumps: up to 12 the intensity is 1, above
  // that 1 + 3 = 4.
  world.Layer(Type::Decorate).LODScaler = {10, 20, 1};
  world.Layer(Type::Terrain).LODScaler = {12, 12, 3};
  world.summary.ResMap[Pine].RenderId = 0;
  LoadEmpty();
  Add(1, Oak);
  Add(2, SplatA);
  // Its render was never built.
  Add(3, Pine);
  Settle();
  const auto scaleOf = [](int32_t eid) {
    const int id = XSuperMapHelper::GetEntity<XSuperMapECS_DCEntity>(eid)->GetEid();
    return Decorations().GetEntityHandle(id)->GetScale(id, Decorations().PropToIndex("tran"));
  };
  const auto intensityOf = [](int32_t eid) {
    return RendererOf(eid)->SharedMaterial()->GetFloat("_SplatIntensity");
  };

  const float steps[][3] = {{5, 1, 1}, {12, 1.2f, 1}, {15, 1.5f, 4}, {5, 1, 1}, {25, 2, 4}};
  for (const auto& [orth, scale, intensity] : steps) {
    Bridge::OrthChange(orth);
    EXPECT_EQ(scaleOf(1), Vector3(1, XSuperMapHelper::SQRT2, 1) * scale) << orth;
    EXPECT_EQ(intensityOf(2), intensity) << orth;
  }
  // Entities made after the zoom must start with the values for the last size, 25.
  Add(4, Oak);
  Add(5, SplatA);
  Settle();
  EXPECT_EQ(scaleOf(4).x, 2);
  EXPECT_EQ(intensityOf(5), 4);

  // A stopped map does not pass the zoom on, so the scale stays 2. Hiding still works, and does so
  // by a scale of zero.
  controller->SetRun(false);
  Bridge::OrthChange(5);
  EXPECT_EQ(scaleOf(1).x, 2);
  XSuperMapHelper::GetEntity<ISuperMapEntity>(1)->Show(false);
  EXPECT_EQ(scaleOf(1), Vector3(0));
}

TEST_F(MapEntities, ASpriteDecorationWaitsForItsHeightTexture) {
  LoadEmpty();
  // The height texture's name is made from this one: the separators become underscores, the ending
  // -02 goes and _H.png is added.
  loader.assets["Oak"].As<Engine::Sprite>()->GetTexture()->SetName("old-big tree|a-02");
  loader.assets["old_big_tree_a_H.png"] = loader.assets["Rock.png"];
  const auto tree = std::make_shared<XSuperMapDCEntity>();
  tree->Init(std::make_shared<Record>(Place(1, Oak, {})), nullptr);
  // Answers all but the height request, so the sprite itself is in and the renderer must still be
  // off.
  Settle("_H");
  EXPECT_THAT(Requests(),
              ElementsAre("Async_FindTexture Map/Sprite2D/Height/old_big_tree_a_H.png old_big_tree_a_H.png"));
  EXPECT_FALSE(tree->GetRenderer()->IsEnabled());
  Settle();
  tree->SetLodScale(3);
  tree->UpdateName();
  EXPECT_EQ(tree->GetRenderer()->Name(), "Oak_id:1_Show");
  EXPECT_EQ(tree->GetRenderer()->GetPropertyBlock().GetTexture("_SecTex")->Name(), "Rock");
  EXPECT_EQ(tree->GetRenderer()->GetTransform()->LocalScale().x, 3);
}

TEST_F(MapEntities, TheGridIsBuiltEvenWhenItIsHiddenAtOnce) {
  LoadEmpty();
  // The second call comes before the material is in. The grid is built all the same but inactive,
  // and a further call with true shows it, so the outcome depends on the earlier calls too.
  Bridge::SLGShowGrid(false);
  Bridge::SLGShowGrid(true);
  Settle();
  const auto grid = controller->GetComponentInChildren<XSuperMapGridEntity>(true);
  EXPECT_FALSE(grid->IsOnActiveObject());
  Bridge::SLGShowGrid(true);
  EXPECT_TRUE(grid->GetComponent<Renderer>()->IsActiveAndEnabled());
  EXPECT_EQ(grid->GetComponent<Renderer>()->SharedMaterial()->GetTextureScale("_MainTex"), Vector2(1200));

  Engine::DestroyNow(grid->GetSceneObject());
  loader.assets["WorldGridMaterial"] = nullptr;
  Bridge::SLGShowGrid(true);
  Settle();
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("GridMesh load mat faild")));
  EXPECT_FALSE(SceneObject::Find("GridEntity") || SceneObject::Find("GridEntityBuild"));
}

using MapPixels = MapFixture<Testing::PixelTest>;

// One edit unit is four pixels, and the view runs from (12, 12) to (28, 28).
TEST_F(MapPixels, EveryKindIsDrawnOnItsSpotAndInItsOrder) {
  Spawn<XRenderManager>()->InitPipeline(
      Engine::BuiltinAssets::Find<Engine::PipelineAsset>("Builtin/Default.pipeline"), {});
  // Half the height of the view: 8 units to each side of 20 give 12 to 28.
  camera->orthographicSize = 8;
  camera->GetTransform()->SetEulerAngles({45, 0, 0});
  // Backing off along the view direction keeps (20, 20) in the middle of the picture.
  camera->GetTransform()->SetPosition(ToScene({20, 20}) - camera->GetTransform()->Forward() * 100.f);

  std::vector<Record> records = {Place(1, Shore, {14, 26}),     Place(2, SplatA, {18, 26}),
                                 Place(3, SplatB, {22, 26}),    Place(4, Road, {26, 25}),
                                 Place(5, Flower, {14, 15}),    Place(6, Oak, {18, 19}),
                                 Place(7, Pine, {18.5f, 19.5f})};
  for (Record& record : records) {
    record.SortingOrder = 1;
    if (record.ResId >= Road) record.Scale = Vector3(2);
  }
  UseRecords({{Type::Tile, {Place(0, Grass, {20, 20}, 40)}},
              {Type::BGConnect, {records[0]}},
              {Type::Terrain, {records[1], records[2]}},
              {Type::Ground, {records[3]}},
              {Type::Detail, {records[4]}},
              {Type::Decorate, {records[5], records[6]}}});
  const XSuperMapBorderChunk border{0, 40, 0, 40, 0, {{5, 0, {10, 0, 20.125f}}, {5, 1, {30, 0, 20.125f}}}};
  loader.AddText("Data/Map/M/Border/BorderData.bytes",
                 Engine::ToJson(XSuperMapBorderInfo{4, 4, 40, 1, {border}}));
  Start();
  Bridge::SetRegionColor(5, {1, 1, 0});
  Settle();
  DrawFrame();

  // At (24, 20) the yellow border lies over the green tile: 0.7 of (1, 1, 0) and 0.3 of (0, 0.5,
  // 0) make (0.7, 0.85, 0).
  const struct {
    Vector2 at;
    Color color;
  } spots[] = {{{26, 14}, {0, 0.5f, 0}},        {{14, 26}, {0, 1, 1}},        {{18, 26}, {0.5f, 0.5f, 0.5f}},
               {{22, 26}, {0.5f, 0.75f, 0.5f}}, {{26, 26}, {0.5f, 0.25f, 0}}, {{14, 16}, {1, 0, 1}},
               {{18.5f, 20}, {1, 0, 0}},        {{19.2f, 21.2f}, {0, 0, 1}},  {{24, 20}, {0.7f, 0.85f, 0}}};
  for (const auto& [at, color] : spots)
    EXPECT_THAT(Pixel((at.x - 12) * 4, (at.y - 12) * 4), Testing::IsColor(color, 0.1f)) << Engine::ToText(at);

  // This pixel is the spot (26, 14), where the tile alone is drawn, so the added blue must come
  // from the grid.
  const Color bare = Pixel(56, 8);
  Bridge::SLGShowGrid(true);
  Settle();
  DrawFrame();
  EXPECT_GT(Pixel(56, 8).b, bare.b + 0.02f);
}

}  // namespace
}  // namespace XFrameWork::SuperMap
