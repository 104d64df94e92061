/*
 * Unloads bundles by name, by group or all together, and hands memory back afterwards. Clears by
 * name or group leave the work to the records and groups, while the full clear runs in a fixed
 * order: requests, records, manifest. A removed record comes back through RemoveResBundleEnd,
 * which may start a collection. Collections that wait run as tasks and call the Lua function at
 * their end with true; the static forms call it with false when there is no manager.
 */
#include <malloc.h>

#include "core/config/XAppVariant.h"
#include "core/log/XLog.h"
#include "engine/atlas/AtlasManager.h"
#include "engine/scene/Time.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// Frees nothing that is in use. The 0 asks the allocator to keep no spare room at the top of the
// heap.
void CollectHeap() { malloc_trim(0); }

void CollectScriptsAndHeap() {
  // Scripts go first: what their collection frees can only then be handed back by the trim.
  if (const auto lua = XLuaManager::Instance()) lua->LuaGC();
  CollectHeap();
}

}  // namespace

bool XResourceManager::ClearBundle(XResClearMode clearMode, const std::string& bundleName,
                                   bool bUnloadAllObject) {
  // This copy of the pointer keeps the record alive even if Release takes it out of the map.
  const Record res = TryGetResBundle(bundleName);
  try {
    // False for a name that is not managed, as for a release that fails with an Error.
    return res && res->Release(clearMode, bUnloadAllObject, "[DelBundle]");
  } catch (const Error& error) {
    XLog::LogError(error.Message());
    return false;
  }
}

bool XResourceManager::DoClearBundle(XResClearMode clearMode, const std::string& bundleName,
                                     bool bUnloadAllObject) {
  return gInstance && gInstance->ClearBundle(clearMode, bundleName, bUnloadAllObject);
}

int XResourceManager::ClearBundlesGroup(XResClearMode clearMode, const std::string& resourceTag,
                                        bool bUnloadAllObject) {
  // Walks a copy, which also holds the groups alive, so that a clear may change the list under the
  // loop.
  for (const auto& group : std::vector(mResLoadedByGroup.GetValueList())) {
    if (resourceTag.empty() || group->GetResTag() == resourceTag)
      group->ClearByMode(clearMode, bUnloadAllObject);
  }
  return 0;
}

int XResourceManager::DoClearBundlesGroup(XResClearMode clearMode, const std::string& resourceTag,
                                          bool bUnloadAllObject) {
  Log::Info(Concat("DoClearBundlesGroup: ", clearMode, ' ', resourceTag, ' ', bUnloadAllObject));
  return gInstance ? gInstance->ClearBundlesGroup(clearMode, resourceTag, bUnloadAllObject) : 0;
}

void XResourceManager::ClearAllBundle(bool bUnloadAllObject) {
  Log::Info(Concat("ClearAllBundle: ", bUnloadAllObject));
  // Comes first, so that no waiting loader is answered from records that are about to go.
  DropRequests();
  // A copy, because a release may remove records from the map during the loops.
  const BundleMap records = mResBundleLoaded;
  for (const auto& [name, res] : records) {
    // Without the mark RemoveResBundleEnd skips its collection, which would otherwise run for one
    // record after another.
    res->SetMainRes(false);
    res->SetResTag(XResTag::RES_TAG_NONE);
  }
  if (bUnloadAllObject) {
    AtlasManager::SetEnable(AtlasManager::Enable());
    for (const auto& [name, res] : records) {
      // Records without an outer count are left to ForgetRecords, which takes every one out of
      // management.
      if (res->OuterRef() > 0) res->Release(XResClearMode::ForceClear, true, "");
    }
  }
  ForgetRecords();
  // ForgetRecords has destroyed the manifest, and without one GetBundleDependList reports no
  // dependencies.
  LoadResManifest();
}

void XResourceManager::DropRequests() {
  // The Lua functions of the queued copies are not called.
  mAsyncItemQueue.clear();
  // From here on ConvertResourceTag leaves these names with the caller's tag, until they are added
  // again.
  mPreloadBundleNameList.clear();
  ClearAllLoader();
}

// A record that a load task still holds is closed too, so that no reference resolves into it.
void XResourceManager::ForgetRecords() {
  for (const auto& group : mResLoadedByGroup.GetValueList()) group->Clear();
  mResLoadedByGroup.Clear();
  // The map is empty before the first record is closed, so IsManaged is already false for any task
  // that still holds one.
  for (const auto& [name, res] : std::exchange(mResBundleLoaded, {})) res->Unmanager();
  mResBundleClearTimeList.clear();
  RES_DEPEND_SPRITEALTAS.clear();
  // The shared handle is null before the manifest is destroyed, so that nobody reads it through
  // RES_MANIFEST afterwards.
  DestroyNow(std::exchange(RES_MANIFEST, nullptr));
}

void XResourceManager::DoAddPreloadBundleName(const std::string& bundleName) {
  if (gInstance) gInstance->mPreloadBundleNameList.insert(bundleName);
}

std::string XResourceManager::ConvertResourceTag(const std::string& bundleName,
                                                 const std::string& resourceTag) const {
  // The preload list outranks the caller's tag. A name must be added before its first load, since
  // an existing record keeps the tag it has.
  return IsInPreloadBundleList(bundleName) ? XResTag::RES_TAG_PERSISTENT : resourceTag;
}

std::vector<std::string> XResourceManager::DoGetResTagList() {
  return gInstance ? gInstance->mResLoadedByGroup.GetKeyList() : std::vector<std::string>();
}

std::string XResourceManager::FormatBundlesStatus(const std::string& tips) const {
  std::string summary = Concat("total bundle loaded = ", GetAllResBundleCount());
  std::string members;
  for (const auto& group : mResLoadedByGroup.GetValueList()) {
    // With 3 bundles tagged A and 2 tagged B, a summary reads "total bundle loaded = 5 | A = 3 | B
    // = 2".
    summary += Concat(" | ", group->GetResTag(), " = ", group->GetResCount());
    members += group->FormatBundlesStatus() + '\n';
  }
  if (XAppVariant::IsDevelopMode()) XResourceUtil::SaveBundleGroupStatus(tips, members, false);
  return summary;
}

std::string XResourceManager::DoFormatBundlesStatus(const std::string& tips) {
  return gInstance ? gInstance->FormatBundlesStatus(tips) : "";
}

void XResourceManager::DoSetAutoGC(bool bAuto, int iGCNum) {
  if (!gInstance) return;
  gInstance->mIsAutoGC = bAuto;
  gInstance->mAutoGCNumOnce = iGCNum;
}

void XResourceManager::RemoveResBundleEnd(const XResource& res) {
  // Noted for every record, whether or not a collection follows.
  mResBundleClearTimeList[res.GetBundleName()] = Time::UnscaledNow();
  if (!mIsAutoGC || !res.IsMainRes()) return;
  CollectHeap();
  // The collection above is the first of mAutoGCNumOnce: a value of 3 leaves two for the task. No
  // task is started on an inactive object or one being destroyed.
  if (mAutoGCNumOnce > 1 && IsOnActiveObject() && !IsBeingDestroyed()) StartTask(CoCollectAtFrameEnds());
}

Task XResourceManager::CoCollectAtFrameEnds() {
  // Counts from 1 for the collection already done. The limit is read anew each round, so
  // DoSetAutoGC also affects a task under way.
  for (int done = 1; done < mAutoGCNumOnce; ++done) {
    co_await EndOfFrame();
    CollectHeap();
  }
}

void XResourceManager::ClearGC(bool bOnceGC, LuaFunction luaFunc) {
  if (bOnceGC) return CollectScriptsAndHeap();
  StartTask(CoClearGC(std::move(luaFunc)));
}

void XResourceManager::DoClearGC(bool bOnceGC, LuaFunction luaFunc) {
  gInstance ? gInstance->ClearGC(bOnceGC, luaFunc) : XLuaInvokeUtil::InvokeFunc(true, luaFunc, false);
}

Task XResourceManager::CoClearGC(LuaFunction luaFunc) {
  co_await NextFrame();
  CollectScriptsAndHeap();
  XLuaInvokeUtil::InvokeFunc(true, luaFunc, true);
}

void XResourceManager::ClearResourcesUnused(LuaFunction luaFunc) {
  StartTask(CoClearResourcesUnused(std::move(luaFunc)));
}

void XResourceManager::DoClearResourcesUnused(LuaFunction luaFunc) {
  gInstance ? gInstance->ClearResourcesUnused(luaFunc) : XLuaInvokeUtil::InvokeFunc(true, luaFunc, false);
}

// Starts only when no load is listed. After ClearAllBundle the list is empty, so that wait is
// skipped.
Task XResourceManager::CoClearResourcesUnused(LuaFunction luaFunc) {
  while (!mResLoader.empty()) co_await EndOfFrame();
  // Each round frees what the one before referred to. The limit is for a game that keeps loading meanwhile.
  constexpr int kMaxRounds = 8;
  // If A refers to B and B to C, three rounds drop one each, and the fourth finds nothing and ends
  // the loop.
  for (int round = 0; round < kMaxRounds; ++round) {
    const bool hasDropped = AssetBundle::DropUnusedAssets();
    co_await NextFrame();
    if (!hasDropped) break;
  }
  co_await EndOfFrame();
  XLuaInvokeUtil::InvokeFunc(true, luaFunc, true);
}

}  // namespace XFrameWork
