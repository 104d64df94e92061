/*
 * Brings the manager to the point where bundles can be looked up. DoInit prepares the folders,
 * compares the package's versions with the recorded ones, then loads the dependency manifest and,
 * if configured, the atlas lists. The resource mode decides how far this goes: the editor needs
 * the folders alone, and only data mode checks versions. That check precedes the manifest, so that
 * an outdated update folder is gone before bundles are opened.
 */
#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Strings.h"
#include "engine/http/Url.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "resources/files/XDataJson.h"

namespace XFrameWork {
namespace {

using namespace Engine;

bool LoadPackageManifest() {
  const std::string path = XAppVariant::AppDataPath() + XAppConst::DataJsonFullName;
  try {
    // The path may be an address that ordinary file access can't open, so it is sorted out here.
    const Bytes bytes = IsLocalAddress(path) ? ReadLocalAddress(path) : ReadFile(path);
    XDataJson::LoadFromString(std::string(SkipUtf8Mark(AsText(bytes))));
    return true;
  } catch (const Error& error) {
    XLog::LogWarning(error.Message());
    XLog::LogError("load data json failed | ", path);
    return false;
  }
}

// The application's version and the resources'. One that is not recorded is empty.
std::vector<std::string> RecordedVersions() {
  std::string text;
  // A file that can't be read leaves the text empty, and both versions with it.
  Guarded([&] {
    text = XFileUtil::FileReadText(XAppVariant::AppUpdateDataPath() + XAppConst::DataSetupFullName);
  });
  std::vector<std::string> versions = Split(text, '-');
  // Makes both indexes valid for the caller: "1.2-35" gives "1.2" and "35", while "1.2" gives
  // "1.2" and an empty one.
  versions.resize(2);
  return versions;
}

// The bundle closes again; the asset lives on.
template <class T>
Handle<T> LoadOnce(const std::string& bundleName, std::string_view assetName) {
  const auto bundle = XAssetBundle::DoLoadBundle(bundleName);
  return bundle ? bundle->GetAssetBundle()->Load<T>(assetName) : nullptr;
}

}  // namespace

bool XResourceManager::DoInit() {
  PrepareRuntimeDirectory();
  if (XResourceUtil::IsResMode(XResMode::Editor)) return true;
  if (XResourceUtil::IsResMode(XResMode::Data) && !LoadSetupInfo()) return false;
  return LoadResManifest();
}

void XResourceManager::PrepareRuntimeDirectory() {
  XFileUtil::DirectoryCreate(XAppVariant::AppUpdateDataPath());
  XFileUtil::DirectoryCreate(XAppVariant::AppUpdateCachePath());
  XResourceUtil::SaveBootUpdateHistory("", true);
  XResourceUtil::SaveSilentUpdateList("", true);
  XResourceUtil::SaveBundleRequestList("", true);
}

bool XResourceManager::LoadSetupInfo() {
  if (!XResourceUtil::IsResMode(XResMode::Data)) {
    XDataJson::Clear();
    return true;
  }
  if (!LoadPackageManifest()) return false;
  const std::vector<std::string> recorded = RecordedVersions();
  // One newer version is enough. With nothing recorded, as on a first start, the package counts as
  // newer too.
  if (CompareVersion(XDataJson::appVer, recorded[0]) > 0 ||
      CompareVersion(XDataJson::resVer, recorded[1]) > 0)
    BreakExtractResource(true);
  return true;
}

int XResourceManager::CompareVersion(std::string_view ver1, std::string_view ver2) {
  const std::vector<std::string> parts1 = Split(ver1, '.');
  const std::vector<std::string> parts2 = Split(ver2, '.');
  const auto number = [](const std::string& part) { return TryParseNumber<int32_t>(part); };
  // Checked in full before anything else, so an unreadable `ver2` loses even when an earlier part
  // is higher.
  if (!std::ranges::all_of(parts2, [&](const std::string& part) { return number(part).has_value(); }))
    return 1;
  if (parts1.size() != parts2.size()) return parts1.size() - parts2.size();
  for (size_t i = 0; i < parts1.size(); ++i) {
    if (!number(parts1[i])) return 1;
    // Parts compare as numbers: "1.10.0" against "1.9.5" gives 10 - 9 = 1, where text order would
    // favour the 9. In 64 bits the difference of two 32-bit values can't overflow.
    const int64_t difference = int64_t{*number(parts1[i])} - *number(parts2[i]);
    if (difference != 0) return std::clamp<int64_t>(difference, INT32_MIN, INT32_MAX);
  }
  return 0;
}

bool XResourceManager::LoadResManifest() {
  if (!ReloadResManifest()) return false;
  // A missing atlas list does not make the load fail.
  if (XAppConst::UseSpriteAtlasType) LoadSpriteAtlasDepends();
  return true;
}

bool XResourceManager::ReloadResManifest() {
  const auto manifest = LoadOnce<BundleManifest>(XAppConst::ResDirResName, BundleManifest::kAssetName);
  if (!manifest) {
    XLog::LogError("lost bundle | ", XAppConst::ResDirResName);
    return false;
  }
  // Replaced only once the new one is loaded, so a failed reload leaves the former manifest in
  // use.
  RES_MANIFEST = manifest;
  return true;
}

void XResourceManager::LoadSpriteAtlasDepends() {
  const auto list =
      LoadOnce<TextAsset>(XAppConst::ResDependSpriteAtlasName, XAppConst::ResDependSpriteAtlasName);
  // Leaves before the clears, so the former lists survive when there is no new one.
  if (!list) return;
  // Or else each reload would list everything once more.
  RES_DEPEND_SPRITEALTAS.clear();
  RES_USE_SPRITEALTAS.clear();
  std::optional<std::string> key;
  // The lines "a:", "x", "y", "b:", "x" give a the atlases x and y, and b the atlas x; in reverse,
  // x is used by a and b, and y by a. Lines ahead of the first key are skipped.
  for (const std::string& line : Split(list->Text(), '\n')) {
    if (const size_t colon = line.find(':'); colon != line.npos) {
      key = line.substr(0, colon);
      // Gives a key without atlases an empty entry, and lets a repeated key go on with its list.
      RES_DEPEND_SPRITEALTAS.try_emplace(*key);
    } else if (key && !line.empty()) {
      RES_DEPEND_SPRITEALTAS[*key].push_back(line);
      RES_USE_SPRITEALTAS[line].push_back(*key);
    }
  }
}

}  // namespace XFrameWork
