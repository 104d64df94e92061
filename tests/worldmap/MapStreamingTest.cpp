/*
 * Drives a streamed map through a loader whose answers the tests control, and compares what the
 * map shows with what the generated records call for. A random walk keeps its own copy of the
 * zoom, padding and building areas it reports to the map, works out from them which records belong
 * in view, and checks that after each round. The other tests cover single rules such as pausing,
 * late answers, script callbacks and faulty files, by holding back, reordering or dropping
 * requests in `loader.pending`.
 */
#include <random>
#include <set>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/host/Platform.h"
#include "worldmap/MapTest.h"
#include "worldmap/entities/XSuperMapECS_DCEntity.h"
#include "worldmap/gizmos/XSuperMapRectGizmos.h"
#include "worldmap/modules/XSuperMapLogMgr.h"

namespace XFrameWork::SuperMap {
namespace {

using Engine::Concat;
using Engine::Rect;
using testing::HasSubstr;

// Large enough for the trees of chunks and of decorations to split.
class MapWalk : public MapTest, public testing::WithParamInterface<bool> {
 public:
  // The pairs point into world.summary.MapBrief, so that list must not grow while the walk runs.
  // 15 chunks of 40 make the map 600 wide.
  MapWalk() : MapTest(15, 200) {
    for (const XSuperMapData& layer : world.summary.MapBrief) {
      for (const XSuperMapChunkBriefData& chunk : layer.Chunks) {
        for (const Record& record : world.RecordsOf(layer.Type, chunk.ChunkId))
          everything.emplace_back(&layer, record);
      }
    }
  }

  // Half of the draws, 5 to 9, only shift the centre. The jump in case 0 reaches 20 beyond the
  // edges of the map, so the centre also leaves it.
  void TakeRandomStep() {
    switch (random() % 10) {
      case 0: center = {Between(-20, 620), Between(-20, 620)}; break;
      case 1: Bridge::OrthChange(orth = Between(5, 45)); break;
      case 2:
        padding = {Between(0, 8), Between(0, 8)};
        Bridge::SetAOIPaddingSize(padding.x, padding.y);
        break;
      case 3: ToggleBuilding(random() % 4); break;
      case 4:
        // Answers that arrive during the pause must still take effect once the map runs again.
        controller->SetRun(false);
        AnswerSome();
        controller->SetRun(true);
        break;
      default: center += Vector2(Between(-15, 15), Between(-15, 15));
    }
    MoveTo(center);
    RunFrames();
    AnswerSome();
  }

  // Needs a Settle() first, since unanswered chunks would be missing. A failed ASSERT leaves only
  // this method, which is why the test's loop asks HasFailure().
  void ExpectWhatBelongsInView() {
    std::multiset<std::string> wanted;
    int decorations = 0;
    for (const auto& [layer, record] : everything) {
      const bool belongs = BelongsInView(*layer, record);
      if (layer->Type == Type::Block) {
        if (belongs) ++blocksSeen;
        // A block is looked up by its own position, which is also blocked if the block is out of
        // view but another one in view covers it.
        ASSERT_EQ(Bridge::CheckBlock(record.Position.x, record.Position.z),
                  belongs || IsUnderAnotherBlock(record));
      } else if (belongs && layer->Type == Type::Decorate) {
        ++decorations;
        ASSERT_EQ(DecorationPosition(record.Eid), XSuperMapHelper::CorrectScenePos(record.Position));
      } else if (belongs) {
        wanted.insert(Look(record));
      }
    }
    // Equal totals catch decorations left over from an earlier view, which the lookups by Eid
    // above would miss.
    EXPECT_EQ(Decorations().EntityCount(), decorations);
    EXPECT_EQ(Shown(), wanted);
    entitiesSeen += wanted.size();
  }

  std::mt19937 random{7};
  Vector2 center{300, 300};
  size_t entitiesSeen = 0, blocksSeen = 0;

 private:
  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(random); }

  void AnswerSome() {
    // Answers between none and as many as are pending now. Each answer takes one request away, so
    // the modulus below stays above zero.
    for (size_t left = random() % (loader.pending.size() + 1); left > 0; --left)
      loader.Answer(random() % loader.pending.size());
  }

  void ToggleBuilding(int32_t id) {
    // erase() returns 1 if the building was there, and its removal ends the call. Otherwise a new
    // one is placed, with its corner up to 10 below the centre on both axes.
    if (buildings.erase(id)) return Bridge::RemoveBuildingArea(id);
    const Rect area = buildings[id] = {center.x + Between(-10, 0), center.y + Between(-10, 0), 9, 7};
    Bridge::SetBuildingArea(id, area.x, area.y, area.width, area.height);
  }

  bool BelongsInView(const XSuperMapData& layer, const Record& record) const {
    // The view spans twice the zoom plus both paddings: zoom 10 at centre 300 covers 290 to 310
    // before padding.
    const Vector2 size = Vector2(2 * orth) + layer.AOIPadding + padding;
    if (!record.Rect.Overlaps(XSuperMapHelper::RectAround(center, size))) return false;
    if (layer.Type < Type::Ground || layer.Type > Type::Decorate) return true;
    // Counts the limits passed: 20 gives level 0, 25 gives 1 and 40 gives 2.
    const int level = (orth > 20) + (orth > 30) + (orth > 40);
    const auto covers = [&](const auto& building) { return building.second.Overlaps(record.Rect); };
    // Bit `level` of Lod decides: Lod 5, binary 101, shows at levels 0 and 2 but not at 1.
    // Buildings hide decorations alone.
    return record.Lod >> level & 1 &&
           !(layer.Type == Type::Decorate && std::ranges::any_of(buildings, covers));
  }

  // Called only when the record itself is out of view, so meeting itself in the list changes
  // nothing.
  bool IsUnderAnotherBlock(const Record& record) {
    // A corner at (85, 45) gives 2 + 1 * 15 = 17. The 15 has to match the constructor's.
    const int chunkId = int(record.Rect.x / 40) + int(record.Rect.y / 40) * 15;
    return std::ranges::any_of(world.RecordsOf(Type::Block, chunkId), [&](const Record& other) {
      return BelongsInView(world.Layer(Type::Block), other) &&
             other.Rect.Overlaps({record.Position.x, record.Position.z, 0, 0});
    });
  }

  static Vector3 DecorationPosition(int32_t eid) {
    const int id =
        Engine::Require(XSuperMapHelper::GetEntity<XSuperMapECS_DCEntity>(eid), "the decoration").GetEid();
    return Decorations().GetEntityHandle(id)->GetPosition(id, Decorations().PropToIndex("tran"));
  }

  // Where it is, and the names of what it is drawn with.
  std::string Look(const Record& record) const {
    // The names must be joined in the order in which Shown() reads them, or equal looks would
    // compare as different.
    const std::vector<XSuperMapResData>& resources = world.summary.ResMap;
    std::string look =
        Concat(XSuperMapHelper::CorrectScenePos(record.Position), resources[record.ResId].Name);
    if (record.ResId == Shore) look += "ShoreHeight";
    if (record.ResId == SplatA || record.ResId == SplatB)
      look += resources[record.Tex1Id].Name + resources[record.Tex2Id].Name;
    return look;
  }

  // A Town is recorded by its object's name, with or without a renderer; other objects count only
  // with an enabled one.
  std::multiset<std::string> Shown() const {
    std::multiset<std::string> shown;
    for (const Handle<Transform>& transform : controller->GetComponentsInChildren<Transform>()) {
      const auto renderer = transform->GetComponent<Engine::Renderer>();
      if (transform->Name() == "Town") shown.insert(Concat(transform->Position(), "Town"));
      if (!renderer || !renderer->IsEnabled()) continue;
      std::string look = Engine::ToText(transform->Position());
      if (const auto sprite = renderer.As<Engine::SpriteRenderer>()) look += sprite->GetSprite()->Name();
      for (const char* property : {"_SplatMap", "_MainTex", "_Texture2", "_Texture3", "_SecTex"}) {
        if (const auto texture = renderer->SharedMaterial()->GetTexture(property)) look += texture->Name();
      }
      shown.insert(look);
    }
    return shown;
  }

  std::vector<std::pair<const XSuperMapData*, Record>> everything;
  // These three mirror what the Bridge was told. The map has to start at this same zoom, as the
  // walk may not report one for some steps.
  float orth = 10;
  Vector2 padding;
  std::map<int32_t, Rect> buildings;
};

TEST_P(MapWalk, ShowsExactlyWhatBelongsInView) {
  loader.answersAtOnce = GetParam();
  Start(center);
  // The summary replaces a zoom that is reported before it.
  Settle("Chunks/");
  for (int round = 0; round < 20 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    for (int step = 0; step < 8; ++step) TakeRandomStep();
    Settle();
    ExpectWhatBelongsInView();
  }
  EXPECT_EQ(loads, 1);
  EXPECT_GT(entitiesSeen, 300u);
  EXPECT_GT(blocksSeen, 20u);
}

INSTANTIATE_TEST_SUITE_P(, MapWalk, testing::Bool(), [](const auto& info) {
  return info.param ? "AnsweredAtOnce" : "AnsweredInAnyOrder";
});

TEST_F(MapTest, TheForegroundWaitsForTheFirstResourcesAndTheCallbackForTheBitmapsToo) {
  UseRecords({{Type::Tile, {Place(1, Grass, {20, 20})}}, {Type::Decorate, {Place(2, Oak, {20, 20})}}});
  loader.AddText("Data/Map/M/Region/Region.bytes", std::string(19, '\0'));
  for (int copy = 0; copy < 3; ++copy) world.summary.MapBrief.push_back(world.Layer(Type::Tile));
  Start();
  // While these requests wait, neither the decoration nor the callback may come, although the
  // others have been answered.
  Settle("Chunks/1_");
  EXPECT_EQ(Decorations().EntityCount(), 0);
  EXPECT_EQ(loads, 0);

  Settle();
  EXPECT_EQ(Decorations().EntityCount(), 1);
  EXPECT_EQ(loads, 1);

  // The second load separates the two: without the Region file the decoration appears, but the
  // count stays at 1 until that file is answered.
  controller->Exit();
  Start();
  Settle("Region");
  EXPECT_EQ(Decorations().EntityCount(), 1);
  EXPECT_EQ(loads, 1);
  Settle();
  EXPECT_EQ(loads, 2);
}

TEST_F(MapTest, AMapMadeAfterExitWithoutSetRunSaysOnceThatItWaitsForIt) {
  Load();
  controller->Exit();
  controller->SetInitPos(ToScene({20, 20}));
  Settle();
  Settle();
  EXPECT_EQ(loads, 1);
  std::vector<std::string> lines = TakeLines(Engine::LogType::Warning);
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("The map "); });
  EXPECT_THAT(lines, ElementsAre(testing::StartsWith("The map Data/Map/M/ of ")));
  EXPECT_THAT(lines, ElementsAre(testing::EndsWith("it waits for SetRun(true)")));

  controller->SetRun(true);
  Settle();
  EXPECT_EQ(loads, 2);
}

TEST_F(MapTest, ScriptsHearOfTheLoadAndOfEachThemeThatTheViewEnters) {
  Expose("controller", controller);
  // This replaces the fixture's counter, so `loads` says nothing here. The error raised in the
  // load callback must not stop the themes and decorations.
  Eval(R"(
    heard = {}
    controller:SetLoadCallback(function() heard[#heard + 1] = "loaded"; error("in the script") end)
    controller:SetThemeCallback(function(...) heard[#heard + 1] = table.concat({...}, ":") end)
    controller:SetRun(true)
    controller:SetInitPos{x = 60, y = 0, z = 85})");
  Settle();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in the script")));
  EXPECT_GT(Decorations().EntityCount(), 0);

  // Off the map and back is no new theme. A chunk's left edge belongs to it.
  for (float x : {70, -50, 70, 80, 79}) {
    MoveTo({x, 60});
    Settle();
  }
  // With four chunks of 40 to a row, (60, 60) lies in chunk 1 + 1 * 4 = 5, x = 80 in chunk 6 and x
  // = 79 in 5 again. The first three moves add nothing.
  EXPECT_EQ(Eval("return table.concat(heard, ' ')"), "loaded 1:1005:5 1:1006:6 1:1005:5");
}

TEST_F(MapTest, TheViewFollowsAnObjectOnceItHasMovedFarEnough) {
  const Handle<Transform> hero = SceneObject::New()->GetTransform();
  hero->SetPosition({50, 0, 0});
  controller->SetFollowTransform(hero, {1, 0, 0});
  Start();
  Settle();

  // The view stands at the object plus the offset of 1. A move of 2, from 50 to 52, is too short,
  // but 2.5 is enough. The distance then counts from 52.5, so 54 is only 1.5 away.
  for (const auto& [x, viewX] : {std::pair{50.f, 51.f}, {52.f, 51.f}, {52.5f, 53.5f}, {54.f, 53.5f}}) {
    hero->SetPosition({x, 0, 0});
    RunFrames();
    EXPECT_EQ(XSuperMap::Current->ViewRect.Center().x, viewX) << x;
  }
  // The map must keep updating without the object it followed. Zoom 40 passes the limits 20 and 30
  // but not 40, hence Lod2.
  Engine::DestroyNow(hero->GetSceneObject());
  Bridge::OrthChange(40);
  RunFrames();
  EXPECT_EQ(XSuperMap::Current->Lod, XSuperMapLodType::Lod2);
  EXPECT_EQ(XSuperMap::Current->CommonAOI.width, 92);
}

TEST_F(MapTest, AMapThatIsPausedDuringItsFirstLoadsFinishesThemOnResuming) {
  Start();
  // Holding back the art puts the pause in the middle of the load; the next Settle() answers it
  // while the map is paused.
  Settle("Art");
  controller->SetRun(false);
  Settle();
  EXPECT_EQ(loads, 0);

  const auto other = XSuperMap::CreateMap("Other", nullptr);
  // No frame runs and nothing is answered after this, so the calls below must finish the load by
  // themselves.
  loader.pending.clear();
  controller->SetRun(true);
  other->Exit();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(XSuperMap::Current, controller->GetSuperMap());
}

TEST_F(MapTest, AnswersForAMapThatHasLeftAreDropped) {
  loader.AddText("Data/Map/M/Border/BorderData.bytes", "{}");
  loader.AddText("Data/Map/M/Block/Block.bytes", std::string(19, '\0'));
  // Each round leaves one wave of requests later than the one before.
  for (int waves = 0; loads == 0; ++waves) {
    SCOPED_TRACE(waves);
    Start();
    for (int wave = 0; wave < waves; ++wave) {
      loader.AnswerMatching();
      RunFrames();
    }
    const auto left = controller->GetSuperMap();
    const int loadsBefore = loads;
    const size_t objectsBefore = controller->GetComponentsInChildren<Transform>(true).size();
    const auto late = std::exchange(loader.pending, {});
    controller->Exit();

    // A late answer that reached the current map instead of its own would show up here as an event
    // or a child.
    const auto next = XSuperMap::CreateMap("Next", nullptr);
    bool heardEvent = false;
    for (auto type : {XSuperMapEventType::OnResPreloadFinish, XSuperMapEventType::OnBitmapDataFinish})
      next->Listener.Listen(type, [&](const XSuperMapEventData*) { heardEvent = true; });
    for (const auto& request : late) request.answer(loader.Find(request));
    EXPECT_FALSE(heardEvent);
    EXPECT_EQ(loads, loadsBefore);
    EXPECT_EQ(next->transform->ChildCount(), 0);
    EXPECT_EQ(controller->GetComponentsInChildren<Transform>(true).size(), objectsBefore);
    next->Exit();
    loader.pending.clear();
    EXPECT_FALSE(XGPUInstManager::Instance());
  }
}

TEST_F(MapTest, ACallbackMayEndTheMap) {
  // The lambdas read `controller` when they are called, so they end the one made for that round.
  // The last also re-enters the map's update first.
  const std::function<void()> endings[] = {
      [&] { controller->Exit(); },
      [&] { Engine::DestroyNow(controller->GetSceneObject()); },
      [&] {
        controller->GetSuperMap()->OnUpdate();
        controller->SetRun(false);
        controller->SetRun(true);
        controller->Exit();
      },
  };
  // Bit 0 answers at once and bit 1 picks the load callback: variant 2 uses the load callback with
  // answers that come later.
  for (int variant = 0; variant < 4; ++variant) {
    for (const auto& end : endings) {
      loader.answersAtOnce = variant & 1;
      controller = NewController();
      variant & 2 ? controller->SetLoadCallback(end)
                  : controller->SetThemeCallback([&](int, int, int) { end(); });
      // The controller may be gone before this returns; Settle() does not touch it.
      Load({10, 10});
      EXPECT_FALSE(XSuperMap::Current) << variant;
      EXPECT_FALSE(XGPUInstManager::Instance()) << variant;
    }
  }
}

TEST_F(MapTest, AMapOutlivesTheLuaStateThatWasLoadingIt) {
  Expose("controller", controller);
  // The map gets callbacks that belong to the Lua state, and that state gets a reference to the
  // map, so each holds the other when the loader restarts with chunks still pending.
  Eval(
      "controller:SetLoadCallback(print); controller:SetThemeCallback(error); map = "
      "controller:GetSuperMap()");
  Start({100, 100});
  Settle("Chunks/1_");
  loader.Restart();
  MoveTo({20, 20});
  Settle();
  EXPECT_GT(Decorations().EntityCount(), 0);
}

TEST_F(MapTest, TheNextMapTakesOverTheDecorationGroupCleanAndRunning) {
  Load();
  const int decorations = Decorations().EntityCount();
  // The second map starts before the first leaves, so the group must survive the first Exit() and
  // lose only its decorations.
  const auto first = std::exchange(controller, NewController());
  Start();
  first->Exit();
  EXPECT_EQ(Decorations().EntityCount(), 0);
  Settle();
  EXPECT_EQ(Decorations().EntityCount(), decorations);
  EXPECT_TRUE(Decorations().IsActive());
  controller->SetRun(false);
  EXPECT_FALSE(Decorations().IsActive());
}

TEST_F(MapTest, ASecondInitialisationStartsAfreshUnderTheSameObject) {
  Load();
  const auto map = controller->GetSuperMap();
  const size_t objects = controller->GetComponentsInChildren<Transform>().size();
  const int decorations = Decorations().EntityCount();
  // No Exit() comes first and no position is given again, yet the counts must match those of the
  // first load.
  map->InitMap("M", nullptr);
  map->SetRun(true);
  Settle();
  EXPECT_EQ(controller->GetComponentsInChildren<Transform>().size(), objects);
  EXPECT_EQ(Decorations().EntityCount(), decorations);
  map->Exit();
  EXPECT_FALSE(XGPUInstManager::Instance());
}

TEST_F(MapTest, AFaultyChunkStaysEmptyAndTheRestLoads) {
  UseRecords({{Type::Tile, {Place(1, Grass, {20, 20}), Place(2, 99, {20, 20})}},
              {Type::Decorate, {Place(3, Oak, {20, 20})}}});
  // One file is missing, one has text where Eid needs a number and one is cut short; these three
  // count as chunk errors.
  loader.assets["Chunks/2_0.bytes"] = nullptr;
  loader.AddText("Chunks/3_0.bytes", R"({"ChunkId": 0, "EntityArray": [{"Eid": "one"}]})");
  loader.AddText("Chunks/4_0.bytes", R"({"ChunkId": 0, "Entity)");
  // This text starts with 1 where those above have ChunkId 0. No error is expected for it, but its
  // Oak must not appear.
  loader.AddText("Chunks/5_0.bytes", Engine::ToJson(XSuperMapChunkData{{1}, {Place(3, Oak, {20, 20})}}));
  loader.AddText("Chunks/6_0.bytes", "\xEF\xBB\xBF{}");
  Load();
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("chunkError:Chunks/2_0.bytes"),
                                        FromScript("chunkError:Chunks/3_0.bytes"),
                                        FromScript("chunkError:Chunks/4_0.bytes"), "resId[99] data error",
                                        "MapEntity resId:[99] not found!"));
  EXPECT_EQ(Decorations().EntityCount(), 0);
  EXPECT_EQ(loads, 1);
}

TEST_F(MapTest, AMapWithoutASummaryNeverStartsAndStillBearsEveryCall) {
  // Without a working map the answers are neutral: region -1, not blocked, and the point's own x
  // and z with -1 for y.
  const auto useBridge = [&] {
    return Eval(R"(
      local b = XFrameWork.SuperMap.XSuperMapLuaBridge
      b.OrthChange(50); b.SetAOIPaddingSize(1, 1); b.SetRegionColor(1, {r = 1, g = 0, b = 0}); b.SLGShowGrid(false)
      b.SetBuildingArea(1, 0, 0, 5, 5); b.RemoveBuildingArea(1); b.SetDynamicBlock(1); b.RemoveDynamicBlock(1, 2)
      local p = b.CheckStuckInBlock(1, {x = 1, y = 2, z = 3}, {x = 0, y = 0, z = 0})
      return b.GetRegionId(1, 1), b.CheckBlock(1, 1), p.x, p.y, p.z)");
  };
  EXPECT_EQ(useBridge(), "-1 false 1 -1 3");
  loader.AddText(world.kSummaryPath, "[");
  // The order follows the rounds: the first reads the broken text set above, and its last line
  // removes the file for the second.
  for (const char* problem : {"not JSON", "not found"}) {
    Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Concat("MapSummary.bytes: ", problem))));
    EXPECT_EQ(useBridge(), "-1 false 1 -1 3");
    EXPECT_THAT(Bridge::ASSERT_AFTER_MAP_LOAD, testing::ThrowsMessage<Engine::Error>("地图加载中"));
    controller->Exit();
    loader.assets[world.kSummaryPath] = nullptr;
  }
  EXPECT_EQ(loads, 0);
}

TEST_F(MapTest, DebugRectanglesComeAndGoWithTheBackgroundChunks) {
  Load();
  const auto gizmos = controller->GetComponentInChildren<XSuperMapRectGizmos>();
  // For each of the four layers: its view, its chunk and that chunk's one leaf.
  EXPECT_EQ(gizmos->rectList.size(), 12u);
  MoveTo({-100, 0});
  Settle();
  EXPECT_EQ(gizmos->rectList.size(), 4u);

  // Both updates go to entry -1, which keeps the second; removing it brings the count back to 4.
  gizmos->UpdateViewRect({0, 0, 1, 1});
  gizmos->UpdateViewRect({2, 0, 4, 0});
  EXPECT_EQ(gizmos->GetGizmos(-1)->center, Vector3(4, -4, 4));
  XSuperMapHelper::RemoveGizmos(-1);
  EXPECT_EQ(gizmos->rectList.size(), 4u);
}

TEST_F(MapTest, TheLogModuleWritesAFileBesideTheDataFolder) {
  Engine::SetPlatform(Engine::Platform::Editor);
  Start();
  XSuperMap::Current->Modules->AddModule<XSuperMapLogMgr>();
  Settle();
  XSuperMap::CurrentModule<XSuperMapLogMgr>()->LogFile("line");
  // The first entry is read without a check, so LogFile() must already have created the file and
  // written its line.
  const std::string name = std::filesystem::directory_iterator(scratch.Path("Log"))->path().filename();
  EXPECT_THAT(name, testing::MatchesRegex("supermap_M(_[0-9][0-9]){5}.txt"));
  EXPECT_EQ(scratch.Read("Log/" + name), "line\n");
}

}  // namespace
}  // namespace XFrameWork::SuperMap
