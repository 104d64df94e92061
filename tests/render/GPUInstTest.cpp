/*
 * Checks instanced sprites from the loading of their configuration to the pixels on screen. Lua
 * scripts go through XGPUInstLuaBridge to the manager, which keeps one group per render id; a
 * group spreads its entities over worlds of at most `batchSize`. Assets are requested through a
 * Lua loader that stays silent until `Answer()` is called, so tests can act while a load is
 * pending. The usual order is therefore Init, Answer, RegRender, Answer, and only then Create.
 */
#include "RenderTest.h"
#include "engine/script/Convert.h"
#include "engine/script/ScriptSource.h"
#include "render/gpuinst/GPUInstGUID.h"
#include "render/gpuinst/XGPUInstManager.h"
#include "shell/XBoot.h"
#include "shell/lua/XLuaManager.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace XFrameWork;
using testing::ElementsAre;
using testing::HasSubstr;

// The scripts' loader answers from `assets` when told to. `Put` shows a sprite of 8 by 8 pixels.
constexpr std::string_view kMain = R"(
  assets, asked, heard = {}, {}, ""
  App = {ResUtil = {}}
  function App.ResUtil.Async_LoadAsset(path, name, answer) asked[#asked + 1] = {path, name, answer} end
  function Answer()
    local requests = asked
    asked = {}
    for _, r in ipairs(requests) do r[3](1, assets[r[2]], r[1], "") end
    return #requests
  end
  function Hear(ok, id) heard = heard .. tostring(ok) .. id .. ";" end
  B = XFrameWork.XGPUInstLuaBridge
  function Put(sprite, x, y)
    local eid = B.Create(0)
    B.SetPos(0, 0, eid, x, y, 0)
    B.SetSprite(0, 2, eid, sprite)
    return eid
  end
)";

class GPUInst : public RenderTest {
 public:
  // The script must be on the search path before StartScripts runs it, and the material must be in
  // the C++ `assets` before the Trees JSON refers to it. That map resolves references between
  // decoded assets; the Lua table of the same name feeds the loader.
  GPUInst() {
    scratch.Write("lua/main.lua", kMain);
    mScripts.AddSearchPath(scratch.Path("lua"));
    mScripts.Install();
    InstallDefaultPipeline();
    material->SetMainTexture(FourColors());
    assets["Sprites.mat"] = material;
    StartScripts();
  }

  // Kept apart from the constructor because a test restarts Lua, and the new state begins with an
  // empty `assets` table that has to be filled again.
  void StartScripts() {
    XBoot::AddManager<XLuaManager>(XManagerName::Lua);
    XLuaManager::gInstance->DoInit();
    Offer("GPUInstSetting", R"({"$type": "XGPUInstSetting",
        "renderArray": [{"Name": "Trees"}, {"Name": "Rocks", "RenderId": 1}, null]})");
    // Sizes are in hundredths of a pixel on screen: 1600 draws 16 pixels, 800 draws 8. The corner
    // ranges stop at 0.4 and start at 0.6, which keeps `red` and `white` well inside one quarter
    // of the four-colour texture.
    Offer("Atlas", R"({"$type": "XGPUInstAtlas", "spriteArr": [
        {"name": "all", "width": 1600, "height": 1600, "uv": [[0, 0], [1, 0], [0, 1], [1, 1]]},
        {"name": "red", "width": 800, "height": 800, "uv": [[0, 0], [0.4, 0], [0, 0.4], [0.4, 0.4]]},
        {"name": "white", "width": 800, "height": 800, "uv": [[0.6, 0.6], [1, 0.6], [0.6, 1], [1, 1]]}]})");
    // Two entities per world let a handful of sprites reach several worlds. Atlas has to be
    // offered first, because Trees refers to it.
    OfferTrees(R"("batchSize": 2)");
  }

  // Asks the manager each time, since a restart replaces the state.
  LuaState& Lua() override { return *XLuaManager::GetLuaState(); }

  void Offer(const std::string& name, std::string_view json) {
    Expose("offered", Decode<Asset>(name + ".asset", json));
    Eval("assets." + name + " = offered");
  }
  // With an atlas, three sprite properties come first from index 2, which puts `_Color` at 5 and
  // `_Age` at 6; the scripts below use these numbers.
  void OfferTrees(std::string_view fields) {
    Offer("Trees", Concat(R"({"$type": "XGPUInstConfig", "mesh": {"asset": "Builtin/Quad.mesh"},
        "material": {"asset": "Sprites.mat"}, "atlas": {"asset": "Atlas.asset"},
        "propArray": [{"pname": "_Color", "type": "COLOR"}, {"pname": "_Age", "type": "FLOAT"}], )",
                          fields, '}'));
  }

  void StartManager() {
    XGPUInstManager::Init(nullptr);
    Eval("Answer()");
  }
  GPUInstGroup& BuildTrees() {
    StartManager();
    Eval("B.RegRender(0) Answer()");
    return Require(Instancing().GetGPUInst(0), "the group");
  }
  static XGPUInstManager& Instancing() { return *XGPUInstManager::Instance(); }

  Handle<Material> material = NewMaterial("XShader/InstancedSprite");

 private:
  ScriptSource mScripts;
};

TEST_F(GPUInst, DrawsSpritesWithTheirCornersSizesTransformsAndColours) {
  BuildTrees();
  // `all` covers 8 to 24 on both axes, so 9 and 22 lie in different quarters and 25 is outside.
  // The white sprite takes on the green of its `_Color`.
  Eval("all = Put('all', 16, 16) tinted = Put('white', 48, 48) B.SetVector4(0, 5, tinted, 0, 1, 0, 1)");
  DrawFrame();
  EXPECT_THAT(Pixel(9, 9), IsColor(kRed));
  EXPECT_THAT(Pixel(22, 9), IsColor(kGreen));
  EXPECT_THAT(Pixel(9, 22), IsColor(kBlue));
  EXPECT_THAT(Pixel(25, 16), IsColor(kBlack));
  EXPECT_THAT(Pixel(48, 48), IsColor(kGreen));

  // A quarter turn carries the red corner from the lower left to the lower right, and a scale of 0
  // hides the other sprite.
  Eval("B.SetRotEuler(0, 0, all, 0, 0, 90) B.SetUniformScale(0, 0, tinted, 0)");
  DrawFrame();
  EXPECT_THAT(Pixel(22, 9), IsColor(kRed));
  EXPECT_THAT(Pixel(48, 48), IsColor(kBlack));

  // This quaternion is a half turn about z. It replaces the earlier rotation; added to it, red
  // would not end at (22, 22).
  Eval("B.SetRot(0, 0, all, 0, 0, 1, 0)");
  DrawFrame();
  EXPECT_THAT(Pixel(22, 22), IsColor(kRed));

  Eval("B.SetSprite(0, 2, all, 'white')");
  DrawFrame();
  EXPECT_THAT(Pixel(16, 16), IsColor(kWhite));
  // `white` is 8 pixels wide, 12 to 20, so the new sprite also brought its own size.
  EXPECT_THAT(Pixel(9, 9), IsColor(kBlack));

  Expose("blue", ImageTexture::New(SolidImage(1, 1, kBlue)));
  Eval(Concat("B.SetMatTexture(0, ", Material::MainTextureId().Number(), ", blue)"));
  DrawFrame();
  EXPECT_THAT(Pixel(16, 16), IsColor(kBlue));

  camera->cullingMask = ~1;
  DrawFrame();
  EXPECT_THAT(Pixel(16, 16), IsColor(kBlack));
}

TEST_F(GPUInst, AnEntityThatFillsAHoleKeepsItsIdItsValuesAndItsPendingChanges) {
  GPUInstGroup& group = BuildTrees();
  Eval("for i = 1, 4 do Put('red', i * 10, 10) end");
  DrawFrame();
  // Entities 1 to 5 now fill worlds as (1, 2), (3, 4), (5). The fifth has not been drawn yet, so
  // its values are still waiting for upload.
  Eval("B.SetVector4(0, 5, Put('white', 50, 50), 0, 0, 1, 1)");
  ASSERT_EQ(group.WorldCount(), 3);
  const GPUInstWorld* const tail = group.GetWorld(5);

  // The last entity, 5, moves into the slot of 1, next to 2, and its emptied world is dropped. Its
  // id, position and pending blue must move along.
  Eval("B.Remove(0, 1)");
  EXPECT_EQ(group.WorldCount(), 2);
  EXPECT_EQ(group.GetEntityHandle(5), group.GetEntityHandle(2));
  EXPECT_EQ(group.GetEntityHandle(1), nullptr);
  DrawFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kBlack));
  EXPECT_THAT(Pixel(20, 10), IsColor(kRed));
  EXPECT_THAT(Pixel(50, 50), IsColor(kBlue));

  // The freed id is given out again, and the dropped world object is reused for it.
  EXPECT_EQ(group.Create(), 1);
  EXPECT_EQ(group.GetWorld(1), tail);
  // From the tail, from the middle, an unknown one, and within the only world.
  for (const int eid : {1, 3, 99, 5, 4}) group.Remove(eid);
  // The worlds were (5, 2), (3, 4), (1). Removing 1 drops the last; 4 then fills the slot of 3 and
  // after that the slot of 5; removing 4 leaves 2 alone, moved but with its position intact.
  EXPECT_EQ(group.GetEntityHandle(2)->GetPosition(2, 0), Vector3(20, 10, 0));
  // Freed ids return in the order of their release. The unknown 99 is not among them, so a fresh 6
  // follows.
  for (const int eid : {1, 3, 5, 4, 6}) EXPECT_EQ(group.Create(), eid);
}

TEST_F(GPUInst, GrowsPastItsCapacityAndUploadsOnlyWhatChanged) {
  OfferTrees(R"("batchSize": 1023)");
  BuildTrees();
  Eval("Put('red', 10, 10)");
  DrawFrame();
  // The other sprites lie off screen at -30. The red one was uploaded before the growth and must
  // still be there after it.
  Eval("for i = 1, 1100 do last = Put('white', i == 1000 and 30 or -30, 30) end");
  DrawFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kRed));
  EXPECT_THAT(Pixel(30, 30), IsColor(kWhite));

  const Graphics::Statistics before = Graphics::GetStatistics();
  RunFrames();
  // 1101 entities at 1023 per world need two draws.
  EXPECT_EQ(Graphics::GetStatistics().draws - before.draws, 2);
  EXPECT_EQ(Graphics::GetStatistics().uploadedBytes, before.uploadedBytes);
  Eval("B.SetUniformVector4(0, 5, last, 0.5)");
  RunFrames();
  // One changed entity uploads a block of 128 values of that one property, 128 * 16 = 2048 bytes.
  EXPECT_EQ(Graphics::GetStatistics().uploadedBytes - before.uploadedBytes, int64_t{128 * sizeof(Vector4)});
}

TEST_F(GPUInst, PausingHidesEveryWorldAlsoOneThatWasDroppedWhilePaused) {
  BuildTrees();
  Eval("Put('red', 10, 10) Put('red', 20, 10) third = Put('red', 30, 10)");
  DrawFrame();
  Instancing().PauseRender(0, true);
  // The third entity is alone in the second world, so this drops a paused world. The white sprite
  // below needs a second world again, which must not still be paused.
  Eval("B.Remove(0, third)");
  Instancing().PauseRender(0, false);
  Eval("Put('white', 40, 10)");
  for (const bool paused : {false, true, false}) {
    Instancing().Pause(paused);
    DrawFrame();
    EXPECT_THAT(Pixel(10, 10), IsColor(paused ? kBlack : kRed));
    EXPECT_THAT(Pixel(30, 10), IsColor(kBlack));
    EXPECT_THAT(Pixel(40, 10), IsColor(paused ? kBlack : kWhite));
  }
  Eval("B.UnRegRender(0)");
  DrawFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kBlack));
}

TEST_F(GPUInst, KeepsDrawingThroughASwapOfPipelinesAndSurvivesItsAssets) {
  BuildTrees();
  Eval("Put('red', 10, 10)");
  manager->pipelineAsset =
      Decode<PipelineAsset>("Scene.pipeline", R"({"features": [{"$type": "XGPUInstRenderFeature"}]})");
  // The new pipeline has the instancing feature alone; the sprites must show under it and again
  // after the reset.
  manager->UpdatePipeline();
  DrawFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kRed));
  manager->ResetPipeline();
  DrawFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kRed));

  // This change is still pending when atlas and configuration vanish. The next frame must cope
  // with that and draw nothing.
  Eval("Put('white', 20, 10)");
  for (const char* path : {"Atlas.asset", "Trees.asset"}) DestroyNow(assets[path]);
  FlushDestroyed();
  DrawFrame();
  EXPECT_THAT(Pixel(10, 10), IsColor(kBlack));
}

TEST_F(GPUInst, RequestsShareOneLoadAndEachIsAnsweredOnce) {
  StartManager();
  // Both requests share one load, hence Answer returns 1. The third comes from inside an answer,
  // when the render is ready, and is answered without another load. `asked` is read before Answer
  // empties it.
  EXPECT_EQ(Eval("B.RegRender(0, Hear) B.RegRender(0, function(...) B.RegRender(0, Hear) end) "
                 "return asked[1][1], heard == '', Answer(), heard"),
            "Data/GPUInst/Trees.asset true 1 true0;true0;");

  // The id is unsigned, so -1 turns into 4294967295.
  EXPECT_EQ(Eval("heard = '' B.RegRender(-1, Hear) B.RegRender(1, Hear) Answer() return heard"),
            "false4294967295;false1;");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(FromScript("unvaliable renderId [4294967295]"), FromScript("LoadConfig load faild"),
                          FromScript("The configuration of render 1 is missing: App.ResUtil.Async_LoadAsset "
                                     "found no asset Rocks at Data/GPUInst/Rocks.asset")));
  // The second try must fail like the first, not wait for a load that never began.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THAT(ErrorOf("B.RegRender(2, Hear)"), HasSubstr("render [2] config not found"));
  // The earlier failure does not block a new try, but an asset of the wrong type is refused too.
  EXPECT_EQ(Eval("heard = '' assets.Rocks = assets.Atlas B.RegRender(1, Hear) Answer() return heard"),
            "false1;");
}

TEST_F(GPUInst, RefusesFaultyConfigurations) {
  StartManager();
  // Render 0 was asked for, so a `renderId` of 1 contradicts it. Batch sizes 0 and 1024 lie just
  // outside the accepted range; 1023 works in the growth test.
  for (const char* fields : {R"("renderId": 1)", R"("batchSize": 0)", R"("batchSize": 1024)",
                             R"("initCapacity": 40)", R"("propArray": [{"pname": "wm"}])"}) {
    Offer("Trees", Concat(R"({"$type": "XGPUInstConfig", )", fields, '}'));
    EXPECT_EQ(Eval("heard = '' B.RegRender(0, Hear) Answer() return heard"), "false0;") << fields;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Trees] "))) << fields;
  }
}

TEST_F(GPUInst, AWorldWithoutAnAtlasHasItsPropertiesFromIndexTwo) {
  Offer("Trees",
        R"({"$type": "XGPUInstConfig", "propArray": [{"pname": "_Odd", "type": 9}, {"pname": "_Age"}]})");
  GPUInstGroup& group = BuildTrees();
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("[Trees] unsupport GPUInstPropType [9]"),
                                        FromScript("[Trees] name:[_uv01] not exists in propmap"),
                                        FromScript("[Trees] name:[_uv23] not exists in propmap"),
                                        FromScript("[Trees] name:[sp] not exists in propmap")));
  // `_Odd` is skipped and takes up no index, so `_Age` gets 2.
  EXPECT_EQ(group.PropToIndex("_Age"), 2);
  Eval("eid = B.Create(0) B.SetFloat(0, 2, eid, 7)");
  EXPECT_EQ(group.GetWorld(1)->GetContainer<float>(2)->Get(0), 7);
  EXPECT_THAT(ErrorOf("B.SetSprite(0, 2, eid, 'red')"), HasSubstr("[Trees] atlas not setting"));
  DrawFrame();
}

TEST_F(GPUInst, TheBridgeReportsWhatIsMissing) {
  EXPECT_THAT(ErrorOf("B.Create(0)"), HasSubstr("XGPUInstManager 未初始化"));
  EXPECT_EQ(ErrorOf("B.UnRegRender(0)"), "");
  BuildTrees();
  EXPECT_THAT(ErrorOf("B.Create(1)"), HasSubstr("renderId [1] not init"));
  // The unknown id 9 is reported differently before the first entity exists and after three of
  // them, which need two worlds.
  Eval("B.SetFloat(0, 6, 9, 1) Put('blue', 0, 0) B.Create(0) B.Create(0) B.SetFloat(0, 6, 9, 1)");
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("GPUInst Error: not found render [1]"),
                                        FromScript("[Trees] eid[9] not exists in indexmap"),
                                        FromScript("[Trees] sprite:[blue] not found"),
                                        FromScript("GPUInst Error: not found entity [9]")));
  // 7 is one past `_Age`, the last property.
  for (const int propIndex : {-1, 1, 7})
    EXPECT_THAT(ErrorOf(Concat("B.SetPos(0, ", propIndex, ", 1, 0, 0, 0)")), HasSubstr("no container"));

  GPUInstGUID::Release(50);
  GPUInstGUID::Release(50);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("same release uid:50")));
}

TEST_F(GPUInst, LivesByItsReferencesAndIgnoresAnswersForAnEarlierManager) {
  std::string ready;
  XGPUInstManager::Init([&] { ready += "a"; });
  XGPUInstManager::Init([&] { ready += "b"; });
  EXPECT_EQ(ready, "");
  // Leaves the Trees request unanswered, to be overtaken by the reload.
  Eval("Answer() B.RegRender(0, Hear)");
  EXPECT_EQ(ready, "ab");

  const Handle<XGPUInstManager> first = XGPUInstManager::Instance();
  // Two Init calls hold two references, so one UnInit leaves the manager alive.
  XGPUInstManager::UnInit();
  ASSERT_EQ(XGPUInstManager::Instance(), first);
  first->Reload();
  // Two answers arrive, one for Trees and one for the reloaded setting. The first belongs to the
  // earlier manager and must not reach Hear.
  EXPECT_EQ(Eval("return Answer(), heard == ''"), "2 true");
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_EQ(ready, "aba");
  EXPECT_EQ(Instancing().GetGPUInst(0), nullptr);

  XGPUInstManager::UnInit();
  // This loader answers inside the call itself, so Init has to cope with being ready before it
  // returns.
  Eval("App.ResUtil.Async_LoadAsset = function(path, name, answer) answer(1, assets[name], path, '') end");
  XGPUInstManager::Init([&] { ready += "c"; });
  XGPUInstManager::UnInit();
  Eval("assets.GPUInstSetting = nil");
  XGPUInstManager::Init([&] { ready += "d"; });
  EXPECT_EQ(ready, "abac");
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(FromScript("GPUInstSetting load faild"),
                  FromScript("The GPU-instancing setting is missing: App.ResUtil.Async_LoadAsset found "
                             "no asset GPUInstSetting at Data/GPUInst/GPUInstSetting.asset")));
}

TEST_F(GPUInst, ARequestThatARebootCutOffIsLoadedAgain) {
  StartManager();
  // Its answer is lost with the Lua state. The later request must load again and not join the lost
  // one.
  Eval("B.RegRender(0, Hear)");
  XBoot::RemoveManager(XManagerName::Lua);
  RunFrames(2);
  StartScripts();
  EXPECT_EQ(Eval("B.RegRender(0, Hear) Answer() return heard"), "true0;");
}

TEST(ComponentContainer, DoublesUpTo4096AndThenGrowsInSteps) {
  ComponentContainer<float> container("_Age", ComponentType::PROP_FLOAT, GPUInstCapacity::C512, 3);
  std::vector<int> capacities{container.Capacity()};
  for (int pid = 0; pid < 4300; ++pid) {
    container.Regist(pid);
    if (container.Capacity() != capacities.back()) capacities.push_back(container.Capacity());
  }
  // Growth past 4096 goes by 128: 4224 is too small for 4300 entries, 4352 is enough.
  EXPECT_THAT(capacities, ElementsAre(512, 1024, 2048, 4096, 4224, 4352));
  EXPECT_THROW(container.Regist(0), RangeError);
  // The limit is the number of registered entries, not the capacity of 4352.
  EXPECT_THROW(container.Get(4300), RangeError);
}

}  // namespace
