/*
 * Finds assets without blocking the caller. The first request for a bundle starts a load task, and
 * later ones for the same name join that task's list, which the task answers once opening has
 * finished. The list is shared between the task and mResLoader, so a clear can empty it while the
 * task is suspended. After a wait the task therefore checks anew that its record is still managed.
 * Copies of scene objects go through a queue of their own, drained by one task.
 */
#include "core/config/XAppVariant.h"
#include "engine/base/Log.h"
#include "resources/XResourceFinder.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using Record = XResourceManager::Record;

// What a load task has come to when it answers its loaders.
struct LoadOutcome {
  Record res;
  // Read before the task opens anything. When true, the first loader gets its asset inside Answer,
  // without an asynchronous request.
  bool wasOpenAtStart;
  bool isAllOpen = false;
};

// A bundle shared with another load may be requesting already. Both tasks then poll that one
// request instead of starting a second.
void BeginOpen(const XResource& res) {
  const auto bundle = res.GetBundle();
  if (bundle && !bundle->IsBundleRequesting()) Guarded([&] { bundle->LoadBundleAsync(res.GetBundleName()); });
}

// False while its request is still running.
bool FinishOpen(const Record& res) {
  // A record without a bundle or a running request counts as finished, so that one failed
  // dependency can't hold up the loop. Whether the opening worked is judged afterwards.
  const auto bundle = res->GetBundle();
  if (!bundle || !bundle->IsBundleRequesting()) return true;
  if (!bundle->GetAssetBundleRequest()->IsDone()) return false;
  bundle->OnBundleRequestDone();
  Guarded([&] { XResourceExtensions::OnBundleLoaded(*res); });
  return true;
}

// For the log only. The texts mean: not managed here, the state, and bundle lost.
std::string DependencyState(const std::string& name) {
  const auto manager = XResourceManager::Instance();
  const Record res = manager ? manager->TryGetResBundle(name) : nullptr;
  if (!res) return "不在管理内部";
  return res->GetBundle() ? Concat(", 状态: ", res->IsBundleValid(false)) : ", 丢失bundle";
}

void ReportMissingAsset(const XResourceLoader& loader, const LoadOutcome& outcome) {
  XLuaManager::PrintLuaStack(Concat("从AB包里拿不到资源, 请检查参数、打包目录&规则, 类型", loader.mType->name,
                                    ", 参数: ", loader.mBundleName, ", ", loader.mBundlePath, ", ",
                                    loader.mAssetPath, ", ", outcome.wasOpenAtStart, ", ",
                                    outcome.isAllOpen));
  // With everything open the asset itself is what is missing, so the dependencies would explain
  // nothing.
  if (outcome.isAllOpen) return;
  for (const std::string& name : outcome.res->GetDependencies())
    Log::Info("依赖的" + name + DependencyState(name));
}

// `request` is one that was made for this very loader, if any.
void Answer(XResourceLoader& loader, const LoadOutcome& outcome,
            const std::shared_ptr<AssetRequest>& request) {
  const ClassInfo& type = *loader.mType;
  if (XResourceUtil::IsNotNeedLoadAsset(type)) return loader.Answer(outcome.isAllOpen, nullptr);
  Handle<Object> asset;
  Guarded([&] {
    if (outcome.isAllOpen) {
      XResource& res = *outcome.res;
      // RemoveResBundleEnd reads this mark: only the removal of a main record sets off an
      // automatic collection.
      res.SetMainRes(true);
      const auto loaded = request ? request->GetAsset() : res.DoLoadAsset(type, loader.mAssetPath);
      asset = XResourceExtensions::OnAssetLoaded(type, res, loader.mAssetPath, loaded);
    }
    if (!asset) ReportMissingAsset(loader, outcome);
  });
  loader.Answer(static_cast<bool>(asset), asset);
}

}  // namespace

void XResourceManager::FindResourceAsync(const ClassInfo& type, const std::string& bundlePath,
                                         const std::string& assetPath, LuaFunction luaCallback,
                                         LuaFunction luaFuncExtra, const std::string& resourceTag, int,
                                         XResourceLoader::ResLoaderCallback hostCallback) {
  // This is the key of mResLoader, so paths written differently that give the same name share one
  // load.
  const std::string name = XResourceUtil::FormatBundleNameByPath(bundlePath, assetPath, true);
  XResourceLoader loader{&type,
                         name,
                         bundlePath,
                         assetPath,
                         std::move(luaCallback),
                         std::move(luaFuncExtra),
                         std::move(hostCallback)};
  if (XResourceUtil::IsResMode(XResMode::Editor)) {
    StartTask(CoFindInEditor(std::move(loader)));
  } else if (const Loaders* waiting = FindValue(mResLoader, name)) {
    (*waiting)->push_back(std::move(loader));
  } else {
    // Only the tag of the request that starts the load is used; one that joins brings no tag of
    // its own.
    StartTask(CoLoadBundleResourceAsync(std::move(loader), ConvertResourceTag(name, resourceTag)));
  }
}

Task XResourceManager::CoFindInEditor(XResourceLoader loader) {
  const auto asset =
      XResourceFinder::FindResourceInEditor(*loader.mType, loader.mBundlePath, loader.mAssetPath, true);
  // The asset is at hand already. The wait keeps the callback from running inside the caller's own
  // call.
  co_await NextFrame();
  loader.Answer(true, asset);
}

Task XResourceManager::CoLoadBundleResourceAsync(XResourceLoader first, std::string resourceTag) {
  std::vector<Record> opening = BeginLoad(first.mBundleName, resourceTag);
  // Held apart from `opening`, which the loop below empties.
  const Record res = opening.back();
  const auto loaders = std::make_shared<std::vector<XResourceLoader>>(1, first);
  // Listed before the first wait, so that requests arriving during it find the list and join.
  mResLoader[first.mBundleName] = loaders;

  LoadOutcome outcome{res, res->IsBundleValid(false)};
  for (const Record& needed : opening) BeginOpen(*needed);
  // Ends when all have finished or when the record is dropped. If nothing had to be opened, the
  // first pass breaks before any wait.
  while (IsManaged(*res)) {
    std::erase_if(opening, FinishOpen);
    if (opening.empty()) break;
    co_await NextFrame();
  }

  outcome.isAllOpen = IsManaged(*res) && res->IsBundleValid(true);
  std::shared_ptr<AssetRequest> request;
  if (outcome.isAllOpen && !outcome.wasOpenAtStart && !XResourceUtil::IsNotNeedLoadAsset(*first.mType)) {
    request = res->DoLoadAssetAsync(*first.mType, first.mAssetPath);
    co_await request;
  }

  // Taken after the last wait, to include those who joined meanwhile, and before any answer, so
  // that a callback asking for the same bundle starts a new load.
  std::vector<XResourceLoader> waiting = TakeLoaders(first.mBundleName, loaders);
  if (!IsManaged(*res)) {
    for (XResourceLoader& loader : waiting) loader.Answer(false, nullptr);
    co_return;
  }
  // The exchange hands the request to the first loader alone, which is the one it was made for,
  // since others are added behind it. The rest load by their own type and path.
  for (XResourceLoader& loader : waiting) Answer(loader, outcome, std::exchange(request, nullptr));
  // Given back last, so that the record still counts as being handled while the callbacks run.
  res->SetHandlingRef(res->HandlingRef() - 1);
}

std::vector<XResourceLoader> XResourceManager::TakeLoaders(const std::string& bundleName,
                                                           const Loaders& loaders) {
  // Compared by identity, not by name. After ClearAllLoader a second load of this bundle may have
  // listed itself, and erasing its entry would let a third request start a duplicate load.
  if (const Loaders* listed = FindValue(mResLoader, bundleName); listed && *listed == loaders)
    mResLoader.erase(bundleName);
  return std::exchange(*loaders, {});
}

void XResourceManager::ClearAllLoader() {
  Log::Info("ClearAllLoader");
  // Map and lists are emptied before anything is released. The tasks run on, and find nobody left
  // to answer.
  for (const auto& [name, loaders] : std::exchange(mResLoader, {})) {
    for (XResourceLoader& loader : std::exchange(*loaders, {})) loader.Release();
  }
}

void XResourceManager::NewGameObjectAsync(const Handle<SceneObject>& original, LuaFunction luaFunc) {
  if (!original) return XLuaInvokeUtil::InvokeFunc(true, luaFunc);
  mAsyncItemQueue.push_back({original, std::move(luaFunc)});
  if (!mInstantiation.IsRunning()) StartTask(mInstantiation = CoInstantiateQueued());
}

Task XResourceManager::CoInstantiateQueued() {
  while (!mAsyncItemQueue.empty()) {
    // Taken out before the wait, as DropRequests may clear the queue during it.
    const XResourceAsyncItem item = std::move(mAsyncItemQueue.front());
    mAsyncItemQueue.pop_front();
    if (!item.original || !item.luaFunc) continue;
    co_await NextFrame();
    Guarded([&] {
      // Checked again, since the original may have been destroyed during the frame; the function
      // then gets null.
      XLuaInvokeUtil::InvokeFunc(true, item.luaFunc,
                                 item.original ? Template::Instantiate(*item.original) : nullptr);
    });
  }
}

}  // namespace XFrameWork
