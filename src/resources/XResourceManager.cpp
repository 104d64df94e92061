/*
 * Keeps a record for each bundle in use, opens bundles with their dependencies and reads assets
 * from them. A find turns the path into a bundle name, gets or creates the record, opens what is
 * needed and then loads the asset. A record stands both in the map by name and in the group of its
 * tag, so the two must change together. The unpacking of packages and zip files is handed to two
 * helper members.
 */
#include "resources/XResourceManager.h"

#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/Unicode.h"
#include "engine/host/Platform.h"
#include "engine/script/Class.h"
#include "resources/XResourceUtil.h"
#include "resources/files/XDataJson.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// An asset with no content, which stands for success when only the bundle was wanted.
class Placeholder final : public Asset {};
ENGINE_CLASS(Placeholder);

// Opens a bundle before returning. One that is already valid is left alone, so OnBundleLoaded is
// not run for it again.
void OpenNow(const XResource& res) {
  const auto bundle = res.GetBundle();
  if (!bundle || bundle->IsBundleValid()) return;
  // A request under way is finished on the spot instead of starting a second load of the same
  // bundle.
  if (bundle->IsBundleRequesting()) {
    bundle->AsyncToSync();
  } else {
    bundle->LoadBundle(res.GetBundleName());
  }
  XResourceExtensions::OnBundleLoaded(res);
}

}  // namespace

Handle<Object> XResourceManager::UndefObject() {
  static Handle<Object> placeholder;
  // Made on first use, and again if the handle has become empty.
  if (!placeholder) placeholder = NewAsset<Placeholder>();
  return placeholder;
}

void XResourceManager::OnCreate() {
  mManagerName = XManagerName::Resource;
  gInstance = this;
}

// Extractions and requests are ended before the bundles are force-cleared. `gInstance` is reset
// only after that, so code that runs during the clearing can still reach the manager.
void XResourceManager::OnDestroy() {
  Log::Info("XResourceManager OnDestroy");
  OnDestroyBefore();
  mExtraction.Break();
  mZipExtraction.Abandon();
  DropRequests();
  ClearBundlesGroup(XResClearMode::ForceClear, "", false);
  ForgetRecords();
  RES_USE_SPRITEALTAS.clear();
  XLog::Log(ManagerTitle(), " destroyed ", FormatBundlesStatus(""));
  gInstance = nullptr;
  XUManager::OnDestroy();
}

// A known bundle keeps its record and its first tag, and `resourceTag` is then ignored. A new one
// brings in records for its dependencies but opens nothing.
XResourceManager::Record XResourceManager::GetOrAddResBundle(const std::string& bundleName,
                                                             const std::string& resourceTag) {
  if (Record known = TryGetResBundle(bundleName)) return known;
  const auto res =
      std::make_shared<XResource>(bundleName, resourceTag, RES_MANIFEST->GetAllDependencies(bundleName));
  // Stored before the dependencies are visited. If A needs B and B needs A, the inner call finds A
  // here and the recursion ends.
  mResBundleLoaded[bundleName] = res;
  mResLoadedByGroup.Add(res->GetResTag(), std::make_shared<XResourceGroup>(res->GetResTag()));
  // Read back from the list, so the record points at the group that the list really holds.
  res->SetResGroupRef(mResLoadedByGroup.GetValueByKey(res->GetResTag()));
  res->GetResGroupRef()->Add(res);
  // Dependencies get an empty tag, not the tag of the bundle that needs them.
  for (const std::string& dependency : res->GetDependencies()) GetOrAddResBundle(dependency, "");
  return res;
}

XResourceManager::Record XResourceManager::TryGetResBundle(const std::string& bundleName) const {
  const Record* res = FindValue(mResBundleLoaded, bundleName);
  return res ? *res : nullptr;
}

void XResourceManager::RemoveResBundle(const XResource& res) {
  // Both removals below go by name, so a record that is no longer managed must not get that far.
  if (!IsManaged(res)) return;
  if (const auto group = res.GetResGroupRef()) group->RemoveByName(res.GetBundleName());
  mResBundleLoaded.erase(res.GetBundleName());
}

std::vector<XResourceManager::Record> XResourceManager::BeginLoad(const std::string& bundleName,
                                                                  const std::string& resourceTag) {
  const Record res = GetOrAddResBundle(bundleName, resourceTag);
  // Before the outer count, which raises only dependencies that are managed: some may have been unloaded
  // since.
  std::vector<Record> needed;
  for (const std::string& dependency : res->GetDependencies())
    needed.push_back(GetOrAddResBundle(dependency, ""));
  // Last, so that dependencies are opened first and callers find the bundle itself at `back()`.
  // For X with Y and Z the result is Y, Z, X.
  needed.push_back(res);
  // Whoever calls BeginLoad has to lower this count again when the load is over. The outer count
  // stays raised.
  res->SetHandlingRef(res->HandlingRef() + 1);
  res->SetOuterRef(res->OuterRef() + 1);
  return needed;
}

// Returns a record even when opening failed, so callers must check that the bundle is valid.
XResourceManager::Record XResourceManager::LoadBundleResource(const std::string& bundleName,
                                                              const std::string& resourceTag) {
  const std::vector<Record> needed = BeginLoad(bundleName, resourceTag);
  // An error skips the bundles still to be opened and is logged. Catching it here also makes sure
  // that the handling count is lowered below.
  try {
    for (const Record& res : needed) OpenNow(*res);
  } catch (const Error& error) {
    XLog::LogError(ErrorText(error));
  }
  needed.back()->SetHandlingRef(needed.back()->HandlingRef() - 1);
  return needed.back();
}

Handle<Object> XResourceManager::FindResource(const ClassInfo& type, std::string_view bundlePath,
                                              const std::string& assetPath, const std::string& resourceTag) {
  const std::string bundleName = XResourceUtil::FormatBundleNameByPath(bundlePath, assetPath, true);
  // Leaves before LoadBundleResource, so no count is raised in editor mode.
  if (XResourceUtil::IsResMode(XResMode::Editor)) return nullptr;
  const Record res = LoadBundleResource(bundleName, ConvertResourceTag(bundleName, resourceTag));
  res->SetMainRes(true);
  // For types that need no asset, a valid bundle is the whole answer, and the placeholder keeps it
  // apart from nil.
  if (XResourceUtil::IsNotNeedLoadAsset(type)) return res->IsBundleValid(false) ? UndefObject() : nullptr;
  return XResourceExtensions::OnAssetLoaded(type, *res, assetPath, res->DoLoadAsset(type, assetPath));
}

// Reports 1 for success, -1 for failure or an empty name, and 0 for a bundle that has no record.
// The manifest is loaded directly, and only the last case goes through an asynchronous find.
void XResourceManager::ReloadResBundle(const std::string& bundleName,
                                       XResourceLoader::ResReloadCallback callback) {
  if (bundleName.empty()) return callback(-1, bundleName);
  if (bundleName == XAppConst::ResDirResName) return callback(LoadResManifest() ? 1 : -1, bundleName);
  const Record old = TryGetResBundle(bundleName);
  if (!old) return callback(0, bundleName);

  // `old` keeps the record alive past this call, and its tag is still read for the new find.
  old->Unmanager();
  const auto report = [self = Handle(this), bundleName, callback](const Handle<Object>&, const std::string&) {
    // Looks the record up anew instead of using `old`, and judges by the bundle, since the find
    // asks for no asset.
    const Record res = self->TryGetResBundle(bundleName);
    callback(res && res->IsBundleValid(false) ? 1 : -1, bundleName);
  };
  FindResourceAsync(ClassOf<Object>(), bundleName, "", {}, {}, old->GetResTag(), 0, report);
}

// Outside editor mode this tests for the bundle, not for the asset in it. In editor mode it looks
// for the file itself.
bool XResourceManager::CheckAssetExist(const std::string& assetPath) {
  if (XResourceUtil::IsResMode(XResMode::Editor))
    return IsFile(Concat(Folders::Root(), '/', XAppConst::LocalAssetResDirPath, assetPath));
  std::string name = XResourceUtil::FormatBundleNameByPath(assetPath, "", true);
  // The path is lowered first, so capital letters in its extension make no difference.
  const bool isInAtlas = XResourceUtil::CheckResAssetType(name) != XResAssetType::Default &&
                         ToLower(assetPath).ends_with(XAppConst::PngExt);
  if (isInAtlas)
    name = XResourceUtil::FormatBundleNameByPath(XFileUtil::PathDelLastDirSection(assetPath), "", true);
  return XResourceUtil::IsBundleAnyWhere(name);
}

void XResourceManager::ExtractResource(PackageExtraction::ProgressCallback onExtractCall,
                                       PackageExtraction::EndCallback onExtractEndCall, bool extractAll) {
  mExtraction.Start(std::move(onExtractCall), std::move(onExtractEndCall), extractAll);
}

void XResourceManager::BreakExtractResource(bool isClearDir) {
  // Stopped first, so that the directory is not deleted while the extraction still counts as
  // running.
  mExtraction.Break();
  if (isClearDir) XFileUtil::DirectoryDelete(XAppVariant::AppUpdateDataPath(), false);
}

// The file's details are stored before its name is marked as extracted.
void XResourceManager::AddDataExtract(const std::string& name, const std::string& hash, int size,
                                      const std::string& data, const std::string& lang, int partId,
                                      int partValue, int groupId) {
  XDataJson::SetExtractFileInfo(name, hash, size, data, lang, partId, partValue, groupId);
  mExtraction.MarkExtracted(name);
}

// The static form for callers without an instance. It does nothing when there is no manager.
void XResourceManager::DoAddDataExtract(const std::string& name, const std::string& hash, int size,
                                        const std::string& data, const std::string& lang, int partId,
                                        int partValue, int groupId) {
  if (gInstance) gInstance->AddDataExtract(name, hash, size, data, lang, partId, partValue, groupId);
}

void XResourceManager::ExtractZipFile(const std::string& zipPath, const std::string& desPath, bool bOverwrite,
                                      ZipExtraction::FileCallback onExtractFile,
                                      ZipExtraction::EndCallback endCallback) {
  mZipExtraction.Start(*this, zipPath, desPath, bOverwrite, std::move(onExtractFile), std::move(endCallback));
}

void XResourceManager::Describe(Class<XResourceManager, XUManager>& c) {
  using M = XResourceManager;
  c.Publish("XFrameWork.XResourceManager");
  c.Property<&M::Instance>("Instance");
  // Lets scripts tell the placeholder from a loaded asset.
  c.Property<&M::UndefObject>("UndefObject");
  c.Field<&M::RES_MANIFEST>("RES_MANIFEST");
  c.Method<&M::DoInit>("DoInit");
  c.Method<&M::LoadSetupInfo>("LoadSetupInfo");

  c.Method<&M::DoFormatBundlesStatus>("DoFormatBundlesStatus", Defaults(""));
  c.Method<&M::DoGetResLoaderCount>("DoGetResLoaderCount");
  c.Method<&M::DoGetResTagList>("DoGetResTagList");
  c.Method<&M::DoClearBundle>("DoClearBundle");
  // Two defaults for the last two parameters, so scripts must always give the clear mode.
  c.Method<&M::DoClearBundlesGroup>("DoClearBundlesGroup", Defaults("", false));
  c.Method<&M::DoClearResourcesUnused>("DoClearResourcesUnused");
  c.Method<&M::DoAddPreloadBundleName>("DoAddPreloadBundleName");
  c.Method<&M::DoSetAutoGC>("DoSetAutoGC");
  c.Method<&M::DoClearGC>("DoClearGC");

  c.Method<&M::IsExtractResource>("IsExtractResource");
  c.Method<&M::BreakExtractResource>("BreakExtractResource");
  c.Method<&M::SetSplitType>("SetSplitType", Defaults(""));
  c.Method<&M::SetExtractRes>("SetExtractRes");
  c.Method<&M::ExtractResource>("ExtractResource");
  c.Method<&M::IsDataExtract>("IsDataExtract");
  // Seven defaults for eight parameters: only the name is required. The static form below uses the
  // same list, so the two should change together.
  c.Method<&M::AddDataExtract>("AddDataExtract", Defaults("", 0, "", "", 0, 0, 0));
  c.Method<&M::DoAddDataExtract>("DoAddDataExtract", Defaults("", 0, "", "", 0, 0, 0));
  c.Method<&M::BreakExtractZipFile>("BreakExtractZipFile");
  c.Method<&M::ExtractZipFile>("ExtractZipFile");
}
ENGINE_CLASS(XResourceManager);

}  // namespace XFrameWork
