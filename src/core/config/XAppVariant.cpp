/*
 * Works out where assets, updates, caches and logs lie on the running platform, and holds the
 * resource mode and the update setting. A path getter that uses Kept builds its path on the first
 * call, often from another getter, and then returns the stored text. A setter stores its own path
 * through Keep and leaves alone whatever was already built from the old one, so an outer folder
 * has to be set before the paths below it are read. Reset forgets all of it, and the next reads
 * start again from the platform's defaults.
 */
#include "core/config/XAppVariant.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "core/config/XAppConst.h"
#include "core/io/PathText.h"
#include "core/log/XLog.h"
#include "engine/host/Platform.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Recursive, because one path is built from another.
std::recursive_mutex gMutex;
// A path is known by its getter.
using Getter = std::string (*)();
// An entry may exist and still hold no path, which counts as not yet built.
std::unordered_map<Getter, XAppVariant::Path> gPaths;

// Atomic, because the getters of these three read them without taking the mutex.
std::atomic<bool> gPlatformDev = false;
std::atomic<XResMode> gResMode = XResMode::undefined;
std::atomic<int> gAutoUpdate = 0;

// The lock stays held while build runs, and build may come back here for another path on the same
// thread. Such a nested call can add entries to the map, yet the reference stays valid because an
// unordered_map does not move its elements when it grows; a flat container would break this. If
// build throws, the entry stays empty and the next call tries again.
std::string Kept(Getter getter, std::string (*build)()) {
  const std::lock_guard lock(gMutex);
  XAppVariant::Path& path = gPaths[getter];
  if (!path) path = build();
  return *path;
}

// An empty path clears the entry, so the next read builds the default again. Paths derived earlier
// stay: once AppDataPath has been read, SetAppAssetPath no longer moves it.
void Keep(Getter getter, XAppVariant::Path path) {
  const std::lock_guard lock(gMutex);
  gPaths[getter] = std::move(path);
}

bool On(Platform platform) { return CurrentPlatform() == platform; }

// The folders passed here are empty or end in a slash, so a path given to a setter must end in one
// too if others are built from it.
std::string Below(std::string_view folder, std::string_view name) { return Concat(folder, name, '/'); }

// A relative path is placed below the root, and an absolute one replaces it. The ".." parts are
// resolved in the text alone, so the folder need not exist and links are not followed:
// "/w/client/Assets/../../publish/" becomes "/w/publish/", with its last slash kept.
std::string FullPath(std::string_view path) {
  return (std::filesystem::path(Folders::Root()) / PathText::WithForwardSlashes(path)).lexically_normal();
}

std::string InstalledAssets() {
  if (On(Platform::Editor)) return FullPath(Below(Folders::Data() + "/../", XAppConst::Streamingassets));
  if (On(Platform::Desktop)) return FullPath(Below("", XAppConst::Streamingassets));
  // Not passed through FullPath, which would fold the double slash of a URL into one.
  return Folders::Packaged() + '/';
}

std::string Documents() {
  if (On(Platform::Editor)) return FullPath(Below(Folders::Data() + "/../Persistent/", XAppConst::AppName));
  // The joined string is a temporary that lives until the whole expression ends, so the view that
  // Below takes of it stays valid.
  return FullPath(Below(On(Platform::Desktop) ? "" : Folders::Persistent() + '/', XAppConst::AppName));
}

// Turns the root folder into text that can serve as a single file name: "C:\w\game" becomes
// "C__w_game". Different folders can give the same name, as "/a/b" and "/a_b" both become "_a_b".
std::string WorkFolderAsName() {
  std::string name = Folders::Root();
  std::ranges::replace_if(
      name, [](char c) { return c == '/' || c == '\\' || c == ':'; }, '_');
  return name;
}

// Keeps the number and the name in one place so that OSId and OSName agree. The editor has no name
// of its own, so LocalSysRoot ends in "sys_/" there until it is set.
std::pair<int, const char*> Identity() {
  switch (CurrentPlatform()) {
    case Platform::Desktop: return {3, XAppConst::OS_WIN};
    case Platform::Android: return {1, XAppConst::OS_ANDROID};
    case Platform::Ios: return {2, XAppConst::OS_IOS};
    case Platform::Editor: return {-1, ""};
    default: return {0, XAppConst::OS_UNKNOWN};
  }
}

}  // namespace

void XAppVariant::Reset() {
  const std::lock_guard lock(gMutex);
  gPaths.clear();
  gPlatformDev = false;
  gResMode = XResMode::undefined;
  gAutoUpdate = 0;
}

bool XAppVariant::PlatformDev() { return gPlatformDev; }
void XAppVariant::SetPlatformDev(bool isDevelopment) { gPlatformDev = isDevelopment; }

// With nothing set, this is true in the editor and false elsewhere, following the default of
// ResMode.
bool XAppVariant::IsDevelopMode() {
  return gPlatformDev || ResMode() == XResMode::Res || ResMode() == XResMode::Editor;
}

XResMode XAppVariant::ResMode() {
  // Read once, so that the value tested is the value returned even if another thread sets the mode
  // in between.
  const XResMode chosen = gResMode;
  if (chosen != XResMode::undefined) return chosen;
  return On(Platform::Editor) ? XResMode::Editor : XResMode::Data;
}

// Setting undefined brings back the platform's default.
void XAppVariant::SetResMode(XResMode mode) {
  gResMode = mode;
  XLog::LogWarning("set ResMode = ", mode);
}

int XAppVariant::AutoUpdate() {
  const int value = gAutoUpdate;
  // A stored -1 reads as 0, so callers do not see it.
  return value == -1 ? 0 : value;
}

void XAppVariant::SetAutoUpdate(int value) {
  // Updates apply only in Data mode. The mode is checked at this moment and not again later, so it
  // has to be set first: in the editor with no mode chosen, a 1 is stored as 0.
  if (ResMode() != XResMode::Data) value = 0;
  gAutoUpdate = value;
  XLog::LogWarning("set AutoUpdate = ", value);
}

int XAppVariant::OSId() { return Identity().first; }
std::string XAppVariant::OSName() { return Identity().second; }

// Built anew on each call and without a setter. The iOS and Android forms end in a slash, while
// the last return gives the data folder as it is.
std::string XAppVariant::AppContentPath() {
  if (On(Platform::Ios)) return Folders::Data() + "/Raw/";
  if (On(Platform::Android)) return "jar:file://" + Folders::Data() + "!/assets/";
  return Folders::Data();
}

std::string XAppVariant::LocalRootPath() {
  // The getter passes its own address as the key. The lambda captures nothing, which is what lets
  // it turn into the plain function pointer that Kept takes.
  return Kept(LocalRootPath, [] {
    return FullPath(Folders::Data() + (On(Platform::Desktop) ? XAppConst::LocalSimulatorToAssetsDepth
                                                             : XAppConst::LocalRootToAssetsDepth));
  });
}

std::string XAppVariant::LocalDataPath() {
  // Taken from the root and not from LocalSysRoot, so it is the same for all platforms.
  return Kept(LocalDataPath, [] { return FullPath(LocalRootPath() + "data/"); });
}

// On Android "/w/publish/" gives "/w/publish/sys_android/". The symbols, parts, assets and bundles
// all start from here.
std::string XAppVariant::LocalSysRoot() {
  return Kept(LocalSysRoot,
              [] { return FullPath(Below(LocalRootPath(), XAppConst::LocalSysPrefix + OSName())); });
}

std::string XAppVariant::LocalSymPath() {
  return Kept(LocalSymPath, [] { return Below(LocalSysRoot(), XAppConst::LocalSymDirName); });
}

std::string XAppVariant::LocalAssetsPartsRootPath() {
  return Kept(LocalAssetsPartsRootPath, [] { return Below(LocalSysRoot(), XAppConst::LocalPartsRootName); });
}

std::string XAppVariant::LocalAssetsPath() {
  return Kept(LocalAssetsPath, [] { return Below(LocalSysRoot(), XAppConst::LocalAssetsDirName); });
}

// FullPath makes this absolute even when SetLocalAssetsPath was given a relative path, while the
// etc path below is joined as it stands.
std::string XAppVariant::LocalAssetsDataPath() {
  return Kept(LocalAssetsDataPath,
              [] { return FullPath(Below(LocalAssetsPath(), XAppConst::BundleDataDirName)); });
}

std::string XAppVariant::LocalAssetsDataEtcPath() {
  return Kept(LocalAssetsDataEtcPath, [] { return Below(LocalAssetsPath(), XAppConst::DataEtcDirName); });
}

// Builds the same folder as LocalAssetsPartsRootPath but is stored under its own key, so setting
// one does not move the other.
std::string XAppVariant::LocalPartsRoot() {
  return Kept(LocalPartsRoot, [] { return Below(LocalSysRoot(), XAppConst::LocalPartsRootName); });
}

std::string XAppVariant::LocalBundlesRoot() {
  return Kept(LocalBundlesRoot, [] { return Below(LocalSysRoot(), XAppConst::LocalBundlesRoot); });
}

std::string XAppVariant::LocalLogPath() {
  // Not normalised, so the ".." stays in the text, as in "/w/client/Assets/../XLog/"; comparing it
  // with a normalised path as text fails.
  return Kept(LocalLogPath, [] { return Below(Folders::Data() + "/../", XAppConst::LocalLogDirName); });
}

std::string XAppVariant::AppAssetPath() { return Kept(AppAssetPath, InstalledAssets); }

std::string XAppVariant::AppDataPath() {
  return Kept(AppDataPath, [] { return Below(AppAssetPath(), XAppConst::BundleDataDirName); });
}

std::string XAppVariant::AppDataEtcPath() {
  return Kept(AppDataEtcPath, [] { return Below(AppAssetPath(), XAppConst::DataEtcDirName); });
}

std::string XAppVariant::AppDocumentPath() { return Kept(AppDocumentPath, Documents); }

// Updates live under the documents and repeat the layout of the installed assets: a desktop root
// of "/g" gives "/g/Tolvo/assets/", with data and etc inside.
std::string XAppVariant::AppUpdateAssetPath() {
  return Kept(AppUpdateAssetPath, [] { return Below(AppDocumentPath(), XAppConst::UpdateDirName); });
}

std::string XAppVariant::AppUpdateDataPath() {
  return Kept(AppUpdateDataPath, [] { return Below(AppUpdateAssetPath(), XAppConst::BundleDataDirName); });
}

std::string XAppVariant::AppUpdateDataEtcPath() {
  return Kept(AppUpdateDataEtcPath, [] { return Below(AppUpdateAssetPath(), XAppConst::DataEtcDirName); });
}

std::string XAppVariant::AppUpdateCachePath() {
  return Kept(AppUpdateCachePath, [] { return Below(AppDocumentPath(), XAppConst::UpdateCacheDirName); });
}

// On phones this is the system's temporary folder, which SetAppDocumentPath does not affect.
// Elsewhere it lies inside the documents, as in "/g/Tolvo/_appcache/".
std::string XAppVariant::AppCachePath() {
  return Kept(AppCachePath, [] {
    return On(Platform::Android) || On(Platform::Ios) ? Folders::TemporaryCache() + '/'
                                                      : AppDocumentPath() + "_appcache/";
  });
}

std::string XAppVariant::AppCurrentWorkPath() { return Kept(AppCurrentWorkPath, WorkFolderAsName); }

// Call this before anything below the folder is read, since paths that were already built keep the
// old place.
void XAppVariant::SetLocalSysRoot(Path path) { Keep(LocalSysRoot, std::move(path)); }
void XAppVariant::SetLocalAssetsPartsRootPath(Path path) { Keep(LocalAssetsPartsRootPath, std::move(path)); }
void XAppVariant::SetLocalAssetsPath(Path path) { Keep(LocalAssetsPath, std::move(path)); }
void XAppVariant::SetLocalAssetsDataPath(Path path) { Keep(LocalAssetsDataPath, std::move(path)); }
void XAppVariant::SetLocalAssetsDataEtcPath(Path path) { Keep(LocalAssetsDataEtcPath, std::move(path)); }
void XAppVariant::SetLocalPartsRoot(Path path) { Keep(LocalPartsRoot, std::move(path)); }
void XAppVariant::SetLocalBundlesRoot(Path path) { Keep(LocalBundlesRoot, std::move(path)); }
void XAppVariant::SetAppAssetPath(Path path) { Keep(AppAssetPath, std::move(path)); }
void XAppVariant::SetAppDataPath(Path path) { Keep(AppDataPath, std::move(path)); }
void XAppVariant::SetAppDataEtcPath(Path path) { Keep(AppDataEtcPath, std::move(path)); }
void XAppVariant::SetAppDocumentPath(Path path) { Keep(AppDocumentPath, std::move(path)); }
void XAppVariant::SetAppUpdateAssetPath(Path path) { Keep(AppUpdateAssetPath, std::move(path)); }
void XAppVariant::SetAppUpdateDataPath(Path path) { Keep(AppUpdateDataPath, std::move(path)); }
void XAppVariant::SetAppUpdateDataEtcPath(Path path) { Keep(AppUpdateDataEtcPath, std::move(path)); }
void XAppVariant::SetAppUpdateCachePath(Path path) { Keep(AppUpdateCachePath, std::move(path)); }
void XAppVariant::SetAppCachePath(Path path) { Keep(AppCachePath, std::move(path)); }

ENGINE_ENUM(XResMode, "XFrameWork.XResMode", undefined, Editor, Res, Data);

// A property given only a getter is read-only for the scripts. PlatformDev and Reset are not
// listed, so the scripts see the development flag only through IsDevelopMode.
void XAppVariant::Describe(Class<XAppVariant>& c) {
  c.Publish("XFrameWork.XAppVariant");
  c.Method<&XAppVariant::IsDevelopMode>("IsDevelopMode");
  c.Property<&ResMode, &SetResMode>("ResMode");
  c.Property<&AutoUpdate, &SetAutoUpdate>("AutoUpdate");
  c.Property<&OSId>("OSId");
  c.Property<&OSName>("OSName");
  c.Property<&LocalRootPath>("LocalRootPath");
  c.Property<&LocalDataPath>("LocalDataPath");
  c.Property<&LocalSymPath>("LocalSymPath");
  c.Property<&LocalLogPath>("LocalLogPath");
  c.Property<&AppContentPath>("AppContentPath");
  c.Property<&AppCurrentWorkPath>("AppCurrentWorkPath");
  c.Property<&LocalSysRoot, &SetLocalSysRoot>("LocalSysRoot");
  c.Property<&LocalAssetsPartsRootPath, &SetLocalAssetsPartsRootPath>("LocalAssetsPartsRootPath");
  c.Property<&LocalAssetsPath, &SetLocalAssetsPath>("LocalAssetsPath");
  c.Property<&LocalAssetsDataPath, &SetLocalAssetsDataPath>("LocalAssetsDataPath");
  c.Property<&LocalAssetsDataEtcPath, &SetLocalAssetsDataEtcPath>("LocalAssetsDataEtcPath");
  c.Property<&LocalPartsRoot, &SetLocalPartsRoot>("LocalPartsRoot");
  c.Property<&LocalBundlesRoot, &SetLocalBundlesRoot>("LocalBundlesRoot");
  c.Property<&AppAssetPath, &SetAppAssetPath>("AppAssetPath");
  c.Property<&AppDataPath, &SetAppDataPath>("AppDataPath");
  c.Property<&AppDataEtcPath, &SetAppDataEtcPath>("AppDataEtcPath");
  c.Property<&AppDocumentPath, &SetAppDocumentPath>("AppDocumentPath");
  c.Property<&AppUpdateAssetPath, &SetAppUpdateAssetPath>("AppUpdateAssetPath");
  c.Property<&AppUpdateDataPath, &SetAppUpdateDataPath>("AppUpdateDataPath");
  c.Property<&AppUpdateDataEtcPath, &SetAppUpdateDataEtcPath>("AppUpdateDataEtcPath");
  c.Property<&AppUpdateCachePath, &SetAppUpdateCachePath>("AppUpdateCachePath");
  c.Property<&AppCachePath, &SetAppCachePath>("AppCachePath");
}
ENGINE_CLASS(XAppVariant);

}  // namespace XFrameWork
