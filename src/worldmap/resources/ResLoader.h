#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Object.h"
#include "worldmap/data/XSuperMapSummary.h"

namespace XFrameWork::SuperMap {

// Keeps the summary that the record lies in alive.
using ResDataPtr = std::shared_ptr<const XSuperMapResData>;
// The asset is null when the load failed, and both are null for an id that the map does not have. A request
// is handed back with an equal callback, so make it with Engine::Bind.
using ResCallback = Engine::Callback<void(const ResDataPtr&, const Handle<Engine::Object>&)>;

// One resource, and how many requests for it have not been handed back.
struct MapResRef {
  void Setup(ResDataPtr record) { resData = std::move(record); }
  void Release() { *this = {}; }

  Handle<Engine::Object> asset;
  ResDataPtr resData;
  int32_t refNum = 0;
};

// One load in flight, and the requests that wait for it.
class ResLoader : public std::enable_shared_from_this<ResLoader> {
 public:
  // A loader stays in Finish for as long as the map is paused.
  enum class LoaderState { Idle, Running, Finish };
  using FinishCallback = Engine::Callback<void(const std::shared_ptr<ResLoader>&)>;

  explicit ResLoader(FinishCallback onFinish) : mFinishCallback(std::move(onFinish)) {}

  // The first request starts the load.
  void Load(const ResCallback& callback);
  // The load goes on.
  void Unload(const ResCallback& callback);
  // Answers every request, in their order, and goes idle.
  void Brocast(const ResDataPtr& resData, const Handle<Engine::Object>& asset);
  // The scripts' loader that a resource is asked of, with its arguments, as a line of a log shows it; "" for
  // a kind of resource that no loader takes.
  static std::string RequestText(const XSuperMapResData& resData);

  std::shared_ptr<MapResRef> MapRes;
  LoaderState State = LoaderState::Idle;

 private:
  void Request(const ResDataPtr& resData);
  void OnLoadFinish(const ResDataPtr& resData, const Handle<Engine::Object>& asset);

  FinishCallback mFinishCallback;
  std::vector<ResCallback> mResCallback;
};

}  // namespace XFrameWork::SuperMap
