#pragma once

#include "core/config/XAppVariant.h"
#include "engine/base/Bytes.h"
#include "resources/XResTag.h"
#include "resources/XResourceLoader.h"
#include "resources/extraction/ZipExtraction.h"

namespace XFrameWork {

// The rules for bundle names, and small services around the resource managers.
class XResourceUtil {
 public:
  using Names = std::vector<std::string>;

  static inline const std::string TEXT_SETTINGS_PATH = "Fonts/";
  static inline const std::string TEXT_SETTINGS_ASSET = "TextSettings";
  static inline Names EmptyStringArray;
  // Connected by the application.
  static inline Engine::Callback<void()> clearShaderLib;

  // Names.

  // "UI/Atlas/Common/" gives "ui_atlas_common.spriteatlasv2.jet". The asset's name plays no part, and a path
  // that ends with ".jet" is a name already. An empty path is an ArgumentError.
  static std::string FormatBundleNameByPath(std::string_view bundlePath, std::string_view assetName,
                                            bool bWithExt);
  static XResAssetType CheckResAssetType(std::string_view bundleName);
  static std::string CheckResTagByBundleName(std::string_view bundleName);
  static bool IsLuaBundle(std::string_view bundleName);
  static bool IsBundleInPakPartDefault(std::string_view bundleName);
  static bool IsNotNeedLoadAsset(const Engine::ClassInfo& type);

  // Files, also inside the Android package. What cannot be read is logged, and gives nothing.

  static Engine::SharedBytes LoadBytesFile(const std::string& filePath);
  static std::optional<std::string> LoadTextFile(const std::string& filePath);
  static bool CopyFromAppToLocal(const std::string& appFilePath, const std::string& localFilePath);
  // The path inside the package, for an address that leads there.
  static std::optional<std::string> IsAndroidApkFile(std::string_view filePath);
  static std::string ConvertToAndroidAAssetPath(std::string_view strApkJarPath);

  // Where bundles are.

  static bool IsResMode(XResMode resMode) { return XAppVariant::ResMode() == resMode; }
  static bool IsBundleAnyWhere(std::string_view bundleName);
  static bool IsResourceAnyWhere(const Engine::ClassInfo& type, std::string_view bundlePath,
                                 std::string_view assetPath);
  static void OnLostBundleLocation(std::string_view bundleName);
  // A dependency of two of them counts twice.
  static int GetBundleAllDependCount(const Names& bundleNameList);
  static Names GetBundleDependList(const std::string& bundleName);
  static bool ReloadResManifest();
  static bool IsInPreloadBundleList(const std::string& bundleName);
  static bool IsInLoaderList(const std::string& bundleName);
  static void TryAddSpriteAtlasParent(std::string_view) {}

  // Clearing and reloading.

  static void ClearLuaBundle(bool bUnloadAllObjects, bool bKeepLuaBundle);
  // Calls the function with true once unused assets are gone too, or at once with -1 when there is no
  // manager.
  static void ClearAllBundle(bool bUnloadAllObjects, Engine::LuaFunction luaFunc);
  static void ReloadBundle(const std::string& bundleName, Engine::LuaFunction luaFunc,
                           XResourceLoader::ResReloadCallback hostFunc);
  static Names GetAllLuaPathInBundle(const std::string& bundleName);

  // Extraction, which needs the resource manager.

  static bool ExtractResource(Engine::LuaFunction luaFunc, Engine::LuaFunction extractEnd, bool extractAll);
  static void BreakExtractResource(bool isClearDir);
  static void ExtractZipFile(const std::string& zipPath, const std::string& desPath, bool bOverwrite,
                             ZipExtraction::FileCallback onExtractFile,
                             ZipExtraction::EndCallback endCallback);
  static void BreakExtractZipFile();
  static bool IsExtractResource();
  static void SetExtractRes(bool bExtract);
  static void SetSplitType(int splitType, const std::string& subPakName);

  // Text.

  // Installs the game's text settings from their bundle. Without them the engine keeps its own.
  static void InitTextSettings();
  static void ClearTextSettings();
  static void InitTextSettingsEditor() {}
  static void ResetFontEngine();

  // Lists for people to read, in the document folder. They are written on the desktop and in the editor only.

  static void SaveBootUpdateHistory(std::string_view bundleName, bool bReset);
  static void SaveSilentUpdateList(std::string_view bundleName, bool bReset);
  static void SaveBundleRequestList(std::string_view bundleName, bool bReset);
  static void SaveBundleGroupStatus(std::string_view fileTitle, std::string_view text, bool bAppend);

  static void Describe(Engine::Class<XResourceUtil>& c);
};

}  // namespace XFrameWork
