/*
 * Checks the order in which the game boots, reboots, fails and shuts down. The fixture fills
 * XMain's boot plan with managers and hooks that note each step in one shared list, and a main.lua
 * that notes the calls it receives. Adding XMain to the root object starts the boot; a test then
 * takes the noted steps as one string and compares it. Taking empties the list, so each comparison
 * covers only what happened since the last.
 */
#include "engine/anim/Tween.h"
#include "engine/base/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Platform.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "shell/XMain.h"
#include "support/LuaHostTest.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using namespace testing;

// What the managers, the hooks and the scripts have done, in order.
std::vector<std::string> gSteps;
// The short name, such as "Network", of the manager whose init is to return false.
std::string gFailingInit;

struct NotingManager : XUManager {
  // Notes the short name that the plan's add step has set, so removals read like the additions.
  void OnDestroy() override {
    gSteps.push_back('-' + mManagerName);
    XUManager::OnDestroy();
  }
};
ENGINE_CLASS(NotingManager);

// The metatable answers whatever method name is looked up with a function that notes it, so
// unexpected calls show up as well. DelayLateUpdate yields nil and therefore looks undefined. In
// Lua an empty string is true, so a nil flag adds nothing to the name.
constexpr std::string_view kGame = R"(
  note "main"
  XFrameWork.XLuaManager.BindLua_LGameInterface(setmetatable({}, {__index = function(_, name)
    if name == "DelayLateUpdate" then return end
    return function(_, flag) note(name .. (flag == nil and "" or ":" .. tostring(flag))) end
  end}))
)";

// Serves twice: as the expected steps, and as the list from which ConnectManagers builds its plan
// entries.
constexpr std::string_view kAdds =
    "+Debug +Bridge +Touch +Audio +Web +Atlas +Scene +Network +Resource +Render";
// Only six of the noting managers are initialised, and Resource comes after Network, unlike in the
// adds. The scripts start once these are done.
constexpr std::string_view kStart = "pipeline Bridge Touch Audio Web Network Resource main text lines";
// The script hears ShutDown before the first manager goes. The managers leave in reverse order of
// adding, except Render, which stays until Touch is gone.
constexpr std::string_view kShutDown =
    "-lines ShutDown -Resource -Network -Scene -Atlas -Web -Audio -Touch -Render -Bridge -Debug";

class Boot : public Testing::LuaHostTest {
 public:
  Boot() {
    // The steps, the plan and the Lua hook are static and outlive a test, so the constructor
    // clears or overwrites what the last one left, and the destructor removes the hook.
    gSteps.clear();
    gFailingInit.clear();
    scratch.Write("lua/main.lua", kGame);
    SceneObject::New("RootDevice", root->GetTransform());
    ConnectManagers();
    ConnectHooks();
  }
  ~Boot() override { XLuaManager::beforeMain.Clear(); }

  void Start() {
    root->AddComponent<XMain>();
    RunFrames();
  }
  static std::string TakeSteps() { return Join(std::exchange(gSteps, {}), " "); }

 private:
  // Turns "XTouchManager" into "Touch"; ConnectManagers goes the other way, from "+Touch" to the
  // full name.
  static std::string Short(std::string_view name) { return ReplaceAll(name.substr(1), "Manager", ""); }

  static void ConnectManagers() {
    const auto add = [](const std::string& name) {
      // A refused name is not noted, and returning false ends the boot's adds.
      if (!XBoot::AddManager<NotingManager>(name)) return false;
      XBoot::GetManager<NotingManager>(name)->SetManagerName(Short(name));
      gSteps.push_back('+' + Short(name));
      return true;
    };
    const auto init = [](const std::string& name) {
      // Noted before the comparison, so the failing manager appears among the steps too.
      return gSteps.emplace_back(Short(name)) != gFailingInit;
    };
    for (const std::string& name : Split(kAdds, ' '))
      XMain::plan.managers[Concat('X', name.substr(1), "Manager")] = {add, init};
    // The Lua manager is the real one, since main.lua has to run. It notes nothing itself, but
    // makes eleven managers with the ten above.
    XMain::plan.Manage<XLuaManager>(XManagerName::Lua);
  }

  static void ConnectHooks() {
    const auto noting = [](const char* step) { return [step](const auto&...) { gSteps.push_back(step); }; };
    BootPlan& plan = XMain::plan;
    plan.initPipeline = noting("pipeline");
    plan.initTextSettings = noting("text");
    plan.initWorldLines = noting("lines");
    plan.uninitWorldLines = noting("-lines");
    plan.onBackPressed = noting("back");
    plan.onBootFailed = noting("failed");
    plan.messageBox = [](const std::string& message, const std::string& title, bool, bool) {
      gSteps.push_back(Concat('<', title, ": ", message, '>'));
    };
    XLuaManager::beforeMain.Add([](LuaState& state) {
      state.Globals().Set("note",
                          Callback<void(std::string)>([](std::string step) { gSteps.push_back(step); }));
    });
  }
};

TEST_F(Boot, StartsAndQuitsInTheFixedOrders) {
  Start();
  EXPECT_EQ(TakeSteps(), Concat(kAdds, ' ', kStart));
  EXPECT_EQ(Eval("local M = XFrameWork.XMain return M.IsGameStart, M.RootDevice.name"), "true RootDevice");
  RunFrames();
  EXPECT_EQ(XBoot::GetManagerAliveCnt(), 11);

  TakeLines(LogType::Log);
  Application::Shutdown();
  EXPECT_EQ(TakeSteps(), Concat("OnApplicationQuit ", kShutDown));
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre("ZeltoGameOnDestroy\n", "->->->->->->->->->->->->OnShutDownGame",
                          "->->->->->->->->->->->->->->->-> OnShutDownGame"));
}

TEST_F(Boot, RebootWaitsForGameTimeAndBringsANewState) {
  Start();
  TakeSteps();
  const auto tween = Tween::Move(*root->GetTransform(), Vector3(1), 100);
  // The second request is refused while the first is pending. The global `old` is a mark that a
  // new Lua state will not have.
  EXPECT_EQ(Eval("old = true local M = XFrameWork.XMain return M.RebootGame(), M.RebootGame()"),
            "true false");
  // Three seconds at scale 0 do not bring the reboot closer. At normal scale nothing happens
  // within 1.2 s, and the next 0.2 s completes it.
  Time::SetScale(0);
  RunSeconds(3);
  Time::SetScale(1);
  RunSeconds(1.2f);
  EXPECT_EQ(TakeSteps(), "");

  RunSeconds(0.2f);
  EXPECT_EQ(TakeSteps(), Concat(kShutDown, ' ', kAdds, ' ', kStart));
  EXPECT_EQ(Eval("return old, XFrameWork.XMain.IsGameStart"), "nil true");
  // The tween would have run for 100 s, so it was the reboot that ended it.
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(XBoot::GetManagerAliveCnt(), 1011);
  Application::ReportLowMemory();
  EXPECT_EQ(TakeSteps(), "OnAppLowMemory");
}

TEST_F(Boot, AFailedInitStopsTheRestAndShowsTwoBoxes) {
  // Network is noted and fails, so Resource and main.lua are not reached.
  gFailingInit = "Network";
  Start();
  EXPECT_THAT(TakeSteps(), EndsWith("Web Network <Error: error | XNetworkManager.DoInit> "
                                    "<Error: Failed | DoInitStartManager> failed"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed | DoInitStartManager", "BootUpGame Failed.\n"));
  EXPECT_FALSE(XMain::RebootGame());
}

TEST_F(Boot, AScriptErrorEndsTheBoot) {
  scratch.Write("lua/main.lua", "error 'bad start'");
  Start();
  EXPECT_THAT(TakeSteps(), EndsWith("Resource failed"));
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("->->->->->->->->->->->->OnBootUpGame Failed "),
                                              HasSubstr("main.lua:1: bad start")),
                                        "BootUpGame Failed.\n"));
  // The managers stay registered after a failed boot.
  EXPECT_EQ(XBoot::GetManagerCount(), 11);
}

TEST_F(Boot, ATakenNameEndsTheAdds) {
  // Takes the name before the boot does. The adds then stop after Bridge, and "+Touch" is missing
  // because the refused add notes nothing.
  XBoot::AddManager<NotingManager>(XManagerName::Touch);
  Start();
  EXPECT_EQ(TakeSteps(), "+Debug +Bridge failed");
  EXPECT_THAT(TakeLines(LogType::Log), Contains("->->->->->->->->->->->->OnBootUpGame Touch False\n"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Error AddManager Duplication XTouchManager", "BootUpGame Failed.\n"));
  EXPECT_THROW(XBoot::GetManager<XLuaManager>(XManagerName::Touch), TypeError);
}

TEST_F(Boot, NeedsTheDeviceObject) {
  DestroyNow(SceneObject::Find("RootDevice"));
  Start();
  EXPECT_EQ(TakeSteps(), "failed");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RootDevice"), "BootUpGame Failed.\n"));
}

TEST_F(Boot, APhoneGetsTheDebugManagerOnlyOnRequest) {
  SetPlatform(Platform::Ios);
  Start();
  EXPECT_THAT(TakeSteps(), StartsWith("+Bridge"));
  // The second call adds nothing, as the single "+Debug" shows.
  Eval("XFrameWork.XMain.AddDebugManager() XFrameWork.XMain.AddDebugManager()");
  EXPECT_EQ(TakeSteps(), "+Debug");
}

TEST_F(Boot, ForwardsTheApplicationsEvents) {
  Start();
  TakeSteps();
  Application::SetFocused(false);
  Application::SetPaused(true);
  // The new size takes effect frames later: not after the first RunFrames, but after two more
  // frames.
  Eval("XFrameWork.XMain.DoSetScreenResolution(300, 200, false)");
  RunFrames();
  EXPECT_NE(Screen::Width(), 300);
  RunFrames(2);
  EXPECT_EQ(Screen::Width(), 300);
  EXPECT_EQ(TakeSteps(), "OnApplicationFocus:false OnApplicationPause:true");

  // The earlier size change brought no OnAppScreenResize while this switch was untouched; once it
  // is on, the change is reported. Escape serves as the back key, and the plan's hook hears it
  // before the script.
  Eval("XFrameWork.XMain.IsCheckResize = true");
  InputFeed::KeyDown(Key::Escape);
  RunFrames(2);
  EXPECT_EQ(TakeSteps(), "back OnBackPressed OnAppScreenResize");
}

}  // namespace
