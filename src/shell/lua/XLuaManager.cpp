/*
 * Runs the Lua state from creation to shutdown and carries calls between native code and scripts.
 * OnCreate opens the state and makes the loader; DoInit then prepares the state, adds the loopers
 * and runs main.lua. Scripts hand over their game table through BindLua_LGameInterface, and later
 * events reach it by CallGame. That table is static, while the state and loader belong to the
 * instance, so OnDestroy has to detach the table before it closes the state.
 */
#include "shell/lua/XLuaManager.h"

#include "core/config/XAppConst.h"
#include "engine/base/Log.h"
#include "engine/host/Platform.h"
#include "engine/script/Class.h"
#include "shell/lua/DelegateWrapper.h"
#include "shell/lua/LuaLooperBehind.h"

namespace XFrameWork {

using namespace Engine;

std::shared_ptr<LuaState> XLuaManager::GetLuaState() { return gInstance ? gInstance->mLuaState : nullptr; }

std::shared_ptr<LuaState> XLuaManager::State() const {
  Require(mLuaState, "the Lua state");
  return mLuaState;
}

void XLuaManager::OnCreate() {
  // First, because it is refused while another state is open: a second host must not displace the first.
  mLuaState = std::make_shared<LuaState>();
  mManagerName = XManagerName::Lua;
  gInstance = this;
  if (makeLoader) mLuaLoader = makeLoader();
  AttachLuaCoroutines(*mLuaState, *this);
  if (CurrentPlatform() != Platform::Editor) return;
  // Has to follow makeLoader: a loader installs itself as the script source, and the folders are
  // added to whichever source is current.
  for (const char* folder : {XAppConst::CodePath_Lua, XAppConst::CodePath_Lua_Bind, XAppConst::ResPath_Lua})
    ScriptSource::Current().AddSearchPath(Folders::Data() + folder);
}

bool XLuaManager::DoInit() {
  const std::shared_ptr<LuaState> state = State();
  // Comes before beforeMain and main.lua, so that both can already make one-shot callback tables.
  DelegateWrapperGlobal::Start(*state);
  AddLoopers();
  beforeMain(*state);
  DoFile("main.lua");
  return true;
}

void XLuaManager::OnDestroy() {
  StopAllTasks();
  // A manager whose OnCreate was refused a state never became gInstance, and must leave the first
  // one's static table and handle alone.
  if (gInstance == this) {
    // The game is told while its table and state still work. CallGame throws script errors, hence
    // the guard: the steps below have to run regardless.
    Guarded([] { CallGame("ShutDown"); });
    BindLua_LGameInterface({});
    RemoveLoopers();
    // The member is emptied before Close starts, so code that runs during closing finds no state:
    // GetLuaState gives null and LuaGC does nothing.
    std::exchange(mLuaState, nullptr)->Close();
    if (const auto loader = std::exchange(mLuaLoader, nullptr)) loader->Dispose();
    gInstance = nullptr;
  }
  XUManager::OnDestroy();
}

void XLuaManager::AddLoopers() {
  // Scripts can call DoInit again, and must not get every beat twice.
  RemoveLoopers();
  mLuaLooper = GetSceneObject()->AddComponent<LuaLooper>();
  mLuaLooper->SetState(*mLuaState);
  mLuaLoopBehind = GetSceneObject()->AddComponent<LuaLooperBehind>();
}

void XLuaManager::RemoveLoopers() {
  if (mLuaLooper) mLuaLooper->Release();
  // Lets go of the script function here, without relying on when the component's own OnDestroy
  // runs, since OnDestroy of the manager closes the state next.
  if (mLuaLoopBehind) mLuaLoopBehind->Destroy();
  Destroy(std::exchange(mLuaLooper, nullptr));
  Destroy(std::exchange(mLuaLoopBehind, nullptr));
}

void XLuaManager::DoFile(const std::string& filename) { State()->DoFile(filename); }
void XLuaManager::DoString(std::string_view code) { State()->DoString(code); }
LuaFunction XLuaManager::GetFunction(std::string_view funcName) { return State()->GetFunction(funcName); }

std::vector<LuaValue> XLuaManager::CallFunction(std::string_view funcName,
                                                const std::vector<LuaValue>& args) {
  return GetFunction(funcName).CallWith(args);
}

void XLuaManager::LuaGC() {
  // A collection can run script finalizers; the copied pointer keeps the state alive even if one
  // of them destroys this manager.
  if (const auto state = mLuaState) state->CollectGarbage();
}

// Replaces the previous table. An empty one detaches the game, after which CallGame does nothing.
void XLuaManager::BindLua_LGameInterface(LuaTable table) { mGameLuaTable = std::move(table); }

void XLuaManager::OnZeltoTimelineEventCall(int storyId, int eventId) {
  CallGame("ZeltoTimelineEventCall", storyId, eventId);
}

void XLuaManager::OnZeltoTimelineEventFuncCall(int storyId, const std::string& funcName) {
  CallGame("ZeltoTimelineEventFuncCall", storyId, funcName);
}

void XLuaManager::BigWorldObjMoveUpdate(int instId) { CallGame("BigWorldObjMoveUpdate", instId); }
void XLuaManager::BigWorldObjMoveEnd(int instId) { CallGame("BigWorldObjMoveEnd", instId); }
LuaFunction XLuaManager::GetLateUpdateFunc() const { return mGameLuaTable.GetFunction("DelayLateUpdate"); }

void XLuaManager::SetKeepBundle(bool keep) {
  if (mLuaLoader) mLuaLoader->SetKeepBundle(keep);
}

void XLuaManager::ClearAllBundle(bool bUnloadAllObjects) {
  if (mLuaLoader) mLuaLoader->ClearAllBundle(bUnloadAllObjects);
}

void XLuaManager::ReloadLuaBundle(const std::string& bundleName,
                                  const LuaBundleSource::ReloadCallback& callback) {
  // The copy keeps the loader alive if the manager is destroyed during the reload. Without a
  // loader the callback runs at once with -1, so a request for "ui" reports (-1, "ui").
  const auto loader = mLuaLoader;
  loader ? loader->ReloadLuaBundle(bundleName, callback) : callback(-1, bundleName);
}

std::vector<std::string> XLuaManager::GetAllLuaPathInBundle(const std::string& bundleName) {
  return mLuaLoader ? mLuaLoader->GetLuaPathInLuaBundle(bundleName) : EmptyStringArray;
}

int XLuaManager::GetLuaBundleCount() const { return mLuaLoader ? mLuaLoader->GetLuaBundleCount() : 0; }

void XLuaManager::Describe(Class<XLuaManager, XUManager>& c) {
  c.Publish("XFrameWork.XLuaManager");
  c.Property<&Instance>("Instance");
  c.Field<&EmptyStringArray>("EmptyStringArray");
  c.Field<&mGameLuaTable>("mGameLuaTable");
  c.Method<&XLuaManager::DoInit>("DoInit");
  c.Method<&XLuaManager::DoFile>("DoFile");
  c.Method<&XLuaManager::LuaGC>("LuaGC");
  c.Method<&GetLuaState>("GetLuaState");
  c.Method<&BindLua_LGameInterface>("BindLua_LGameInterface");
  // A template needs fixed types to be registered: scripts may pass any value as the scene, and
  // the mode as an integer.
  c.Method<&OnZeltoSceneLoaded<LuaValue, int>>("OnZeltoSceneLoaded");
  c.Method<&OnZeltoTimelineEventCall>("OnZeltoTimelineEventCall");
  c.Method<&OnZeltoTimelineEventFuncCall>("OnZeltoTimelineEventFuncCall");
  c.Method<&BigWorldObjMoveUpdate>("BigWorldObjMoveUpdate");
  c.Method<&BigWorldObjMoveEnd>("BigWorldObjMoveEnd");
  c.Method<&XLuaManager::GetLateUpdateFunc>("GetLateUpdateFunc");
  c.Method<&XLuaManager::SetKeepBundle>("SetKeepBundle");
  c.Method<&XLuaManager::ClearAllBundle>("ClearAllBundle");
  c.Method<&XLuaManager::ReloadLuaBundle>("ReloadLuaBundle");
  c.Method<&XLuaManager::GetAllLuaPathInBundle>("GetAllLuaPathInBundle");
  c.Method<&XLuaManager::GetLuaBundleCount>("GetLuaBundleCount");
}
ENGINE_CLASS(XLuaManager);

}  // namespace XFrameWork
