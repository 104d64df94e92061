/*
 * Keeps each resource in mRunningDict while its loader works and in mResMap once it has loaded.
 * LoadRes answers from mResMap or joins the running loader. When a loader finishes, which waits
 * while the map is paused, FinishLoader moves its reference across or drops it, then answers the
 * requests. No id can be resolved before the summary event has come.
 */
#include "worldmap/resources/XSuperMapResMgr.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "worldmap/XSuperMapHelper.h"

namespace XFrameWork::SuperMap {
namespace {

// Sprites and textures of the plain kinds share their bundles. A plain template is loaded by its folder but
// cleared by its file, so that a bundle which it shares is left alone too.
void UnloadBundle(const XSuperMapResData& resData) {
  using enum XSuperMapResType;
  const XSuperMapResType type = resData.ResType;
  if (type != Prefab && type != SingleSprite && type != SingleTexture && type != SinglePrefab) return;
  const std::string bundleName = XResourceUtil::FormatBundleNameByPath(resData.Path, "", true);
  if (!bundleName.empty()) XResourceManager::DoClearBundle(XResClearMode::FreeClear, bundleName, true);
}

}  // namespace

XSuperMapResMgr::XSuperMapResMgr()
    : mMapResPool([] { return std::make_shared<MapResRef>(); }, 10, 50,
                  [](const auto& ref) { ref->Release(); }),
      mResLoaderPool(
          [this] {
            return std::make_shared<ResLoader>(Engine::Bind<&XSuperMapResMgr::OnLoaderFinish>(this));
          },
          10, 10) {}

void XSuperMapResMgr::OnInit() {
  XSuperMapHelper::Listen(XSuperMapEventType::OnMapSummaryLoadFinish,
                          Engine::Bind<&XSuperMapResMgr::OnMapSummaryLoadFinish>(this));
}

void XSuperMapResMgr::OnMapSummaryLoadFinish(const XSuperMapEventData* e) {
  if (e) mSummray = e->Value<const XSuperMapSummary>();
}

ResDataPtr XSuperMapResMgr::GetResData(int32_t resId) const {
  // With three records, ids 0 to 2 pass, while -1 and 3 are logged. The pointer shares the
  // summary's ownership instead of copying the record.
  if (mSummray && resId >= 0 && resId < std::ssize(mSummray->ResMap))
    return {mSummray, &mSummray->ResMap[resId]};
  Engine::Log::Error(fmt::format("resId[{0}] data error", resId));
  return nullptr;
}

void XSuperMapResMgr::LoadRes(const ResDataPtr& resData, const ResCallback& callback) {
  if (!resData) return callback(nullptr, nullptr);
  if (const auto* loaded = Engine::FindValue(mResMap, resData->ResId)) {
    ++(*loaded)->refNum;
    // The handle is copied because the callback may hand the resource back at once, which resets
    // the reference that holds it.
    return callback(resData, Handle((*loaded)->asset));
  }
  Loader& running = mRunningDict[resData->ResId];
  if (!running) {
    running = mResLoaderPool.Get();
    running->MapRes = mMapResPool.Get();
    running->MapRes->Setup(resData);
  }
  // The copy keeps the loader alive: an answer inside Load can reach FinishLoader, which erases
  // the entry that `running` refers to.
  Loader(running)->Load(callback);
}

void XSuperMapResMgr::UnloadRes(int32_t resId, const ResCallback& callback) {
  const ResDataPtr resData = GetResData(resId);
  if (!resData) return;
  // A load in progress counts its own references, even one that has finished during a pause, so
  // this table is asked first.
  if (const Loader* running = Engine::FindValue(mRunningDict, resData->ResId))
    return (*running)->Unload(callback);
  const auto loaded = mResMap.find(resData->ResId);
  if (loaded != mResMap.end() && --loaded->second->refNum <= 0)
    Drop(std::move(mResMap.extract(loaded).mapped()));
}

void XSuperMapResMgr::Drop(std::shared_ptr<MapResRef> ref) {
  // Taken first, since releasing the reference to the pool clears its record.
  const ResDataPtr resData = ref->resData;
  mMapResPool.Release(std::move(ref));
  UnloadBundle(*resData);
}

void XSuperMapResMgr::OnLoaderFinish(const Loader& loader) {
  // mRunning starts out false, so loads that finish before the first Run(true) wait here too.
  if (!mRunning) return mPauseList.push_back(loader);
  FinishLoader(loader);
  CheckPreload();
}

void XSuperMapResMgr::OnRun(bool run) {
  if (!run || mPauseList.empty()) return;
  // The list is taken out first, since an answer can pause the map again and add new loaders to
  // it.
  for (const Loader& loader : std::exchange(mPauseList, {})) FinishLoader(loader);
  CheckPreload();
}

void XSuperMapResMgr::FinishLoader(const Loader& loader) {
  if (IsReleased()) return;
  std::shared_ptr<MapResRef> ref = std::move(loader->MapRes);
  const ResDataPtr resData = ref->resData;
  // When every request was handed back during the load, refNum is 0 and the asset is dropped like
  // a failed one. The error below tests ref->asset, so this case is not reported as missing.
  const Handle<Engine::Object> asset = ref->refNum > 0 ? ref->asset : nullptr;
  mRunningDict.erase(resData->ResId);
  // A kind that no loader takes has said so already.
  const std::string request = ResLoader::RequestText(*resData);
  if (!ref->asset && !request.empty() && mReportedMissing.insert(resData->ResId).second) {
    Engine::Log::Error(fmt::format("The map's res[{0}], {1}, was not found: {2} answered no asset",
                                   resData->ResId, resData->Path, request));
  }
  if (asset) {
    mResMap[resData->ResId] = std::move(ref);
  } else {
    Drop(std::move(ref));
  }
  loader->Brocast(resData, asset);
  // Pooled last, so that a callback which starts another load is not given this loader in the
  // middle of its broadcast.
  mResLoaderPool.Release(loader);
}

void XSuperMapResMgr::CheckPreload() {
  if (mPreload || !mRunningDict.empty() || IsReleased()) return;
  // Set before the send, so that loads which a handler starts and finishes cannot send the event
  // twice. A load started by an answer keeps mRunningDict filled and delays the event.
  mPreload = true;
  XSuperMapHelper::Send(XSuperMapEventType::OnResPreloadFinish);
}

}  // namespace XFrameWork::SuperMap
