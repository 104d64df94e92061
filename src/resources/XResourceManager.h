#pragma once

#include "engine/assets/BundleManifest.h"
#include "engine/base/OrderedMap.h"
#include "resources/XResourceGroup.h"
#include "resources/XResourceLoader.h"
#include "resources/extraction/PackageExtraction.h"
#include "resources/extraction/ZipExtraction.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Keeps every bundle that is loaded or being loaded, and unloads each when nothing counts on it any more.
// A static `Do…` member forwards to the manager, and has a neutral result when there is none.
class XResourceManager : public XUManager {
 public:
  using Record = std::shared_ptr<XResource>;
  using BundleMap = Engine::OrderedMap<std::string, Record>;
  using NameLists = Engine::OrderedMap<std::string, std::vector<std::string>>;

  static inline Engine::Handle<XResourceManager> gInstance;
  static inline Engine::Handle<Engine::BundleManifest> RES_MANIFEST;
  // The atlas bundles of each bundle, and the reverse.
  NameLists RES_DEPEND_SPRITEALTAS;
  NameLists RES_USE_SPRITEALTAS;

  static Engine::Handle<XResourceManager> Instance() { return gInstance; }
  // The answer to a find that needs no asset.
  static Engine::Handle<Engine::Object> UndefObject();

  void OnCreate() override;
  bool DoInit();
  void OnDestroy() override;

  // The manifests.

  // Reads the package's "data.json", and deletes the update folder when that belongs to an older package.
  bool LoadSetupInfo();
  // Above 0 when `ver1` is newer, which includes a `ver2` that is empty or no version. Versions with
  // different numbers of parts compare by those.
  static int CompareVersion(std::string_view ver1, std::string_view ver2);
  // The dependency manifest alone; the first also reads the lists of atlases.
  bool LoadResManifest();
  bool ReloadResManifest();
  static void PrepareRuntimeDirectory();

  // The records.

  // Registers its dependencies too, without a tag. A record that exists keeps its tag.
  Record GetOrAddResBundle(const std::string& bundleName, const std::string& resourceTag);
  Record TryGetResBundle(const std::string& bundleName) const;
  // In the order of registration. Null without a manager.
  static const BundleMap* GetAllResBundle() { return gInstance ? &gInstance->mResBundleLoaded : nullptr; }
  int GetAllResBundleCount() const { return mResBundleLoaded.size(); }
  // Both leave a later record of the same name alone.
  void RemoveResBundle(const XResource& res);
  void UnmanagerResBundle(const XResource& res) { RemoveResBundle(res); }
  void RemoveResBundleEnd(const XResource& res);
  static std::vector<std::string> MergeSpriteAtlasDepend(std::string_view,
                                                         std::vector<std::string> manifestDepend) {
    return manifestDepend;
  }
  static void AddSpriteAtlasParent(std::string_view) {}

  // Finds. Each takes one outer count, found or not, which a clear gives back; requests that join a load in
  // flight share its count. The type Engine::Object opens the bundle and loads nothing.

  Record LoadBundleResource(const std::string& bundleName, const std::string& resourceTag);
  Engine::Handle<Engine::Object> FindResource(const Engine::ClassInfo& type, std::string_view bundlePath,
                                              const std::string& assetPath, const std::string& resourceTag);
  // Answers inside the call when the bundle and its dependencies are open.
  void FindResourceAsync(const Engine::ClassInfo& type, const std::string& bundlePath,
                         const std::string& assetPath, Engine::LuaFunction luaCallback,
                         Engine::LuaFunction luaFuncExtra, const std::string& resourceTag, int batchCnt,
                         XResourceLoader::ResLoaderCallback hostCallback);
  static int DoGetResLoaderCount() { return gInstance ? gInstance->mResLoader.size() : 0; }
  bool IsInLoaderList(const std::string& bundleName) const { return mResLoader.contains(bundleName); }
  // None of them is answered.
  void ClearAllLoader();
  // Answers 1 when it is open again, 0 when it was not managed, and -1 for a failure.
  void ReloadResBundle(const std::string& bundleName, XResourceLoader::ResReloadCallback callback);
  static bool CheckAssetExist(const std::string& assetPath);
  // One copy in each frame, in the order of the requests.
  void NewGameObjectAsync(const Engine::Handle<Engine::SceneObject>& original, Engine::LuaFunction luaFunc);

  // Groups and clears.

  bool ClearBundle(XResClearMode clearMode, const std::string& bundleName, bool bUnloadAllObject);
  static bool DoClearBundle(XResClearMode clearMode, const std::string& bundleName, bool bUnloadAllObject);
  // An empty tag stands for every group. Always 0.
  int ClearBundlesGroup(XResClearMode clearMode, const std::string& resourceTag, bool bUnloadAllObject);
  static int DoClearBundlesGroup(XResClearMode clearMode, const std::string& resourceTag,
                                 bool bUnloadAllObject);
  // Forgets every record and request, and loads the manifest again.
  void ClearAllBundle(bool bUnloadAllObject);
  static void DoAddPreloadBundleName(const std::string& bundleName);
  bool IsInPreloadBundleList(const std::string& bundleName) const {
    return mPreloadBundleNameList.contains(bundleName);
  }
  std::string ConvertResourceTag(const std::string& bundleName, const std::string& resourceTag) const;
  static std::vector<std::string> DoGetResTagList();
  // In development mode the groups' members are also written to the file titled `tips`.
  std::string FormatBundlesStatus(const std::string& tips) const;
  static std::string DoFormatBundlesStatus(const std::string& tips);

  // Collection. For native memory it means handing free pages back to the system.

  static void DoSetAutoGC(bool bAuto, int iGCNum);
  // With `bOnceGC` it collects inside the call, and never calls the function.
  void ClearGC(bool bOnceGC, Engine::LuaFunction luaFunc);
  static void DoClearGC(bool bOnceGC, Engine::LuaFunction luaFunc);
  void ClearResourcesUnused(Engine::LuaFunction luaFunc);
  static void DoClearResourcesUnused(Engine::LuaFunction luaFunc);

  // Extraction.

  void ExtractResource(PackageExtraction::ProgressCallback onExtractCall,
                       PackageExtraction::EndCallback onExtractEndCall, bool extractAll);
  void BreakExtractResource(bool isClearDir);
  void SetExtractRes(bool bExtract) { mExtraction.SetWanted(bExtract); }
  void SetSplitType(int splitType, const std::string& subPakName) {
    mExtraction.SetSplitType(splitType, subPakName);
  }
  bool IsExtractResource() const { return mExtraction.IsRunning(); }
  bool IsDataExtract(const std::string& dataName) const { return mExtraction.IsExtracted(dataName); }
  // For a file that the scripts have put into the update folder themselves.
  void AddDataExtract(const std::string& name, const std::string& hash, int size, const std::string& data,
                      const std::string& lang, int partId, int partValue, int groupId);
  static void DoAddDataExtract(const std::string& name, const std::string& hash, int size,
                               const std::string& data, const std::string& lang, int partId, int partValue,
                               int groupId);
  void ExtractZipFile(const std::string& zipPath, const std::string& desPath, bool bOverwrite,
                      ZipExtraction::FileCallback onExtractFile, ZipExtraction::EndCallback endCallback);
  void BreakExtractZipFile() { mZipExtraction.Break(); }

  static void Describe(Engine::Class<XResourceManager, XUManager>& c);

 private:
  using Loaders = std::shared_ptr<std::vector<XResourceLoader>>;

  struct XResourceAsyncItem {
    Engine::Handle<Engine::SceneObject> original;
    Engine::LuaFunction luaFunc;
  };

  void LoadSpriteAtlasDepends();

  // Takes an outer and a handling count. Gives the dependencies, and last the bundle itself.
  std::vector<Record> BeginLoad(const std::string& bundleName, const std::string& resourceTag);
  bool IsManaged(const XResource& res) const { return TryGetResBundle(res.GetBundleName()).get() == &res; }
  void DropRequests();
  void ForgetRecords();

  Engine::Task CoFindInEditor(XResourceLoader loader);
  Engine::Task CoLoadBundleResourceAsync(XResourceLoader loader, std::string resourceTag);
  // Empties the list, and takes it out of the map unless a later load's stands there.
  std::vector<XResourceLoader> TakeLoaders(const std::string& bundleName, const Loaders& loaders);
  Engine::Task CoInstantiateQueued();
  Engine::Task CoCollectAtFrameEnds();
  Engine::Task CoClearGC(Engine::LuaFunction luaFunc);
  Engine::Task CoClearResourcesUnused(Engine::LuaFunction luaFunc);

  BundleMap mResBundleLoaded;
  XKVList<std::string, std::shared_ptr<XResourceGroup>> mResLoadedByGroup;
  // A name is a key exactly while a load of it is under way.
  std::unordered_map<std::string, Loaders> mResLoader;
  std::unordered_set<std::string> mPreloadBundleNameList;
  // When each was last unloaded, in unscaled time.
  std::unordered_map<std::string, float> mResBundleClearTimeList;
  bool mIsAutoGC = false;
  int mAutoGCNumOnce = 1;
  std::deque<XResourceAsyncItem> mAsyncItemQueue;
  Engine::Task mInstantiation;
  PackageExtraction mExtraction{*this};
  ZipExtraction mZipExtraction;
};

}  // namespace XFrameWork
