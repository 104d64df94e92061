/*
 * Packs small games, boots them and compares the files on disk, the manifest and the answers of
 * Lua scripts with expected text. The first tests call the naming and replacement functions
 * directly; the rest use the fixture, whose scratch folder holds sources under game/, packed
 * output under Streamingassets/data and downloaded data under Tolvo. Files have to be added before
 * PackGame or Start, since those build the package from what is in the folder at that time.
 * Scripts run through Eval report either by their return values or by calling heard, whose record
 * Heard then reads and empties.
 */
#include "ResourceTest.h"
#include "core/hash/XMd5.h"
#include "engine/assets/AssetSources.h"
#include "engine/base/Unicode.h"
#include "engine/host/Platform.h"
#include "resources/XResourceUtil.h"
#include "resources/files/XDataEncryptHelper.h"
#include "resources/files/XDataJson.h"
#include "resources/scripts/BundleRules.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using testing::ElementsAre;
using testing::HasSubstr;

using Packages = Testing::ResourceTest;

TEST(BundleNames, OfAssetPaths) {
  // The path is lowercased, with slashes, backslashes and spaces turned into underscores. A
  // closing slash and a leading underscore are dropped, but a closing underscore stays: "_temp_"
  // gives "temp_.jet". Paths with an Atlas folder get the extra ".spriteatlasv2", and a name that
  // already ends in ".jet" comes back untouched, capitals included.
  for (const auto& [path, name] : {std::pair("UI/Atlas/Common/", "ui_atlas_common.spriteatlasv2.jet"),
                                   {"Map\\SuperMap/Atlas/A", "map_supermap_atlas_a.spriteatlasv2.jet"},
                                   {"Heroes/Hero Main", "heroes_hero_main.jet"},
                                   {"_temp_", "temp_.jet"},
                                   {"Res/Ui.jet", "Res/Ui.jet"}}) {
    EXPECT_EQ(XResourceUtil::FormatBundleNameByPath(path, "", true), name);
  }
  EXPECT_EQ(XDataFile::BundleName2DataName("ui_main.jet"), "e/e89e16e9aef7f69b1a392a83dd21f6cc");
  // The folder letter is not simply the first digit of the hash: here the hash starts with f and
  // the folder is g.
  EXPECT_EQ(XDataFile::BundleName2DataName("lua_app.jet"), "g/f7c74528ec10556598dc7d0080e35043");
  EXPECT_EQ(XDataFile::GetEncryptOffset("地图集"), 20);
}

TEST(BundleNames, OfScripts) {
  // The two ways of naming bundles differ below the first levels. For "lapp/model/a/b/c.lua" the
  // loader uses the whole folder path, a_b, while the rule table stops at a. For WndLogin.lua the
  // loader gives the file a bundle of its own, and the rule table groups it under "log". A script
  // without an extension is taken as ".lua", and ".bytes" is not added twice.
  const std::array<std::string, 4> cases[] = {
      // Path, bundle, asset, bundle by the rule table.
      {"main.lua", "lua.jet", "main.lua.bytes", "lua.jet"},
      {"/main", "lua.jet", "main.lua.bytes", "lua.jet"},
      {"Net/Proto/login.pb", "lua_net_proto.jet", "login.pb.bytes", "lua_net_proto.jet"},
      {"lapp/ui/wnd/WndLogin.lua", "lua_lapp_ui_wnd_wndlogin.lua.jet", "WndLogin.lua.bytes",
       "lua_lapp_ui_wnd_log.jet"},
      {"auto/conf/wnd.lua", "lua_auto_conf_wnd.lua.jet", "wnd.lua.bytes", "lua_auto_conf_wnd.jet"},
      {"lapp/model/a/b/c.lua", "lua_lapp_model_a_b.jet", "c.lua.bytes", "lua_lapp_model_a.jet"},
      {"system/x/y.bytes", "lua_system_x.jet", "y.bytes", "lua_system.jet"}};
  for (auto [path, bundle, asset, byRule] : cases) {
    EXPECT_EQ(XLuaLoader::GetLuaBundleName(path), bundle);
    EXPECT_EQ(XLuaLoader::GetLuaBundleResName(path), asset);
    EXPECT_EQ(XLuaBundleRule::GetBundleName(path), byRule);
  }
}

TEST(DataFiles, AReplacementCountsMatchesButNotOneAtTheEnd) {
  // The limit is 2. In the first text the third "ab" stays because both replacements are used up.
  // In the second text one replacement is left, yet the last "ab" stays because it ends exactly
  // where the buffer ends.
  for (const auto& [before, after] : {std::pair("ab ab ab.", "XY XY ab."), {"ab ab", "XY ab"}}) {
    Bytes bytes = ToBytes(before);
    XDataEncryptHelper::BlockReplace(bytes, AsBytes("ab"), AsBytes("XY"), 2);
    EXPECT_EQ(AsText(bytes), after);
  }
}

TEST_F(Packages, EachContainerHasItsFormAndIsReadOnEveryPlatform) {
  // The script starts with a UTF-8 byte order mark, which must not reach the Lua parser. Its text
  // also resembles the version text checked in the bundle's header below, and must still come back
  // as 1.1.0 when the script runs.
  AddScript("App/Util.lua", "\xEF\xBB\xBFreturn 'tolvo 1.1.0'");
  AddAsset("Video/Intro/Intro.mp4", "frames");
  PackGame(Pack::Form::Bundles);
  PackGame();
  EXPECT_EQ(scratch.Read(Packaged("video_intro.jet")), scratch.Read("bundles/video_intro.jet"));
  // The packaged file has 22 bytes in front of the plain bundle. The first 19 are not compared,
  // and the last three must be zero.
  EXPECT_EQ(scratch.Read(Packaged("notes.jet")).substr(19),
            std::string(3, '\0') + scratch.Read("bundles/notes.jet"));
  // Decode works in place with a key derived from the bundle's name, so the same name has to be
  // used for the file and for the key.
  Bytes script = ToBytes(scratch.Read(Packaged("lua_app.jet")));
  XDataEncryptHelper::Decode(script, XDataFile::BundleName2EncryptKey("lua_app.jet"));
  EXPECT_EQ(AsText(script).substr(8, 22), "tolvo 1.0.0tolvo 1.0.0");

  PackGame(Pack::Form::AndroidPackage);
  for (Platform platform : {Platform::Desktop, Platform::Android}) {
    SetPlatform(platform);
    XAppVariant::Reset();
    ASSERT_TRUE(Boot());
    EXPECT_EQ(
        Eval("return require 'App.Util', Finder.Sync_FindVideo('Video/Intro', 'Intro').bytes:ToString(), "
             "Finder.Sync_FindTextAsset('Notes', 'One').text, "
             "Util.LoadTextFile(XFrameWork.XAppVariant.AppDataPath .. 'data.json') == Json.jsonStr"),
        "tolvo 1.1.0 frames one true");
    // The managers of this pass have to go before the next Boot, or the second platform would be
    // tested with what the first one had loaded.
    for (const char* name : {XManagerName::Lua, XManagerName::Resource, XManagerName::Atlas})
      XBoot::RemoveManager(name);
    RunFrames();
  }
}

TEST_F(Packages, PackingRepeatsItselfAndListsEveryFileTruly) {
  scratch.Write("game/game.json", R"({"appVer":"2.1","fileBundles":["Notes/T"],"extracts":["notes"]})");
  scratch.Write("elsewhere.txt", "linked");
  // A link file lists candidate paths, and the first one that exists is used. The second is
  // relative to the link's own folder: from game/assets/Notes three steps up lead to the scratch
  // folder, where elsewhere.txt lies.
  AddAsset("Notes/Far.txt.link", "/nowhere\n../../../elsewhere.txt\n");
  AddScript("App/Util.lua", "");
  PackGame();
  const std::string first = scratch.Read("Streamingassets/data/data.json");
  // Start packs the same sources again, so equal text shows that packing has no varying part, such
  // as a time or a changing order.
  Start();
  EXPECT_EQ(XDataJson::jsonStr, first);
  // The extra one is data.json itself, which does not appear in its own list.
  EXPECT_EQ(ListFilesBelow(scratch.Path("Streamingassets/data")).size(), XDataJson::fileCount + 1u);
  for (const auto& file : XDataJson::files) {
    const std::string bytes = scratch.Read("Streamingassets/data/" + file->name);
    EXPECT_EQ(std::pair(file->size, file->data), std::pair(int(bytes.size()), XMd5::md5FromString(bytes)));
  }
  // "Notes/T" in fileBundles works as a prefix: it covers Two.txt but not One.txt, so only the
  // former is found as a file of its own.
  EXPECT_EQ(Eval("return Json.appVer, Json.firstCount, #Json.extracts, Json.IsResExist('Notes/Two.txt'), "
                 "Json.IsResExist('Notes/One.txt'), Finder.Sync_FindTextAsset('Notes', 'Far').text"),
            "2.1 1 2 true false linked");
}

TEST_F(Packages, AFaultNamesItsFileAndLeavesTheEarlierPackage) {
  // These two assets are valid by themselves. They are here so that A_B and the second coin.png
  // below have something to clash with.
  AddAsset("UI/Atlas/A/coin.png", Picture());
  AddAsset("A/B/x.txt", "");
  PackGame();
  const std::string before = scratch.Read("Streamingassets/data/data.json");
  const std::array<std::string, 3> faults[] = {
      {"lua/Bad.lua", "\nend", "lua/Bad.lua: line:2:"},
      {"lua/MAIN.lua", "", "MAIN.lua"},
      {"assets/A_B/y.txt", "", "both give the bundle name a_b.jet"},
      {"assets/Notes/ONE.txt", "", "both give the same asset name"},
      {"assets/Notes/X.prefab", Showing("Gone.png"), "Notes/X.prefab: it refers to 'Gone.png'"},
      {"assets/Notes/X.prefab", Showing("Notes/X.prefab"), "Notes/X.prefab: its references lead back"},
      {"assets/Notes/X.prefab", "{", "Notes/X.prefab: not JSON"},
      {"assets/Notes/X.what", "", "Notes/X.what"},
      {"assets/Notes/X.txt.link", "/nowhere", "Notes/X.txt.link"},
      {"assets/Loose.txt", "", "Loose.txt"},
      {"assets/UI/Atlas/B/coin.png", Picture(), "UI/Atlas/B/coin.png and UI/Atlas/A/coin.png"},
      {"game.json", R"({"resVer":"1-2"})", "game.json: resVer"},
      {"game.json", R"({"appver":"1"})", "game.json: appver"}};
  for (const auto& [path, text, message] : faults) {
    const std::string file = scratch.Write("game/" + path, text);
    EXPECT_THAT([&] { PackGame(); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    // Without this the next round would meet two faults, and the message could be about the wrong
    // one.
    std::filesystem::remove(file);
  }
  EXPECT_EQ(scratch.Read("Streamingassets/data/data.json"), before);
  EXPECT_FALSE(Exists(".packing"));
}

TEST_F(Packages, TheUpdateFolderGoesWhenThePackageIsNewer) {
  scratch.Write("game/game.json", R"({"appVer":"1.2.3","resVer":"45"})");
  Start();
  for (const auto& [setup, stays] : {std::pair("1.2.3-45\n", true),
                                     {"1.10.0-46", true},
                                     {"0.0.0.0-45", true},
                                     {"1.2.2-99", false},
                                     {"1.2.3-44", false},
                                     {"9.9-45", false},
                                     {"1.2.3", false},
                                     {"1.2.x-45", false},
                                     {"1.2.3-99999999999", false},
                                     {"", false}}) {
    // Writing the file also brings back the folder that the round before may have removed.
    scratch.Write("Tolvo/assets/data/setup.dat", setup);
    EXPECT_TRUE(Manager().LoadSetupInfo());
    EXPECT_EQ(Exists("Tolvo/assets/data"), stays) << setup;
  }
}

TEST_F(Packages, ADamagedManifestStopsTheBoot) {
  Start();
  BundleWriter empty;
  // The bundle is well formed and properly encrypted but holds nothing, so it is the missing
  // content that stops the boot.
  scratch.Write(Packaged("res"), AsText(XDataFile::EncryptByOffset("res", empty.Finish())));
  EXPECT_FALSE(Manager().DoInit());
  EXPECT_THAT(TakeErrors(), ElementsAre("lost bundle | res"));
  // The res bundle is still the empty one, yet only the error about data.json is logged: DoInit
  // reads the list first and stops there.
  for (const char* text : {"", R"({"files":[{"name":"a)", R"({"files":3})"}) {
    const std::string path = scratch.Write("Streamingassets/data/data.json", text);
    EXPECT_FALSE(Manager().DoInit());
    EXPECT_THAT(TakeErrors(), ElementsAre("load data json failed | " + path));
  }
}

TEST_F(Packages, ScriptsReadChangeAndSaveTheManifest) {
  Start();
  Lua().Globals().Set("path", scratch.Path("saved.json"));
  // The null entry is dropped on loading, and of two entries with the same name the map holds the
  // later, so the size 7 lands in files[2]. Clear empties the files but keeps resKey, and with no
  // files listed IsFileExist says true for any name. A match of either hash or data is enough for
  // IsFileDataMatch. The final copy has to fail because its target lies below a plain file.
  EXPECT_EQ(Eval(R"(
    Json.LoadFromString('{"resKey":"k","files":[{"name":"g/a"},null,{"name":"g/a","hash":"h","data":"m"}]}')
    Json.fileMap['g/a'].size = 7
    Json.SaveToFile(path)
    Json.Clear()
    heard(Json.resKey, #Json.files, Json.IsFileExist('any'))
    Json.LoadFromString(Util.LoadTextFile(path))
    heard(#Json.files, Json.files[2].size, Json.IsFileExist('any'))
    heard(Json.IsFileDataMatch('g/a', 'h', 'x'), Json.IsFileDataMatch('g/a', nil, 'm'), Json.IsFileDataMatch('g/a'))
    Json.LoadExtractString(Json.jsonStr)
    Json.SetExtractFileInfo('g/a', 'h', 8)
    Manager.DoAddDataExtract('g/b', 'h', 9)
    heard(#Json.GetSubPathFileInfos('g'), Json.IsFileExtractSize('g/a', 7), Json.IsFileExtractSize('g/b', 9))
    return Util.CopyFromAppToLocal(path, path .. '/below'))"),
            "false");
  EXPECT_EQ(Heard(), "k 0 true; 2 7 false; true true false; 3 false true");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Packages, ScriptBundlesAreKeptListedAndReloaded) {
  AddScript("App/UI/Login.lua", "return 1");
  AddScript("App/UI/Shop.lua", "return 2");
  Start();
  EXPECT_EQ(Eval("return unpack(Util.GetAllLuaPathInBundle('lua_app_ui.jet'))"), "app.ui.login app.ui.shop");
  // Login has only been listed so far, not required, so Lua's own cache of modules holds no old
  // result that could hide the change.
  AddScript("App/UI/Login.lua", "return 3");
  PackGame();
  // The callback gets 1 for a reloaded bundle, 0 for one that is not loaded and, further down, -1
  // when the file cannot be read.
  Eval("Util.ReloadBundle('lua_app_ui.jet', heard) Util.ReloadBundle('lua_other.jet', heard)");
  EXPECT_EQ(Heard(), "1 lua_app_ui.jet; 0 lua_other.jet");

  const auto lua = XLuaManager::Instance();
  lua->SetKeepBundle(false);
  EXPECT_EQ(Eval("return require 'App.UI.Login', (require 'App.UI.Shop')"), "3 2");
  EXPECT_EQ(lua->GetLuaBundleCount(), 1);

  std::filesystem::remove(scratch.Path(Packaged("lua.jet")));
  lua->SetKeepBundle(true);
  // The pcall keeps the failed require from ending the script. The module's first folder decides
  // the bundle that is looked for, hence lua_no.jet in the errors.
  Eval("Util.ReloadBundle('lua.jet', heard) pcall(require, 'No.Such')");
  EXPECT_EQ(Heard(), "-1 lua.jet");
  EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({FromScript("bundle reload error lua.jet"),
                                                   FromScript("bundle load error lua_no.jet")}));
}

TEST_F(Packages, RequestedBundlesAreListedInUtf16) {
  Start();
  Eval("Finder.Sync_FindSceneRes('Notes')");
  const std::string bytes = scratch.Read("Tolvo/BundleRequestExceptPartDefault.txt");
  std::u16string units(bytes.size() / 2, 0);
  // The bytes are taken as UTF-16 in the machine's own order. With the wrong order the mark at the
  // start would not read as FEFF and the comparison would fail.
  std::memcpy(units.data(), bytes.data(), bytes.size());
  EXPECT_THAT(ToUtf8(units),
              testing::AllOf(testing::StartsWith("\uFEFFres_depend"), testing::Not(HasSubstr("lua.jet")),
                             testing::EndsWith(
                                 Concat("\nnotes.jet\t", scratch.Read(Packaged("notes.jet")).size(), '\n'))));
}

}  // namespace
