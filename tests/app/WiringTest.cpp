// The boot passes over whatever the application leaves unconnected, so a hook that the wiring forgets shows
// nowhere but in a game that quietly lacks it.
#include <gmock/gmock.h>

#include "app/Wiring.h"
#include "resources/XResource.h"
#include "resources/XResourceUtil.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {
namespace {

using testing::UnorderedElementsAreArray;

TEST(Wiring, ConnectsEveryManagerAndHookOfTheBoot) {
  // The wiring has to run before the plan is read, as the checks below look at what it leaves in
  // XMain::plan.
  ConnectFolders();
  const BootPlan& plan = XMain::plan;

  std::vector<std::string> managers;
  for (const auto& [name, manager] : plan.managers) {
    // A manager counts only with both its add and its init connected, so one that is half
    // connected goes missing from the list and fails the comparison.
    if (manager.add && manager.init) managers.push_back(name);
  }
  using Name = XManagerName;
  // The order is free but the set is exact: a manager added to the wiring must be added here too.
  EXPECT_THAT(managers, UnorderedElementsAreArray<std::string>(
                            {Name::Debug, Name::Bridge, Name::Touch, Name::Audio, Name::Web, Name::Atlas,
                             Name::Scene, Name::Network, Name::Resource, Name::Render, Name::Lua}));

  // Each hook is reduced to whether it is set, and none is called. The last three are static
  // members of other classes, not part of the plan.
  const std::pair<const char*, bool> hooks[] = {
      {"messageBox", static_cast<bool>(plan.messageBox)},
      {"onBackPressed", static_cast<bool>(plan.onBackPressed)},
      {"initGameWin", static_cast<bool>(plan.initGameWin)},
      {"releaseGameWin", static_cast<bool>(plan.releaseGameWin)},
      {"initPipeline", static_cast<bool>(plan.initPipeline)},
      {"initTextSettings", static_cast<bool>(plan.initTextSettings)},
      {"initWorldLines", static_cast<bool>(plan.initWorldLines)},
      {"uninitWorldLines", static_cast<bool>(plan.uninitWorldLines)},
      {"showFps", static_cast<bool>(plan.showFps)},
      {"debugLanguage", static_cast<bool>(plan.debugLanguage)},
      {"the script source", XLuaManager::makeLoader != nullptr},
      {"the shader bundles", static_cast<bool>(XResourceExtensions::initShaderLib)},
      {"the shader library's clear", static_cast<bool>(XResourceUtil::clearShaderLib)}};
  // An expectation does not stop the loop, so one run names each unconnected hook.
  for (const auto& [hook, connected] : hooks) EXPECT_TRUE(connected) << hook;
}

}  // namespace
}  // namespace XFrameWork
