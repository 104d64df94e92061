#pragma once

#include <optional>
#include <string>

#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// Where assets come from: the editor project's folders, the development bundles, or the packaged and updated
// data.
enum class XResMode { undefined, Editor, Res, Data };

// What depends on the platform and on the run. It survives a reboot, and any thread may use it.
//
// A path is built when it is first read, with "/" at its end, and then kept. A setter stores its text as it
// is, and does not change paths that were already built from the old one; given nothing, it forgets the path.
class XAppVariant {
 public:
  using Path = std::optional<std::string>;

  static void Describe(Engine::Class<XAppVariant>& c);
  // Forgets all that was built or set, for a process that starts the engine more than once.
  static void Reset();

  // The boot component's development flag.
  static bool PlatformDev();
  static void SetPlatformDev(bool isDevelopment);
  static bool IsDevelopMode();

  static XResMode ResMode();
  static void SetResMode(XResMode mode);
  static int AutoUpdate();
  // Stores 0 unless the resource mode is Data.
  static void SetAutoUpdate(int value);

  // 3 and "win", 1 and "android", 2 and "ios", 0 and "unknown"; in the editor -1 and "".
  static int OSId();
  static std::string OSName();

  // The makers' working copy.
  static std::string LocalRootPath();
  static std::string LocalDataPath();
  static std::string LocalSymPath();
  static std::string LocalLogPath();
  static std::string LocalSysRoot();
  static void SetLocalSysRoot(Path path);
  static std::string LocalAssetsPartsRootPath();
  static void SetLocalAssetsPartsRootPath(Path path);
  static std::string LocalAssetsPath();
  static void SetLocalAssetsPath(Path path);
  static std::string LocalAssetsDataPath();
  static void SetLocalAssetsDataPath(Path path);
  static std::string LocalAssetsDataEtcPath();
  static void SetLocalAssetsDataEtcPath(Path path);
  static std::string LocalPartsRoot();
  static void SetLocalPartsRoot(Path path);
  static std::string LocalBundlesRoot();
  static void SetLocalBundlesRoot(Path path);

  // The installed application. The content path has no "/" at its end except on the phones.
  static std::string AppContentPath();
  static std::string AppAssetPath();
  static void SetAppAssetPath(Path path);
  static std::string AppDataPath();
  static void SetAppDataPath(Path path);
  static std::string AppDataEtcPath();
  static void SetAppDataEtcPath(Path path);

  // What the application may write.
  static std::string AppDocumentPath();
  static void SetAppDocumentPath(Path path);
  static std::string AppUpdateAssetPath();
  static void SetAppUpdateAssetPath(Path path);
  static std::string AppUpdateDataPath();
  static void SetAppUpdateDataPath(Path path);
  static std::string AppUpdateDataEtcPath();
  static void SetAppUpdateDataEtcPath(Path path);
  static std::string AppUpdateCachePath();
  static void SetAppUpdateCachePath(Path path);
  static std::string AppCachePath();
  static void SetAppCachePath(Path path);

  // The working directory as one file name.
  static std::string AppCurrentWorkPath();
};

}  // namespace XFrameWork
