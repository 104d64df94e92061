/*
 * Collects the names, folder parts, extensions and patterns from which other code builds paths and
 * sorts assets. Plain text and numbers are compile-time constants, usable at any moment, while the
 * strings, lists and map that are only declared here get their values in the source file at
 * start-up. The folder parts are fragments: some begin or end with a slash and some do not, and
 * the code that joins them relies on that.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// The application's fixed names and numbers. Many are only for the scripts, which may set the four that
// are not constant.
class XAppConst {
 public:
  using Text = const char*;

  // A new member is visible to the scripts once it is also listed in the definition of this
  // method.
  static void Describe(Engine::Class<XAppConst>& c);

  // Switches and identity.
  static constexpr bool UseSpriteAtlasType = true;
  static constexpr bool UseSpriteAtlasV2Type = true;
  static constexpr bool UseBuildBundleName = false;
  static constexpr bool LuaBuildBundleRule = false;
  static constexpr bool ResBuildBundleRule = false;
  // Portrait, 9 to 16.
  static constexpr int ScreenDesignWidth = 1080;
  static constexpr int ScreenDesignHeight = 1920;
  static constexpr Text AppName = "Tolvo";
  static constexpr Text RootName = "RootGame";
  static constexpr Text RootMedia = "RootMedia";
  static constexpr Text RootDevice = "RootDevice";
  static constexpr Text Layer_UI = "UI";
  // Separate from the mode that XAppVariant holds: setting this number does not change what
  // XAppVariant::ResMode returns.
  static inline int ResMode = 0;
  static inline bool DebugMode = false;
  static inline bool EnableLog = false;
  static inline int GameFrameRate = 60;

  // Platforms and architectures.
  static constexpr Text OS_UNKNOWN = "unknown";
  // XAppVariant does not report this as the name of a running platform, unlike the three below and
  // "unknown".
  static constexpr Text OS_ALL = "all";
  static constexpr Text OS_WIN = "win";
  static constexpr Text OS_ANDROID = "android";
  static constexpr Text OS_IOS = "ios";
  static constexpr Text ARCH_32 = "x32";
  static constexpr Text ARCH_64 = "x64";

  // The makers' working copy, beside the editor project.
  static constexpr Text CacheDirName = "_xcache";
  static constexpr Text DotCacheDirName = ".xcache";
  static constexpr Text SymbolDirName = "_xsymbols";
  static constexpr Text SVN_MASTER = "master";
  static constexpr Text SVN_BRANCH = "branch";
  // Appended to the data folder, so it starts with a slash and climbs two levels:
  // "/w/client/Assets" leads to "/w/publish/".
  static constexpr Text LocalRootToAssetsDepth = "/../../publish/";
  // XAppVariant takes this one on the desktop and the one above elsewhere. Both hold the same
  // text, so moving the publish folder means changing both.
  static constexpr Text LocalSimulatorToAssetsDepth = "/../../publish/";
  static constexpr Text LocalIgnorePrefix = "_xeditdev_";
  static constexpr Text LocalFolderEditor = "/Editor";
  static constexpr Text LocalFolderSkeleton = "/Skeleton";
  static constexpr Text LocalCmdErrKeyword = "** BUILD COMMAND FAILED **";
  static const std::string LocalUserPathOSX;
  static constexpr Text LocalLogDirName = "XLog";
  // Followed by the platform's name, as in "sys_android", to keep the output of each platform in
  // its own folder.
  static constexpr Text LocalSysPrefix = "sys_";
  static constexpr Text LocalDevPrefix = "dev_";
  static constexpr Text LocalAppProjectDirName = "projects";
  static constexpr Text LocalBundlesRoot = "bundles";
  static constexpr Text LocalAssetsDirName = "assets";
  static constexpr Text LocalAssetsBinDirName = "assets_bin";
  // XAppVariant has two paths that end in this folder, LocalAssetsPartsRootPath and
  // LocalPartsRoot.
  static constexpr Text LocalPartsRootName = "assets_parts";
  static constexpr Text LocalAssetsBuildDirName = "assets_build";
  static constexpr Text LocalPartPrefix = "part_";
  static constexpr Text LocalSymDirName = "sym";

  // Folders inside the editor project, by which assets are classified.
  static constexpr Text LocalAssetDirName = "Assets";
  static constexpr Text LocalAssetResDirName = "Res";
  // Repeats the two names above with their slashes, so it must change together with them.
  static constexpr Text LocalAssetResDirPath = "Assets/Res/";
  // Lower case, unlike "Map/" in the titles below, so a comparison that minds case tells them
  // apart.
  static constexpr Text LocalResMapDir = "map/";
  static constexpr Text LocalPrefabDir = "prefab/";
  static constexpr Text LocalUITitle = "UI";
  static constexpr Text LocalSpriteAtlasTitle = "SpriteAtlas";
  static constexpr Text LocalUIWndTitle = "UI/Prefabs/";
  static constexpr Text LocalAtlasTextureDir = "Atlas";
  static constexpr Text LocalUIAtlasTitle = "UI/Atlas/";
  // Has no slash at the end, so as a prefix it also matches a longer folder name, while
  // "UI/Atlas/" matches only what lies inside that folder.
  static constexpr Text LocalUISpriteAtlasTitle = "UI/SpriteAtlas";
  static constexpr Text LocalBuiltinRoot = "Assets/Res/Builtin";
  static constexpr Text LocalBuiltinTitle = "Builtin";
  static constexpr Text LocalBuiltinSpriteTitle = "Builtin/UI/";
  // Also the start of the narrower Map titles below, so a check by prefix has to try those first.
  static constexpr Text LocalMapTitle = "Map";
  static constexpr Text LocalMapSprite2DTitle = "Map/Sprite2D/";
  static constexpr Text LocalMapAtlasTitle = "Map/Atlas/";
  static constexpr Text LocalMapSpriteAtlasTitle = "Map/SpriteAtlas";
  static constexpr Text LocalMapPrefabTitle = "Map/Prefabs/";
  static constexpr Text LocalEffectTitle = "Effect";
  static constexpr Text LocalEffectAtlasTitle = "Effect/Atlas/";
  static constexpr Text LocalEffectSpriteAtlasTitle = "Effect/SpriteAtlas";
  static constexpr Text LocalEffectMeshTitle = "Effect/Mesh/";
  // Begins with the default title below, so it has to be tested before it: "Atlas/UI/x.png"
  // matches both.
  static constexpr Text LocalTexSpriteTitle = "Atlas/UI/";
  static constexpr Text LocalTexDefaultTitle = "Atlas/";

  // Bundle names of sprite atlases.
  static constexpr Text LocalUIAtlasBundleTitle = "ui_atlas_";
  static constexpr Text LocalMapAtlasBundleTitle = "map_atlas_";
  // Does not begin with "map_atlas_", so a check for either of the two prefixes never takes a
  // bundle of the other.
  static constexpr Text LocalSuperMapAtlasBundleTitle = "map_supermap_atlas_";
  static constexpr Text LocaEffectAtlasBundleTitle = "effect_atlas_";
  static constexpr Text LocalUIAtlasSingle = "/zsingle";

  // Data, updates and caches.
  static constexpr Text DataSetupFullName = "setup.dat";
  static constexpr Text DataExtractFullName = "extract.dat";
  static constexpr Text DataJsonFullName = "data.json";
  static constexpr Text UpdateAppVerFullName = "appver.xml";
  // Same text as LocalAssetsDirName, but this folder lies in the player's documents and not in the
  // working copy.
  static constexpr Text UpdateDirName = "assets";
  static constexpr Text UpdateWinDirName = "update";
  static constexpr Text UpdateCacheDirName = "caches";
  static constexpr Text UpdateCacheFileExt = ".cache";
  static constexpr Text ResDirLuaName = "lua";
  static constexpr Text ResDirResName = "res";
  static constexpr Text ResDependSpriteAtlasName = "res_depend_spriteatlas.bytes";
  // Shared by the working copy, the installed assets and the updates, so a change moves the data
  // folder in all three.
  static constexpr Text BundleDataDirName = "data";
  static constexpr Text Streamingassets = "Streamingassets";
  // Differs from "data" above only in case, so on a file system that ignores case the two name the
  // same folder.
  static constexpr Text GameDataDirName = "Data";
  static constexpr Text DataEtcDirName = "etc";
  static constexpr Text DataAndroidBin = "bin";
  static constexpr Text GameBootJsonName = "plist.json";
  static constexpr Text AndroidApkKeyPath = "apk!";
  static constexpr Text AndroidApkKeyHead = "jar";
  static constexpr int DATA_PARTID_FULL = 0;
  static constexpr int DATA_PARTID_FIRST = 1;
  static const std::vector<std::string> DataPartDefaultKeyword;

  // Extensions.
  static constexpr Text SpriteAtlasExt = ".spriteatlasv2";
  static constexpr Text PrefabExt = ".prefab";
  static constexpr Text BundleExt = ".jet";
  static constexpr Text PngExt = ".png";
  static constexpr Text MatExt = ".mat";
  static constexpr Text ShaderExt = ".shader";
  static constexpr Text CgincExt = ".cginc";
  static const std::vector<std::string> IgnoreExt;
  static const std::vector<std::string> IgnoreFolder;

  // Script folders, from the editor project's data folder, and patterns.
  static constexpr Text CodePath_Root = "/Code/";
  // Climbs two levels from the data folder like the publish folder does, so "/w/client/Assets"
  // leads to "/w/lua/", outside the editor project.
  static constexpr Text LuaRootPath = "/../../lua/";
  static constexpr Text CodePath_Lua = "/../../lua/src/App/";
  static constexpr Text CodePath_Lua_Bind = "/../../lua/src/LuaBind/";
  static constexpr Text ResPath_Lua = "/../../lua/res/";
  static constexpr Text CodePath_XLua = "/Code/XFrameWork/Lua/";
  static constexpr Text CodePath_XLua_Bind = "/Code/XFrameWork/Lua/LuaBind/";
  // Anchored at both ends, so the whole name must consist of these characters and can't be empty.
  // "hero_01 (2).png" passes, while "ui/hero" fails on the slash.
  static constexpr Text PATTERN_RES_FILETITLE = R"(^[a-zA-Z0-9@._\-\s\(\)]+$)";
  // Matches one character in this range of Chinese ideographs and has no anchors, so a search
  // finds it anywhere in a text. The literal is not raw: the escapes become the characters
  // themselves, and the matching must go by characters and not by bytes.
  static constexpr Text PATTERN_UNICODE = "[\u4E00-\u9FBB]";
  // The titles whose scripts get one bundle each; the values are empty.
  static const Engine::OrderedMap<std::string, std::string> LuaBundleSingle;
};

}  // namespace XFrameWork
