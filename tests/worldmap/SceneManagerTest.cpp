/*
 * Tests scene loading and unloading through the script interface, and the super scenes that own
 * maps. A packed bundle supplies two small scenes, and a script hook notes each loaded scene with
 * its mode and the load count at that moment. The tests issue requests from Lua, run frames and
 * compare these notes, so both the order of events and the count are checked.
 */
#include "core/config/XAppVariant.h"
#include "engine/assets/AssetBundle.h"
#include "pack/Packer.h"
#include "shell/XBoot.h"
#include "worldmap/MapTest.h"
#include "worldmap/scenes/XSceneManager.h"

namespace XFrameWork::SuperMap {
namespace {

using Engine::Scenes;
using testing::HasSubstr;

class SceneManager : public MapTest {
 public:
  SceneManager() {
    XAppVariant::SetResMode(XResMode::Data);
    XBoot::AddManager<XSceneManager>(XManagerName::Scene);
    // The flag is static and outlives a test; left set, it would carry over into the next one.
    XSceneManager::IsSceneUnloading = false;
    Eval(R"(
      S, heard = XFrameWork.XSceneManager, {}
      function Note(...) heard[#heard + 1] = table.concat({...}, ":") end
      XFrameWork.XLuaManager.BindLua_LGameInterface{
        ZeltoOnSceneLoaded = function(_, scene, mode) Note(scene.name, mode, S.LoadSceneRef) end})");
  }

  void OpenSceneBundle() {
    scratch.Write("game/game.json", "{}");
    scratch.Write("game/lua/main.lua", "");
    // The raw text is split around the name, so City holds one object called InCity. Finding that
    // object shows that the scene is loaded.
    for (const std::string name : {"City", "Arena"})
      scratch.Write("game/assets/Levels/" + name + ".scene",
                    R"({"children": [{"name": "In)" + name + R"("}]})");
    const std::string folder =
        Pack::PackGame(scratch.Path("game"), scratch.Path("out"), Pack::Form::Bundles).path;
    bundle = Engine::AssetBundle::OpenFile(folder + "/levels.jet");
  }
  std::string Heard() { return Eval("local all = table.concat(heard, ' '); heard = {}; return all"); }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

TEST_F(SceneManager, ASingleLoadReplacesAllButTheKeptObjects) {
  OpenSceneBundle();
  // Late is made while City is the active scene, so it has to vanish when City is unloaded below.
  Eval("S.LoadScene('City'); S.LoadScene('Arena', 1); Engine.SceneObject.New('Late')");
  EXPECT_EQ(Heard(), "City:0:0 Arena:1:0");
  EXPECT_FALSE(controller);
  EXPECT_TRUE(SceneObject::Find("InCity") && SceneObject::Find("InArena"));
  EXPECT_EQ(
      Eval("return S.IsSceneInBuildList('Boot'), S.IsSceneInBuildList('boot'), S.IsSceneInBuildList('City')"),
      "true false false");

  Eval(
      "function Unload(name) S.UnLoadSceneAsync(name, function(ok) Note(name, tostring(ok)) end) end "
      "Unload('City') Unload('Arena')");
  // Arena is refused at once, while City's unload is still under way and has not reported yet.
  EXPECT_EQ(Heard(), "Arena:false");
  RunFrames(3);
  EXPECT_FALSE(SceneObject::Find("InCity") || SceneObject::Find("Late"));
  EXPECT_EQ(Eval("return Engine.Scenes.active.name, S.IsSceneUnloading"), "Arena true");
  // The flag is still set here. Clearing it leaves City's absence as the reason for the last
  // refusal.
  Eval("S.IsSceneUnloading = false; Unload('City')");
  EXPECT_EQ(Heard(), "City:true City:false");
}

TEST_F(SceneManager, LoadsTakeTurnsWhateverTheCountHasBeenThrough) {
  OpenSceneBundle();
  Eval("S.LoadScene('Nowhere'); S.LoadSceneAsync('Nowhere')");
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Nowhere'"), HasSubstr("'Nowhere'")));
  EXPECT_EQ(XSceneManager::GetLoadSceneRef(), 0);

  // The first load bypasses the manager, so the count drops to -1 without having been raised.
  // Later loads must still run one at a time: each is reported at -1, whereas two counted together
  // would show 0.
  Eval("Engine.Scenes.Load('Boot'); S.LoadSceneAsync('City'); S.LoadSceneAsync('Arena', 1)");
  RunFrames();
  // Even this direct load has to queue behind the two that are waiting, so only the first Boot has
  // been heard so far.
  Eval("S.LoadScene('Boot', 1)");
  EXPECT_EQ(Heard(), "Boot:0:-1");
  RunFrames(8);
  EXPECT_EQ(Heard(), "City:0:-1 Arena:1:-1 Boot:1:-1");

  XAppVariant::SetResMode(XResMode::Editor);
  // Neither load is reported in this mode, and the count stops at 1 and not 2.
  Eval("S.LoadSceneRef = 0; S.LoadSceneAsync('City'); S.LoadScene('City')");
  RunFrames(4);
  EXPECT_EQ(Eval("return #heard, S.LoadSceneRef"), "0 1");
}

TEST_F(SceneManager, ALoadHoldsWhileItsActivationIsForbiddenAndAnUnloadDoesNot) {
  OpenSceneBundle();
  const auto load = Scenes::LoadAsync("City", Engine::LoadSceneMode::Additive);
  // A forbidden activation holds the load at 0.9 with no objects made; once allowed, one frame
  // completes it.
  load->allowSceneActivation = false;
  RunFrames(3);
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(SceneObject::Find("InCity"));
  load->allowSceneActivation = true;
  RunFrames();
  EXPECT_TRUE(load->IsDone() && SceneObject::Find("InCity"));

  Scenes::UnloadAsync("City")->allowSceneActivation = false;
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("InCity"));
  EXPECT_FALSE(Scenes::UnloadAsync("Boot"));
}

TEST_F(SceneManager, OnlyTheCurrentSuperSceneIsSteppedAndItsMapEndsWithTheManager) {
  Eval("a = S.DoOpenSuperScene('A'); map = a:NewSuperMap('M', nil); S.DoOpenSuperScene('B')");
  // The map belongs to A while B is current, so even a running map must stay empty.
  XSuperMap::Current->SetRun(true);
  Settle();
  EXPECT_EQ(Decorations().EntityCount(), 0);
  EXPECT_EQ(
      Eval(
          "return S.DoOpenSuperScene(''), S.Instance.curSuperScene, S.DoOpenSuperScene('A').superMap == map"),
      "nil nil true");
  XSuperMap::Current->RefreshAOIByPos(ToScene({20, 20}));
  Settle();
  EXPECT_GT(Decorations().EntityCount(), 0);

  // Without its manager the script calls must do nothing: no scene is reported and no super scene
  // opens.
  Engine::DestroyNow(XSceneManager::gInstance);
  EXPECT_FALSE(XSuperMap::Current || XGPUInstManager::Instance());
  EXPECT_EQ(Eval("S.LoadScene('Boot'); return S.DoOpenSuperScene('A') == nil, #heard"), "true 0");
}

}  // namespace
}  // namespace XFrameWork::SuperMap
