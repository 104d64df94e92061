/*
 * Runs engine scene loads one at a time and switches between named super scenes. A load task waits
 * at frame ends while IsLoadPending holds, then raises the static LoadSceneRef; the engine's
 * loaded event returns through OnSceneLoaded, which lowers the count for the next task. Unloads
 * stay out of this queue and go by IsSceneUnloading. The static calls go through gInstance, which
 * is set from OnCreate to OnDestroy.
 */
#include "worldmap/scenes/XSceneManager.h"

#include "core/config/XAppVariant.h"
#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// There the editor opens the scenes.
bool IsEditorMode() { return XAppVariant::ResMode() == XResMode::Editor; }

}  // namespace

void XSceneManager::OnCreate() {
  mManagerName = XManagerName::Scene;
  gInstance = this;
  Scenes::loaded.Add(Bind<&XSceneManager::OnSceneLoaded>(this));
}

void XSceneManager::OnUpdate() {
  if (curSuperScene) curSuperScene->OnUpdate();
}

void XSceneManager::OnDestroy() {
  OnDestroyBefore();
  mSceneLoadAsnyc = nullptr;
  // The count is static and outlives the manager; left at 1, it would keep the next manager's
  // loads waiting.
  LoadSceneRef = 0;
  Scenes::loaded.Remove(Bind<&XSceneManager::OnSceneLoaded>(this));
  // No script can reach these maps after a reboot, and one of them may be the current map.
  for (const auto& [name, scene] : mSuperSceneMap) {
    if (scene->superMap) scene->superMap->Exit();
  }
  gInstance = nullptr;
  XUManager::OnDestroy();
}

std::shared_ptr<XSuperScene> XSceneManager::DoOpenSuperScene(const std::optional<std::string>& sceneName) {
  return gInstance ? gInstance->OpenSuperScene(sceneName) : nullptr;
}

std::shared_ptr<XSuperScene> XSceneManager::OpenSuperScene(const std::optional<std::string>& name) {
  if (!name || name->empty()) return curSuperScene = nullptr;
  // A reference to the map's own slot, which is null for a new name and is filled in place.
  // Opening a name again gives the same object, with the map it already holds.
  std::shared_ptr<XSuperScene>& scene = mSuperSceneMap[*name];
  if (!scene) scene = std::make_shared<XSuperScene>(*name);
  return curSuperScene = scene;
}

bool XSceneManager::IsSceneInBuildList(const std::string& sceneName) {
  return Scenes::BuildIndexOf(sceneName) >= 0;
}

// The count can be negative: a load begun at -1 only brings it to 0, and the first test misses it.
// A background load still shows in the second test until its operation is done.
bool XSceneManager::IsLoadPending() const {
  return LoadSceneRef > 0 || (mSceneLoadAsnyc && !mSceneLoadAsnyc->IsDone());
}

void XSceneManager::OnSceneLoaded(const Scene& scene, Mode mode) {
  // Lowered first, so that a script that reads the count in its callback no longer finds this
  // scene in it.
  DelLoadSceneRef();
  XLuaManager::OnZeltoSceneLoaded(scene, mode);
}

void XSceneManager::LoadScene(const std::string& sceneName, Mode mode) {
  if (gInstance) gInstance->StartTask(gInstance->LoadWhenFree(sceneName, mode));
}

Task XSceneManager::LoadWhenFree(std::string sceneName, Mode mode) {
  while (IsLoadPending()) co_await EndOfFrame();
  // Raised before the load, because OnSceneLoaded lowers it again and a failed load has to take it
  // back. In editor mode it stays raised until a loaded scene is reported.
  AddLoadSceneRef();
  if (!IsEditorMode() && !Scenes::Load(sceneName, mode)) DelLoadSceneRef();
}

void XSceneManager::LoadSceneAsync(const std::string& sceneName, Mode mode) {
  if (gInstance) gInstance->DoLoadSceneAsync(sceneName, mode);
}

void XSceneManager::DoLoadSceneAsync(const std::string& sceneName, Mode mode) {
  if (!IsEditorMode()) StartTask(LoadInBackground(sceneName, mode));
}

Task XSceneManager::LoadInBackground(std::string sceneName, Mode mode) {
  // Nothing suspends between the last test and the raised count, so when two tasks wake in the
  // same frame, the first to start a load makes the other wait on.
  do {
    co_await EndOfFrame();
  } while (IsLoadPending());

  const auto load = mSceneLoadAsnyc = Scenes::LoadAsync(sceneName, mode);
  if (!load) co_return;
  AddLoadSceneRef();
  load->allowSceneActivation = false;
  while (load->Progress() < SceneOperation::kReady) co_await EndOfFrame();
  load->allowSceneActivation = true;
}

void XSceneManager::UnLoadSceneAsync(const std::string& sceneName, const LuaFunction& luaFunc) {
  if (gInstance) gInstance->DoUnLoadSceneAsync(sceneName, luaFunc);
}

void XSceneManager::DoUnLoadSceneAsync(const std::string& sceneName, const LuaFunction& luaFunc) {
  if (std::exchange(IsSceneUnloading, true)) {
    Guarded([&] { XLuaInvokeUtil::InvokeFunc(true, luaFunc, false); });
  } else {
    StartTask(Unload(sceneName, luaFunc));
  }
}

Task XSceneManager::Unload(std::string sceneName, LuaFunction luaFunc) {
  // Null means that no unload began, and the function is then told false without waiting for a
  // frame.
  const std::shared_ptr<AsyncOperation> unload = Scenes::UnloadAsync(sceneName);
  if (unload) {
    while (!unload->IsDone()) co_await EndOfFrame();
    co_await unload;
  }
  XLuaInvokeUtil::InvokeFunc(true, luaFunc, unload != nullptr);
}

void XSceneManager::Describe(Class<XSceneManager, XUManager>& c) {
  c.Publish("XFrameWork.XSceneManager");
  c.Property<&XSceneManager::Instance>("Instance");
  c.Field<&XSceneManager::curSuperScene>("curSuperScene", Scripted);
  c.Field<&XSceneManager::IsSceneUnloading>("IsSceneUnloading");
  // The setter lets scripts overwrite the count, and with it what IsLoadPending answers.
  c.Property<&XSceneManager::GetLoadSceneRef, [](int32_t count) { LoadSceneRef = count; }>("LoadSceneRef");
  c.Method<&XSceneManager::DoInit>("DoInit");
  c.Method<&XSceneManager::AddLoadSceneRef>("AddLoadSceneRef");
  c.Method<&XSceneManager::DelLoadSceneRef>("DelLoadSceneRef");
  c.Method<&XSceneManager::GetLoadSceneRef>("GetLoadSceneRef");
  c.Method<&XSceneManager::DoOpenSuperScene>("DoOpenSuperScene");
  c.Method<&XSceneManager::OpenSuperScene>("OpenSuperScene");
  c.Method<&XSceneManager::IsSceneInBuildList>("IsSceneInBuildList");
  c.Method<&XSceneManager::LoadScene>("LoadScene", Defaults(Mode::Single));
  c.Method<&XSceneManager::LoadSceneAsync>("LoadSceneAsync", Defaults(Mode::Single));
  c.Method<&XSceneManager::DoLoadSceneAsync>("DoLoadSceneAsync");
  c.Method<&XSceneManager::UnLoadSceneAsync>("UnLoadSceneAsync");
  c.Method<&XSceneManager::DoUnLoadSceneAsync>("DoUnLoadSceneAsync");
}
ENGINE_CLASS(XSceneManager);

}  // namespace XFrameWork
