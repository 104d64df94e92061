/*
 * Runs the renders behind one counted instance. Init creates the instance and loads the setting,
 * InitGPUInst then loads a render's configuration and builds its group, and OnLateUpdate steps the
 * active groups. A built render has both a group in its slot of mWorldArray and its id in
 * mActiveRender, and the two must change together. Requests made during a load wait in an event
 * for its end.
 */
#include "render/gpuinst/XGPUInstManager.h"

#include "core/io/PathText.h"
#include "core/log/XLog.h"
#include "engine/script/Class.h"
#include "render/gpuinst/GPUInstGUID.h"
#include "resources/XResourceFinder.h"
#include "shell/XManagerName.h"

namespace XFrameWork {

using namespace Engine;

void XGPUInstManager::Init(ReadyCallback callback) {
  // Later calls just add to the count. Their callback joins the queue while the setting is
  // loading, and runs at once afterwards.
  if (_instance) {
    ++_instance->mInstRef;
    return _instance->mAwaitingSetting ? _instance->mAwaitingSetting->Add(std::move(callback)) : callback();
  }
  GPUInstGUID::Init();
  const Handle<SceneObject> object = SceneObject::New(XManagerName::GPUInst);
  object->KeepAcrossScenes();
  // Before OnCreate, since the loader may answer inside the request.
  object->AddComponent<XGPUInstManager>([&](XGPUInstManager& manager) {
    _instance = &manager;
    manager.mInstRef = 1;
    manager.mInitCallback = callback;
    manager.mAwaitingSetting->Add(callback);
  });
}

void XGPUInstManager::UnInit() {
  // Each Init needs its own UnInit: after two, the first lowers the count to 1 and returns, and
  // the second ends the manager.
  if (!_instance || --_instance->mInstRef > 0) return;
  // Emptied before the object goes, so that a late answer fails the test in Load and the next Init
  // makes a new manager.
  Destroy(std::exchange(_instance, nullptr)->GetSceneObject());
  GPUInstGUID::Uninit();
}

void XGPUInstManager::Reload() {
  UnInit();
  Init(mInitCallback);
}

void XGPUInstManager::OnCreate() {
  Load(XGPUInstDefine::AssetPath(XGPUInstDefine::RENDER_SETTING_NAME),
       Bind<&XGPUInstManager::OnSettingLoaded>(this));
}

// The handle in `_instance` empties itself, and may be a newer manager's by now.
void XGPUInstManager::OnDestroy() {
  while (!mActiveRender.empty()) UninitGPUInst(mActiveRender.front());
  mWorldArray.clear();
  mInitCallDict.clear();
  mInitCallback = nullptr;
}

namespace {

// The line after a load's own error, which names neither the request nor the asset.
void NoteMissing(std::string_view wanted, const std::string& path) {
  XLog::LogError(fmt::format("{0} is missing: App.ResUtil.Async_LoadAsset found no asset {1} at {2}", wanted,
                             PathText::Title(path), path));
}

}  // namespace

void XGPUInstManager::Load(const std::string& path, Answer answer) {
  const auto ifStillWanted = [self = Handle(this), answer](const Handle<Object>& asset, const std::string&) {
    // Drops the answer when this manager is gone or another has taken its place, so the handlers
    // may use `this`.
    if (self && self == _instance) answer(asset);
  };
  XResourceFinder::Lua_Async_LoadAsset(path, std::string(PathText::Title(path)), ifStillWanted);
}

void XGPUInstManager::OnSettingLoaded(const Handle<Object>& asset) {
  // Taken out before the callbacks run, so an Init from inside one is answered at once and does
  // not add to the event being raised.
  const std::optional<Event<>> waiting = std::exchange(mAwaitingSetting, std::nullopt);
  if (!asset) {
    XLog::LogError("GPUInstSetting load faild");
    NoteMissing("The GPU-instancing setting", XGPUInstDefine::AssetPath(XGPUInstDefine::RENDER_SETTING_NAME));
  }
  mGPUInstSetting = asset.As<XGPUInstSetting>();
  if (!mGPUInstSetting || !waiting) return;
  mPause = false;
  // One slot for each render, indexed by id: three renders give 0 to 2. The callbacks may already
  // ask for renders, so this comes before them.
  mWorldArray.resize(mGPUInstSetting->renderArray.size());
  RaiseGuarded(*waiting);
}

void XGPUInstManager::InitGPUInst(uint32_t renderId, RenderCallback callback) {
  if (!Avaliable(renderId) || !mGPUInstSetting) {
    XLog::LogError(fmt::format("unvaliable renderId [{0}]", renderId));
    return callback(false, renderId);
  }
  if (GetGPUInst(renderId)) return callback(true, renderId);
  const std::optional<std::string> path = mGPUInstSetting->GetResPath(renderId);
  if (!path) throw KeyNotFoundError(fmt::format("render [{0}] config not found", renderId));

  // A load that only the scripts of a closed Lua state waited for went down with that state.
  auto& waiting = mInitCallDict[renderId];
  // Read before Add: the first request starts the load, and later ones find a count above 0 and
  // just wait.
  const bool isLoading = waiting.Count() > 0;
  // An empty callback is replaced by one that does nothing, so that its request still counts as
  // waiting.
  waiting.Add(callback ? callback : [](bool, uint32_t) {});
  if (isLoading) return;
  Load(*path, [this, renderId, file = *path](const Handle<Object>& asset) {
    OnConfigLoaded(renderId, file, asset);
  });
}

void XGPUInstManager::OnConfigLoaded(uint32_t renderId, const std::string& path,
                                     const Handle<Object>& asset) {
  if (!asset) {
    XLog::LogError("LoadConfig load faild");
    NoteMissing(fmt::format("The configuration of render {0}", renderId), path);
  }
  const Handle<XGPUInstConfig> config = asset.As<XGPUInstConfig>();
  // A build that throws leaves the slot empty, and the callbacks below then get false.
  if (config && !GetGPUInst(renderId)) Guarded([&] { BuildGroup(renderId, config); });
  // Taken out first, so that a callback can ask again.
  if (const auto waiting = mInitCallDict.extract(renderId))
    RaiseGuarded(waiting.mapped(), GetGPUInst(renderId) != nullptr, renderId);
}

void XGPUInstManager::BuildGroup(uint32_t renderId, const Handle<XGPUInstConfig>& config) {
  // Check and Init may throw, so nothing is stored before both are done.
  config->Check(renderId);
  auto group = std::make_unique<GPUInstGroup>();
  group->Init(config);
  At(mWorldArray, renderId) = std::move(group);
  mActiveRender.push_back(renderId);
}

void XGPUInstManager::UninitGPUInst(uint32_t renderId) {
  if (!GetGPUInst(renderId)) return;
  // The slot is emptied first, so a lookup during Uninit no longer finds the group, which is
  // destroyed at the end of this statement.
  std::exchange(mWorldArray[renderId], nullptr)->Uninit();
  std::erase(mActiveRender, renderId);
}

EntityHandle* XGPUInstManager::GetEntityHandle(uint32_t renderId, int eid) const {
  const GPUInstGroup* group = GetGPUInst(renderId);
  return group ? group->GetEntityHandle(eid) : nullptr;
}

Handle<XGPUInstConfig> XGPUInstManager::GetRenderConfig(uint32_t renderId) const {
  const GPUInstGroup* group = GetGPUInst(renderId);
  return group ? group->Config : nullptr;
}

void XGPUInstManager::PauseRender(uint32_t renderId, bool pause) {
  if (GPUInstGroup* group = GetGPUInst(renderId)) group->Pause(pause);
}

void XGPUInstManager::Pause(bool isPause) {
  if (std::exchange(mPause, isPause) == isPause) return;
  for (const uint32_t renderId : mActiveRender) PauseRender(renderId, isPause);
}

void XGPUInstManager::OnLateUpdate() {
  if (mPause) return;
  for (const uint32_t renderId : mActiveRender) {
    // Needs no null test, since mActiveRender lists just the ids whose slot is filled.
    if (GPUInstGroup& group = *mWorldArray[renderId]; group.IsActive()) group.Update();
  }
}

ENGINE_CLASS(XGPUInstManager);

}  // namespace XFrameWork
