#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/base/ObjectPool.h"
#include "worldmap/modules/XSuperMapBaseModule.h"
#include "worldmap/modules/XSuperMapEventData.h"
#include "worldmap/resources/ResLoader.h"

namespace XFrameWork::SuperMap {

// Loads each resource of the summary once, shares it among the entities that ask for it, and clears its
// bundle when the last of them has handed it back. The first time its loads drain, it sends the preload
// event.
class XSuperMapResMgr : public XSuperMapBaseModule {
 public:
  XSuperMapResMgr();

  // Null, after an error line, for an id outside the table.
  ResDataPtr GetResData(int32_t resId) const;
  // A resource that is loaded answers inside the call.
  void LoadRes(const ResDataPtr& resData, const ResCallback& callback);
  void LoadRes(int32_t resId, const ResCallback& callback) { LoadRes(GetResData(resId), callback); }
  void UnloadRes(int32_t resId, const ResCallback& callback);

 private:
  using Loader = std::shared_ptr<ResLoader>;

  void OnInit() override;
  void OnRun(bool run) override;
  void OnMapSummaryLoadFinish(const XSuperMapEventData* e);
  void OnLoaderFinish(const Loader& loader);
  void FinishLoader(const Loader& loader);
  void CheckPreload();
  void Drop(std::shared_ptr<MapResRef> ref);

  bool mPreload = false;
  std::shared_ptr<const XSuperMapSummary> mSummray;
  // What has arrived while the map was paused. These loaders still count as running.
  std::vector<Loader> mPauseList;
  std::unordered_map<int32_t, std::shared_ptr<MapResRef>> mResMap;
  std::unordered_map<int32_t, Loader> mRunningDict;
  // The resources whose load found nothing, told once each.
  std::unordered_set<int32_t> mReportedMissing;
  Engine::ObjectPool<std::shared_ptr<MapResRef>> mMapResPool;
  Engine::ObjectPool<Loader> mResLoaderPool;
};

}  // namespace XFrameWork::SuperMap
