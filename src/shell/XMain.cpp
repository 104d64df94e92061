/*
 * Runs the game from its boot object: boot, shutdown, reboot, and the passing of application
 * events to the scripts. OnStart goes through BootUpGame to OnBootUpGame, which adds the managers
 * and then initialises them; OnShutDownGame removes them. A reboot is a shutdown followed by
 * OnBootUpGame, without the setup in BootUpGame. Work from higher folders is reached through
 * `plan`, which should be filled before this component is created, since steps that are not
 * connected are passed over.
 */
#include "shell/XMain.h"

#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "engine/host/Platform.h"
#include "engine/host/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "shell/ConsoleServer.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using Name = XManagerName;

// All managers are added before the first DoInit, so one being initialised can already look up the
// others.
constexpr std::array kAddOrder{Name::Debug,    Name::Bridge, Name::Touch, Name::Audio,
                               Name::Web,      Name::Atlas,  Name::Scene, Name::Network,
                               Name::Resource, Name::Render, Name::Lua};
// Debug, Atlas, Scene and Render are added but get no DoInit from here.
constexpr std::array kInitOrder{Name::Bridge,  Name::Touch,    Name::Audio, Name::Web,
                                Name::Network, Name::Resource, Name::Lua};
// The adding order reversed, except that Render waits until just before Bridge. Lua goes first,
// while the managers that scripts may use are still registered.
constexpr std::array kRemoveOrder{Name::Lua,    Name::Resource, Name::Network, Name::Scene,
                                  Name::Atlas,  Name::Web,      Name::Audio,   Name::Touch,
                                  Name::Render, Name::Bridge,   Name::Debug};

constexpr std::string_view kBootLine = "->->->->->->->->->->->->OnBootUpGame";
constexpr float kRebootDelay = 1.3f;

// These are statics and outlive the scene, so they are cleared by hand. The plan has to be filled
// again before another start.
const FrameHook kReset(Phase::Release, [] {
  XMain::plan = {};
  XMain::IsGameStart = XMain::platformErr = XMain::IsInitialize = XMain::IsCheckResize = false;
});

bool IsDesktop() { return CurrentPlatform() == Platform::Desktop; }
bool IsEditor() { return CurrentPlatform() == Platform::Editor; }

// "XWebManager" gives "Web".
std::string_view ShortName(std::string_view manager) {
  // In "XWebManager" the suffix starts at 4, so 3 letters are taken from index 1.
  return manager.substr(1, manager.rfind("Manager") - 1);
}

bool AddManager(const std::string& name) {
  // A manager missing from the plan counts as added, so that leaving one out does not fail the
  // boot.
  return !XMain::plan.managers.contains(name) || XMain::plan.managers.at(name).add(name);
}

bool InitManager(const std::string& name) {
  return !XMain::plan.managers.contains(name) || XMain::plan.managers.at(name).init(name);
}

// Stops at the first failure. Managers added before it stay registered until OnShutDownGame
// removes them.
bool AddManagers() {
  for (const std::string name : kAddOrder) {
    if (name == Name::Debug && !IsDesktop() && !IsEditor()) continue;
    if (AddManager(name)) continue;
    Log::Info(Concat(kBootLine, ' ', ShortName(name), " False\n"));
    return false;
  }
  return true;
}

void ShowError(const std::string& message) { XMain::plan.messageBox(message, "Error", false, true); }

}  // namespace

void XMain::OnCreate() {
  gInstance = this;
  IsInitialize = true;
  if (IsEditor()) Screen::SetResolution(XAppConst::ScreenDesignWidth, XAppConst::ScreenDesignHeight, false);
  if (IsDesktop()) plan.initGameWin();
  mLastScreenSize = Screen::Size();
  Application::events.quit.Add(Bind<&XMain::OnApplicationQuit>(this));
  Application::events.focus.Add(Bind<&XMain::OnApplicationFocus>(this));
  Application::events.pause.Add(Bind<&XMain::OnApplicationPause>(this));
}

void XMain::OnStart() {
  if (BootUpGame()) return;
  Log::Error("BootUpGame Failed.\n");
  plan.onBootFailed();
}

void XMain::OnUpdate() {
  if (Input::WasKeyPressed(Key::Escape)) OnBackPressed();
  // The exchange stores the new size and returns the old one, so a change is reported once. While
  // the check is off the stored size stands still, and switching it on reports a change made in
  // between.
  if ((IsEditor() || IsCheckResize) && std::exchange(mLastScreenSize, Screen::Size()) != Screen::Size())
    XLuaManager::CallGame("OnAppScreenResize");
}

void XMain::OnDestroy() {
  Log::Info("ZeltoGameOnDestroy\n");
  if (IsDesktop()) plan.releaseGameWin();
  // Runs after a failed boot as well; RemoveManager passes over names that were never added.
  OnShutDownGame();
}

// Only the first boot comes through here. A reboot relies on the root name and RootDevice set now.
bool XMain::BootUpGame() {
  XBoot::SetGameRootName(XAppConst::RootName);
  GetSceneObject()->KeepAcrossScenes();
  const Handle<Transform> device = GetTransform()->Find(XAppConst::RootDevice);
  if (!device) {
    Log::Error(Concat("The boot object has no child named ", XAppConst::RootDevice));
    return false;
  }
  RootDevice = device->GetSceneObject();
  return OnBootUpGame();
}

// A std::exception from a manager ends as false, like an ordinary failure, so OnStart and
// CoRebootGame have one result to test. That path logs but shows no message box.
bool XMain::OnBootUpGame() {
  try {
    Log::Info(Concat(kBootLine, '\n'));
    // Added at each boot and removed in OnShutDownGame, unlike the events in OnCreate, so a reboot
    // does not leave it registered twice.
    Application::events.lowMemory.Add(Bind<&XMain::OnAppLowMemory>(this));
    if (!AddManagers()) return false;
    if (DoInitStartManager()) return true;
    Log::Error("Failed | DoInitStartManager");
    ShowError("Failed | DoInitStartManager");
  } catch (const std::exception& error) {
    Log::Error(Concat(kBootLine, " Failed ", ErrorText(error), '\n'));
  }
  return false;
}

bool XMain::DoInitStartManager() {
  plan.initPipeline(pipelineAsset, renderFeatures);
  for (const char* name : kInitOrder) {
    if (InitManager(name)) continue;
    ShowError(Concat("error | ", name, ".DoInit"));
    return false;
  }
  plan.initTextSettings();
  plan.initWorldLines();
  // Set last, so DoRebootGame refuses until everything above has succeeded.
  IsGameStart = true;
  return true;
}

bool XMain::OnShutDownGame() {
  try {
    Log::Info("->->->->->->->->->->->->OnShutDownGame");
    Application::events.lowMemory.Remove(Bind<&XMain::OnAppLowMemory>(this));
    // Comes before the removals, so that no running tween calls into a manager that has gone.
    Tween::KillAll();
    for (const char* name : kRemoveOrder) XBoot::RemoveManager(name);
    plan.uninitWorldLines();
    return true;
  } catch (const std::exception& error) {
    Log::Error(ErrorText(error));
    return false;
  }
}

bool XMain::DoRebootGame() {
  // Clearing the flag at once turns away a second request during the delay. It is set again only
  // by a successful boot, so after a failed one further reboots are refused.
  if (!std::exchange(IsGameStart, false)) return false;
  // Must come before StartTask, or it would stop the reboot too. It also ends a pending resolution
  // change.
  StopAllTasks();
  StartTask(CoRebootGame());
  return true;
}

Task XMain::CoRebootGame() {
  co_await Seconds(kRebootDelay);
  // The result is ignored: the boot is tried even after a shutdown that failed.
  OnShutDownGame();
  // The removed managers are torn down at the end of this frame.
  if (XBoot::GetManagerAliveCnt() >= 1) co_await NextFrame();
  if (!OnBootUpGame()) plan.onBootFailed();
}

void XMain::DoSetScreenResolution(int width, int height, bool bFull) {
  if (gInstance) gInstance->SetScreenResolution(width, height, bFull);
}

void XMain::SetScreenResolution(int width, int height, bool bFull) {
  StartTask(CoSetScreenResolution(width, height, bFull));
}

Task XMain::CoSetScreenResolution(int width, int height, bool bFull) {
  // Two waits, so that the calling frame and one more finish at the old size.
  co_await EndOfFrame();
  co_await EndOfFrame();
  Screen::SetResolution(width, height, bFull);
}

void XMain::OnBackPressed() {
  plan.onBackPressed();
  XLuaManager::CallGame("OnBackPressed");
}

void XMain::OnApplicationQuit() { XLuaManager::CallGame("OnApplicationQuit"); }
void XMain::OnApplicationFocus(bool focused) { XLuaManager::CallGame("OnApplicationFocus", focused); }
void XMain::OnApplicationPause(bool paused) { XLuaManager::CallGame("OnApplicationPause", paused); }
void XMain::OnAppLowMemory() { XLuaManager::CallGame("OnAppLowMemory"); }

void XMain::SetIsPrintBundleLog(bool print) {
  // Without a boot object the setting is dropped, not kept for later.
  if (gInstance) gInstance->isPrintBundleLog = print;
}

void XMain::QuitGame() { Application::RequestQuit(); }
void XMain::DoShowFPS(bool bShow, int frame) { plan.showFps(*GetSceneObject(), bShow, frame); }
// Needs the boot object, so it may be called only after OnCreate. Repeated calls keep the one
// component.
void XMain::ShowConsole() { gInstance->GetSceneObject()->GetOrAddComponent<ConsoleServer>(); }

void XMain::AddDebugManager() {
  // Looks first, because adding under a taken name logs an error. This also brings the manager to
  // platforms where AddManagers leaves it out.
  if (!XBoot::GetManager<XUManager>(Name::Debug)) AddManager(Name::Debug);
}

std::string XMain::GetSystemLanguage() {
  std::optional<std::string> chosen = plan.debugLanguage();
  return chosen ? std::move(*chosen) : Application::SystemLanguage();
}

void XMain::Describe(Class<XMain, Component>& c) {
  c.Publish("XFrameWork.XMain");
  c.Field<&gInstance>("gInstance");
  c.Field<&IsGameStart>("IsGameStart");
  // The value lives in XAppVariant; scripts merely reach it through this class.
  c.Property<&XAppVariant::PlatformDev, &XAppVariant::SetPlatformDev>("platformDev");
  c.Field<&platformErr>("platformErr");
  c.Field<&RootDevice>("RootDevice");
  c.Field<&IsInitialize>("IsInitialize");
  c.Field<&IsCheckResize>("IsCheckResize");
  c.Field<&XMain::isPrintBundleLog>("isPrintBundleLog");
  c.Field<&XMain::renderFeatures>("renderFeatures", Stored);
  c.Field<&XMain::pipelineAsset>("pipelineAsset", Stored);
  c.Property<&Instance>("Instance");
  c.Property<&IsPrintBundleLog, &SetIsPrintBundleLog>("IsPrintBundleLog");
  c.Method<&RebootGame>("RebootGame");
  c.Method<&XMain::DoRebootGame>("DoRebootGame");
  c.Method<&QuitGame>("QuitGame");
  c.Method<&PauseGame>("PauseGame");
  c.Method<&ShowFPS>("ShowFPS");
  c.Method<&XMain::DoShowFPS>("DoShowFPS");
  c.Method<&DoSetScreenResolution>("DoSetScreenResolution");
  c.Method<&XMain::SetScreenResolution>("SetScreenResolution");
  c.Method<&XMain::CoSetScreenResolution>("CoSetScreenResolution");
  c.Method<&ShowConsole>("ShowConsole");
  c.Method<&AddDebugManager>("AddDebugManager");
  c.Method<&GetSystemLanguage>("GetSystemLanguage");
}
ENGINE_CLASS(XMain);

}  // namespace XFrameWork
