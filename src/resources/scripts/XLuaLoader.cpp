/*
 * Finds a script by turning its path into a bundle name and an asset name, then borrows the bundle
 * and copies out the text. Reading and listing both go through Borrow, which alone decides whether
 * a bundle stays open in the map. Reload and ClearAllBundle work on that map only, so a bundle
 * that is not kept is unknown to them.
 */
#include "resources/scripts/XLuaLoader.h"

#include "core/config/XAppConst.h"
#include "core/io/PathText.h"
#include "core/log/XLog.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Strings.h"
#include "resources/XResourceUtil.h"
#include "resources/scripts/BundleRules.h"

namespace XFrameWork {

using namespace Engine;

std::string XLuaLoader::GetLuaBundleName(std::string fileName) {
  if (XAppConst::LuaBuildBundleRule) return XLuaBundleRule::GetBundleName(fileName);
  const std::string title = GetLuaBundleTitle(fileName);
  // A title listed as single gives each script its own bundle: "A/B/Name.lua" becomes
  // "lua_a_b_name.lua" plus the extension, instead of "lua_a_b".
  const bool isSingle = XAppConst::LuaBundleSingle.contains(title);
  return (isSingle ? title + '_' + fileName + ".lua" : title) + XAppConst::BundleExt;
}

std::string XLuaLoader::GetLuaBundleTitle(std::string& fileName) { return TakeScriptBundleTitle(fileName); }

std::string XLuaLoader::GetLuaBundleResName(std::string_view fileName) {
  const std::string name(PathText::FileName(fileName));
  // "a/b" and "a/b.lua" both give "b.lua.bytes", "x.pb" gives "x.pb.bytes", and a name that has
  // ".bytes" already is left alone.
  if (name.ends_with(".bytes")) return name;
  return name + (name.ends_with(".lua") || name.ends_with(".pb") ? ".bytes" : ".lua.bytes");
}

std::string XLuaLoader::FormatAssetPathToCodePath(std::string_view assetPath) {
  // The last "/lua/" counts, so "assets/lua/a/lua/b.lua.bytes" gives "b". A path without one gives
  // an empty text.
  const size_t root = assetPath.rfind(KeyLuaDir);
  if (root == assetPath.npos) return "";
  return ReplaceAll(ReplaceAll(assetPath.substr(root + KeyLuaDir.size()), ".lua.bytes", ""), "/", ".");
}

std::optional<Bytes> XLuaLoader::ReadFile(const std::string& fileName) {
  // Has to stay in scope until the asset is read, since a bundle that is not kept closes with it.
  const auto bundle = Borrow(GetLuaBundleName(fileName));
  const auto script =
      bundle ? bundle->GetAssetBundle()->Load<TextAsset>(GetLuaBundleResName(fileName)) : nullptr;
  if (!script) return std::nullopt;
  Bytes bytes = script->GetBytes();
  DestroyNow(script);
  return bytes;
}

std::vector<std::string> XLuaLoader::GetLuaPathInLuaBundle(const std::string& bundleName) {
  // Other bundles are turned away before Borrow, so they are neither opened nor logged as errors.
  const auto bundle = XResourceUtil::IsLuaBundle(bundleName) ? Borrow(bundleName) : nullptr;
  if (!bundle) return EmptyStringArray;
  std::vector<std::string> modules = bundle->GetAssetBundle()->AssetPaths();
  for (std::string& path : modules) path = FormatAssetPathToCodePath(path);
  return modules;
}

void XLuaLoader::ReloadLuaBundle(const std::string& bundleName, const ReloadCallback& callback) {
  callback(Reload(bundleName), bundleName);
}

void XLuaLoader::ClearAllBundle(bool bUnloadAllObjects) {
  // The map is emptied before the first bundle is destroyed, so it never holds one that is already
  // gone.
  for (const auto& [name, bundle] : std::exchange(mLuaBundleLoaded, {}))
    bundle->DestroyBundle(bUnloadAllObjects);
}

void XLuaLoader::Dispose() {
  if (IsInstalled()) ClearAllBundle(true);
  ScriptSource::Dispose();
}

std::shared_ptr<XAssetBundle> XLuaLoader::Borrow(const std::string& bundleName) {
  // Taken out and put back only while keeping is on. After SetKeepBundle(false), a bundle kept
  // earlier thus leaves the map at its next use. A failed load is not stored, so the next call
  // tries again.
  auto kept = mLuaBundleLoaded.extract(bundleName);
  const auto bundle = kept ? kept.mapped() : XAssetBundle::DoLoadBundle(bundleName);
  if (!bundle) XLog::LogError("bundle load error ", bundleName);
  if (bundle && mIsKeepBundle) mLuaBundleLoaded.emplace(bundleName, bundle);
  return bundle;
}

int XLuaLoader::Reload(const std::string& bundleName) {
  if (bundleName.empty()) return -1;
  const auto kept = mLuaBundleLoaded.extract(bundleName);
  if (!kept) return 0;
  // The old bundle goes first, so if opening fails nothing is kept under this name and the next
  // Borrow loads it afresh.
  kept.mapped()->DestroyBundle(true);
  if (!mIsKeepBundle) return 0;
  const auto bundle = XAssetBundle::DoLoadBundle(bundleName);
  if (!bundle) {
    XLog::LogError("bundle reload error ", bundleName);
    return -1;
  }
  mLuaBundleLoaded.emplace(bundleName, bundle);
  return 1;
}

}  // namespace XFrameWork
