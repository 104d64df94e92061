/*
 * Builds the constants that need code to run at start-up, namely the home folder, the lists and
 * the map, and publishes the class to the scripts. Describe offers the settable members as fields
 * and the others as constants. The start-up order between source files is not fixed, so the
 * initialisers of other files can't count on these values being built.
 */
#include "core/config/XAppConst.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

// Looks up the effective user of the process in the password database. An id without an entry
// gives an empty name, because a std::string can't be made from a null pointer. The name is copied
// at once, as a later lookup may overwrite what getpwuid points to.
static std::string UserName() {
  const passwd* user = getpwuid(geteuid());
  return user ? user->pw_name : "";
}

// A user called dev gives "/Users/dev", and one without an entry gives "/Users/". Nothing here
// tests for macOS, so the text has this form on other systems too.
const std::string XAppConst::LocalUserPathOSX = "/Users/" + UserName();
const std::vector<std::string> XAppConst::DataPartDefaultKeyword = {"shader", "lua"};
// Lower case and with the dot, so a name such as .DS_Store matches only after it has been lowered.
const std::vector<std::string> XAppConst::IgnoreExt = {".meta", ".ds_store", ".cpp", ".manifest"};
const std::vector<std::string> XAppConst::IgnoreFolder = {".svn"};
// "lua_lapp_ui_wnd" is also the start of "lua_lapp_ui_wnd_child", so a search by prefix has to try
// the longer title first, which is how they are listed.
const OrderedMap<std::string, std::string> XAppConst::LuaBundleSingle = {{"lua_lapp_ui_wnd_child", ""},
                                                                         {"lua_lapp_ui_wnd", ""},
                                                                         {"lua_lapp_zsingle", ""},
                                                                         {"lua_auto_conf", ""},
                                                                         {"lua_auto_protobuf", ""}};

void XAppConst::Describe(Class<XAppConst>& c) {
  c.Publish("XFrameWork.XAppConst");
  // These four name the variable itself, so that what a script sets is what the C++ code reads.
  c.Field<&XAppConst::ResMode>("ResMode");
  c.Field<&XAppConst::DebugMode>("DebugMode");
  c.Field<&XAppConst::EnableLog>("EnableLog");
  c.Field<&XAppConst::GameFrameRate>("GameFrameRate");
// Makes the script name from the C++ name: CONSTANT(OS_IOS) becomes c.Constant("OS_IOS", OS_IOS).
// Renaming a member therefore renames it for the scripts as well.
#define CONSTANT(name) c.Constant(#name, name)
  CONSTANT(UseSpriteAtlasType);
  CONSTANT(UseSpriteAtlasV2Type);
  CONSTANT(UseBuildBundleName);
  CONSTANT(LuaBuildBundleRule);
  CONSTANT(ResBuildBundleRule);
  CONSTANT(ScreenDesignWidth);
  CONSTANT(ScreenDesignHeight);
  CONSTANT(AppName);
  CONSTANT(RootName);
  CONSTANT(RootMedia);
  CONSTANT(RootDevice);
  CONSTANT(Layer_UI);
  CONSTANT(OS_UNKNOWN);
  CONSTANT(OS_ALL);
  CONSTANT(OS_WIN);
  CONSTANT(OS_ANDROID);
  CONSTANT(OS_IOS);
  CONSTANT(ARCH_32);
  CONSTANT(ARCH_64);
  CONSTANT(CacheDirName);
  CONSTANT(DotCacheDirName);
  CONSTANT(SymbolDirName);
  CONSTANT(SVN_MASTER);
  CONSTANT(SVN_BRANCH);
  CONSTANT(LocalRootToAssetsDepth);
  CONSTANT(LocalSimulatorToAssetsDepth);
  CONSTANT(LocalIgnorePrefix);
  CONSTANT(LocalFolderEditor);
  CONSTANT(LocalFolderSkeleton);
  CONSTANT(LocalCmdErrKeyword);
  CONSTANT(LocalUserPathOSX);
  CONSTANT(LocalLogDirName);
  CONSTANT(LocalSysPrefix);
  CONSTANT(LocalDevPrefix);
  CONSTANT(LocalAppProjectDirName);
  CONSTANT(LocalBundlesRoot);
  CONSTANT(LocalAssetsDirName);
  CONSTANT(LocalAssetsBinDirName);
  CONSTANT(LocalPartsRootName);
  CONSTANT(LocalAssetsBuildDirName);
  CONSTANT(LocalPartPrefix);
  CONSTANT(LocalSymDirName);
  CONSTANT(LocalAssetDirName);
  CONSTANT(LocalAssetResDirName);
  CONSTANT(LocalAssetResDirPath);
  CONSTANT(LocalResMapDir);
  CONSTANT(LocalPrefabDir);
  CONSTANT(LocalUITitle);
  CONSTANT(LocalSpriteAtlasTitle);
  CONSTANT(LocalUIWndTitle);
  CONSTANT(LocalAtlasTextureDir);
  CONSTANT(LocalUIAtlasTitle);
  CONSTANT(LocalUISpriteAtlasTitle);
  CONSTANT(LocalBuiltinRoot);
  CONSTANT(LocalBuiltinTitle);
  CONSTANT(LocalBuiltinSpriteTitle);
  CONSTANT(LocalMapTitle);
  CONSTANT(LocalMapSprite2DTitle);
  CONSTANT(LocalMapAtlasTitle);
  CONSTANT(LocalMapSpriteAtlasTitle);
  CONSTANT(LocalMapPrefabTitle);
  CONSTANT(LocalEffectTitle);
  CONSTANT(LocalEffectAtlasTitle);
  CONSTANT(LocalEffectSpriteAtlasTitle);
  CONSTANT(LocalEffectMeshTitle);
  CONSTANT(LocalTexSpriteTitle);
  CONSTANT(LocalTexDefaultTitle);
  CONSTANT(LocalUIAtlasBundleTitle);
  CONSTANT(LocalMapAtlasBundleTitle);
  CONSTANT(LocalSuperMapAtlasBundleTitle);
  CONSTANT(LocaEffectAtlasBundleTitle);
  CONSTANT(LocalUIAtlasSingle);
  CONSTANT(DataSetupFullName);
  CONSTANT(DataExtractFullName);
  CONSTANT(DataJsonFullName);
  CONSTANT(UpdateAppVerFullName);
  CONSTANT(UpdateDirName);
  CONSTANT(UpdateWinDirName);
  CONSTANT(UpdateCacheDirName);
  CONSTANT(UpdateCacheFileExt);
  CONSTANT(ResDirLuaName);
  CONSTANT(ResDirResName);
  CONSTANT(ResDependSpriteAtlasName);
  CONSTANT(BundleDataDirName);
  CONSTANT(Streamingassets);
  CONSTANT(GameDataDirName);
  CONSTANT(DataEtcDirName);
  CONSTANT(DataAndroidBin);
  CONSTANT(GameBootJsonName);
  CONSTANT(AndroidApkKeyPath);
  CONSTANT(AndroidApkKeyHead);
  CONSTANT(DATA_PARTID_FULL);
  CONSTANT(DATA_PARTID_FIRST);
  CONSTANT(DataPartDefaultKeyword);
  CONSTANT(SpriteAtlasExt);
  CONSTANT(PrefabExt);
  CONSTANT(BundleExt);
  CONSTANT(PngExt);
  CONSTANT(MatExt);
  CONSTANT(ShaderExt);
  CONSTANT(CgincExt);
  CONSTANT(IgnoreExt);
  CONSTANT(IgnoreFolder);
  CONSTANT(CodePath_Root);
  CONSTANT(LuaRootPath);
  CONSTANT(CodePath_Lua);
  CONSTANT(CodePath_Lua_Bind);
  CONSTANT(ResPath_Lua);
  CONSTANT(CodePath_XLua);
  CONSTANT(CodePath_XLua_Bind);
  CONSTANT(PATTERN_RES_FILETITLE);
  CONSTANT(PATTERN_UNICODE);
  CONSTANT(LuaBundleSingle);
#undef CONSTANT
}
// Stands below the definitions because the objects of one source file are initialised from top to
// bottom, so anything set up here at start-up finds the strings and lists built.
ENGINE_CLASS(XAppConst);

}  // namespace XFrameWork
