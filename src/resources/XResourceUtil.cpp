/*
 * Static helpers around bundles, for the program and, through Describe, for the Lua scripts. One
 * part works on names alone: a path becomes a bundle name, whose prefix decides the kind of atlas
 * and the default tag. Another reads files and tells where a bundle lies, which depends on the
 * resource mode. The rest forwards to XResourceManager or XLuaManager, looked up anew for each
 * call. Queries and clears cope without a manager, but the extraction calls need one to exist.
 */
#include "resources/XResourceUtil.h"

#include "core/config/XAppConst.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/http/Url.h"
#include "engine/script/Class.h"
#include "resources/XResourceFinder.h"
#include "resources/XResourceManager.h"
#include "resources/files/XDataFile.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {
namespace {

using namespace Engine;

Handle<XResourceManager> Manager() { return XResourceManager::Instance(); }

}  // namespace

std::string XResourceUtil::FormatBundleNameByPath(std::string_view bundlePath, std::string_view,
                                                  bool bWithExt) {
  // A name that ends in the bundle extension counts as finished and is returned as it is, even if
  // `bWithExt` is false.
  if (bundlePath.ends_with(XAppConst::BundleExt)) return std::string(bundlePath);
  // Lower case and underscores come before the prefix check below, which compares letter by
  // letter. "UI/Main Panel" becomes "ui_main_panel" and then gets its extensions.
  std::string name = ToLower(XFileUtil::PathDelDirSeparator(bundlePath));
  std::ranges::replace_if(
      name, [](char c) { return c == '\\' || c == '/' || c == ' '; }, '_');
  // An atlas carries both extensions, its own before the bundle's.
  if (CheckResAssetType(name) != XResAssetType::Default) name += XAppConst::SpriteAtlasExt;
  if (bWithExt) name += XAppConst::BundleExt;
  // Trimmed after the extensions are on, so this reaches an underscore at the front, but not one
  // that stands before an extension.
  return std::string(Trim(name, "_"));
}

// Expects a name already formatted. The first prefix that fits wins, so if one prefix began with
// another, the longer would have to stand first.
XResAssetType XResourceUtil::CheckResAssetType(std::string_view bundleName) {
  static constexpr std::pair<const char*, XResAssetType> kPrefixes[] = {
      {XAppConst::LocalUIAtlasBundleTitle, XResAssetType::AtlasUI},
      {XAppConst::LocalMapAtlasBundleTitle, XResAssetType::AtlasMap},
      {XAppConst::LocalSuperMapAtlasBundleTitle, XResAssetType::AtlasMap},
      {XAppConst::LocaEffectAtlasBundleTitle, XResAssetType::AtlasEffect}};
  for (const auto& [prefix, type] : kPrefixes) {
    if (bundleName.starts_with(prefix)) return type;
  }
  return XResAssetType::Default;
}

std::string XResourceUtil::CheckResTagByBundleName(std::string_view bundleName) {
  // Everything but a map atlas is tagged for the UI, including bundles that are no atlas at all.
  return CheckResAssetType(bundleName) == XResAssetType::AtlasMap ? XResTag::RES_TAG_SCENE
                                                                  : XResTag::RES_TAG_UI;
}

bool XResourceUtil::IsLuaBundle(std::string_view bundleName) {
  return bundleName.starts_with(XAppConst::ResDirLuaName);
}

bool XResourceUtil::IsBundleInPakPartDefault(std::string_view bundleName) {
  // The manifest's bundle must match in full, the others only by how they begin.
  return bundleName == XAppConst::ResDirResName ||
         std::ranges::any_of(XAppConst::DataPartDefaultKeyword,
                             [&](const std::string& keyword) { return bundleName.starts_with(keyword); });
}

// Compares the address of the class record, so a type derived from Object does load its asset.
bool XResourceUtil::IsNotNeedLoadAsset(const ClassInfo& type) { return &type == &ClassOf<Object>(); }

// Null means that the read failed, which is logged here in either branch.
SharedBytes XResourceUtil::LoadBytesFile(const std::string& filePath) {
  if (!IsAndroidApkFile(filePath)) {
    const SharedBytes bytes = XFileUtil::FileReadBytes(filePath);
    if (!bytes) XLog::LogError("file lost in app |", filePath);
    return bytes;
  }
  try {
    // What lies inside the package is no file of its own to the system, so it is read by its
    // address.
    return std::make_shared<Bytes>(ReadLocalAddress(filePath));
  } catch (const Error& error) {
    XLog::LogError("load bytes file failed | ", filePath, " | error=", error.Message());
    return nullptr;
  }
}

std::optional<std::string> XResourceUtil::LoadTextFile(const std::string& filePath) {
  const SharedBytes bytes = LoadBytesFile(filePath);
  // An empty file gives an empty text, and only a failed read gives nothing.
  return bytes ? std::optional(ToValidUtf8(AsText(*bytes))) : std::nullopt;
}

bool XResourceUtil::CopyFromAppToLocal(const std::string& appFilePath, const std::string& localFilePath) {
  const SharedBytes bytes = LoadBytesFile(appFilePath);
  if (!bytes) Log::Error("no file |" + appFilePath);
  // After a failed read nothing is written, so an existing local file stays as it was.
  return bytes && XFileUtil::FileWriteBytes(localFilePath, *bytes);
}

// Serves as a test and a conversion in one: the result is empty for a path outside the package,
// and otherwise holds the path within it.
std::optional<std::string> XResourceUtil::IsAndroidApkFile(std::string_view filePath) {
  if (!filePath.starts_with(XAppConst::AndroidApkKeyHead)) return std::nullopt;
  return ConvertToAndroidAAssetPath(filePath);
}

std::string XResourceUtil::ConvertToAndroidAAssetPath(std::string_view strApkJarPath) {
  const size_t folder = strApkJarPath.find("/assets/");
  // Skips only the slash, as the folder belongs to the result: "x.apk!/assets/lua/a" gives
  // "assets/lua/a". A path without that folder comes back unchanged.
  return std::string(folder == strApkJarPath.npos ? strApkJarPath : strApkJarPath.substr(folder + 1));
}

bool XResourceUtil::IsBundleAnyWhere(std::string_view bundleName) {
  if (bundleName.empty()) return false;
  // Data mode has two places to look, the package and the local files; the other modes have one.
  if (!IsResMode(XResMode::Data)) return XDataFile::IsResInLocal(bundleName);
  return XDataFile::IsBundleInApk(bundleName) || XDataFile::IsBundleInLocal(bundleName);
}

// The editor looks for the asset itself. In the other modes only the bundle is looked up, so true
// does not promise that the asset is in it.
bool XResourceUtil::IsResourceAnyWhere(const ClassInfo& type, std::string_view bundlePath,
                                       std::string_view assetPath) {
  if (IsResMode(XResMode::Editor))
    return static_cast<bool>(XResourceFinder::FindResourceInEditor(type, bundlePath, assetPath, false));
  return IsBundleAnyWhere(FormatBundleNameByPath(bundlePath, "", true));
}

// Logs where a bundle stands after it could not be had. Found nowhere is an error; found somewhere
// is a warning, because its absence is then not the cause.
void XResourceUtil::OnLostBundleLocation(std::string_view bundleName) {
  if (bundleName.empty()) return;
  if (!IsBundleAnyWhere(bundleName)) return XLog::LogError("can't find bundle anywhere! | ", bundleName);
  if (!IsResMode(XResMode::Data)) return XLog::LogWarning("bundle in local root | ", bundleName);
  // A bundle in both places is reported as local.
  XLog::LogWarning(XDataFile::IsBundleInLocal(bundleName) ? "bundle in local | " : "bundle in apk | ",
                   bundleName);
}

int XResourceUtil::GetBundleAllDependCount(const Names& bundleNameList) {
  if (!XResourceManager::RES_MANIFEST) return 0;
  int count = 0;
  // A sum, not a set: two bundles that both need the same third one count it twice. The paths are
  // formatted first, so they may be given unformatted.
  for (const std::string& path : bundleNameList)
    count += GetBundleDependList(FormatBundleNameByPath(path, "", true)).size();
  return count;
}

// Unlike the count above, this takes the finished bundle name and does not format it.
XResourceUtil::Names XResourceUtil::GetBundleDependList(const std::string& bundleName) {
  const auto& manifest = XResourceManager::RES_MANIFEST;
  return manifest ? manifest->GetAllDependencies(bundleName) : EmptyStringArray;
}

bool XResourceUtil::ReloadResManifest() { return Manager() && Manager()->ReloadResManifest(); }

bool XResourceUtil::IsInPreloadBundleList(const std::string& bundleName) {
  return Manager() && Manager()->IsInPreloadBundleList(bundleName);
}

bool XResourceUtil::IsInLoaderList(const std::string& bundleName) {
  return Manager() && Manager()->IsInLoaderList(bundleName);
}

void XResourceUtil::ClearLuaBundle(bool bUnloadAllObjects, bool bKeepLuaBundle) {
  const auto lua = XLuaManager::Instance();
  if (!lua) return;
  // Set before the clear, so that the choice is in force while it runs.
  lua->SetKeepBundle(bKeepLuaBundle);
  lua->ClearAllBundle(bUnloadAllObjects);
}

// Clears the scripts' bundles, then the shader library, then the manager's records. Dropping
// unused assets comes last, as the cleared records no longer hold on to them.
void XResourceUtil::ClearAllBundle(bool bUnloadAllObjects, LuaFunction luaFunc) {
  if (const auto lua = XLuaManager::Instance()) lua->ClearAllBundle(bUnloadAllObjects);
  clearShaderLib();
  // The function gets -1 here, while after a full run it gets true from the task behind
  // ClearResourcesUnused.
  if (!Manager()) return XLuaInvokeUtil::InvokeFunc(true, luaFunc, -1);
  Manager()->ClearAllBundle(bUnloadAllObjects);
  Manager()->ClearResourcesUnused(luaFunc);
}

void XResourceUtil::ReloadBundle(const std::string& bundleName, LuaFunction luaFunc,
                                 XResourceLoader::ResReloadCallback hostFunc) {
  // Captures by value, since a reload may answer after this call has returned and its arguments
  // are gone.
  const auto answer = [=](int result, const std::string& name) {
    hostFunc(result, name);
    XLuaInvokeUtil::InvokeFunc(true, luaFunc, result, name);
  };
  const auto lua = XLuaManager::Instance();
  if (IsLuaBundle(bundleName) && lua) return lua->ReloadLuaBundle(bundleName, answer);
  // A Lua bundle never goes to the resource manager. Without an XLuaManager it falls through to
  // the -1 below, as any other bundle does without a manager.
  if (!IsLuaBundle(bundleName) && Manager()) return Manager()->ReloadResBundle(bundleName, answer);
  answer(-1, bundleName);
}

XResourceUtil::Names XResourceUtil::GetAllLuaPathInBundle(const std::string& bundleName) {
  const auto lua = XLuaManager::Instance();
  return lua ? lua->GetAllLuaPathInBundle(bundleName) : XLuaManager::EmptyStringArray;
}

bool XResourceUtil::ExtractResource(LuaFunction luaFunc, LuaFunction extractEnd, bool extractAll) {
  const auto onProgress = [=](int idx, int maxIdx, const std::string& file) {
    // The function is called many times, so the flag is true only with the last report: for a
    // `maxIdx` of 3, the calls with 1 and 2 pass false, the one with 3 passes true. Functions that
    // are called once get true at once.
    XLuaInvokeUtil::InvokeFunc(idx >= maxIdx, luaFunc, idx, maxIdx, file);
  };
  const auto onEnd = [=](const std::string& info) { XLuaInvokeUtil::InvokeFunc(true, extractEnd, info); };
  Manager()->ExtractResource(onProgress, onEnd, extractAll);
  // Says only that the request was passed on. The outcome comes through `extractEnd`.
  return true;
}

void XResourceUtil::BreakExtractResource(bool isClearDir) { Manager()->BreakExtractResource(isClearDir); }

void XResourceUtil::ExtractZipFile(const std::string& zipPath, const std::string& desPath, bool bOverwrite,
                                   ZipExtraction::FileCallback onExtractFile,
                                   ZipExtraction::EndCallback endCallback) {
  Manager()->ExtractZipFile(zipPath, desPath, bOverwrite, std::move(onExtractFile), std::move(endCallback));
}

void XResourceUtil::BreakExtractZipFile() { Manager()->BreakExtractZipFile(); }
bool XResourceUtil::IsExtractResource() { return Manager()->IsExtractResource(); }
void XResourceUtil::SetExtractRes(bool bExtract) { Manager()->SetExtractRes(bExtract); }

void XResourceUtil::SetSplitType(int splitType, const std::string& subPakName) {
  Manager()->SetSplitType(splitType, subPakName);
}

// The strings are the names scripts call, so renaming a C++ method must leave its string alone.
// Methods not listed, such as IsBundleAnyWhere, are not published here.
void XResourceUtil::Describe(Class<XResourceUtil>& c) {
  using U = XResourceUtil;
  c.Publish("XFrameWork.XResourceUtil");
  c.Field<&U::EmptyStringArray>("EmptyStringArray");
  // A pointer to a member carries no default arguments, so those for scripts are spelled out. They
  // stand for the last parameters: two here leave only the path required, while ReloadBundle has
  // one for each of its three.
  c.Method<&U::FormatBundleNameByPath>("FormatBundleNameByPath", Defaults("", true));
  c.Method<&U::OnLostBundleLocation>("OnLostBundleLocation", Defaults(""));
  c.Method<&U::GetBundleAllDependCount>("GetBundleAllDependCount", Defaults(Names()));
  c.Method<&U::ReloadBundle>("ReloadBundle", Defaults("", nullptr, nullptr));
  c.Method<&U::GetAllLuaPathInBundle>("GetAllLuaPathInBundle", Defaults(""));
  c.Method<&U::SetSplitType>("SetSplitType", Defaults(""));
  // From here on there are no defaults.
  c.Method<&U::LoadTextFile>("LoadTextFile");
  c.Method<&U::CopyFromAppToLocal>("CopyFromAppToLocal");
  c.Method<&U::IsResMode>("IsResMode");
  c.Method<&U::GetBundleDependList>("GetBundleDependList");
  c.Method<&U::ReloadResManifest>("ReloadResManifest");
  c.Method<&U::IsInPreloadBundleList>("IsInPreloadBundleList");
  c.Method<&U::IsInLoaderList>("IsInLoaderList");
  c.Method<&U::ClearLuaBundle>("ClearLuaBundle");
  c.Method<&U::ClearAllBundle>("ClearAllBundle");
  c.Method<&U::ExtractResource>("ExtractResource");
  c.Method<&U::BreakExtractResource>("BreakExtractResource");
  c.Method<&U::ExtractZipFile>("ExtractZipFile");
  c.Method<&U::BreakExtractZipFile>("BreakExtractZipFile");
  c.Method<&U::IsExtractResource>("IsExtractResource");
  c.Method<&U::SetExtractRes>("SetExtractRes");
}
ENGINE_CLASS(XResourceUtil);

}  // namespace XFrameWork
