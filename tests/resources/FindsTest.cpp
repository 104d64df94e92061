/*
 * Drives the finds and clears of resource bundles from scripts and checks the answers, the counts
 * and the log. A find loads a bundle together with those it depends on, at once or over some
 * frames, and leaves it counted until a clear takes it away. The counts read as three numbers for
 * each bundle: its own uses, bundles that depend on it, and loads under way. What callbacks hear
 * is gathered as one text, so their order is checked too. Several tests clear, reload or destroy
 * things in the middle of a load.
 */
#include "ResourceTest.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/ScopeExit.h"
#include "engine/host/Platform.h"
#include "engine/script/Class.h"
#include "resources/XResourceFinder.h"
#include "resources/XResourceUtil.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Holder : Component {
  static void Describe(Class<Holder, Component>& c) { c.Field<&Holder::held>("held"); }
  Handle<Object> held;
};
ENGINE_CLASS(Holder);

using Finds = Testing::ResourceTest;

TEST_F(Finds, AFindHoldsItsBundleAndThatItsDependencies) {
  Start();
  Eval(
      "knight = Finder.Sync_FindPrefab('Units', 'Knight', 'ui') Finder.Sync_FindPrefab('Units/', 'Nobody', "
      "'scene')");
  // The find of Nobody fails but counts all the same, so units stands at 2. Its tag has no effect:
  // the bundle stays in the group of the first find, ui.
  EXPECT_EQ(Counts(), "units 2/0/0, textures 0/1/0, weapons 0/1/0");
  EXPECT_EQ(Eval("return Manager.DoFormatBundlesStatus()"), "total bundle loaded = 3 | ui = 1 | none = 2");
  // Units and Weapons share dependencies, and each bundle is counted once: units, weapons and
  // textures.
  EXPECT_EQ(Eval("return Util.GetBundleAllDependCount({'Units', 'Weapons'})"), "3");

  // Units still depends on weapons, so this answers true, logs an error and leaves weapons in
  // place.
  EXPECT_EQ(Eval("return Manager.DoClearBundle(Mode.FreeClear, 'weapons.jet', true)"), "true");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("1 0 0。触发时机：weapons.jet | [DelBundle]")));
  // Takes one of the two counts away. The next clear takes the last, and the dependencies go with
  // the bundle.
  Eval("Manager.DoClearBundle(Mode.Error, 'units.jet', true)");
  EXPECT_EQ(Counts(), "units 1/0/0, textures 0/1/0, weapons 0/1/0");
  Eval("Manager.DoClearBundle(Mode.FreeClear, 'units.jet', true)");
  EXPECT_EQ(Counts(), "");
  EXPECT_EQ(Eval("return Engine.IsValid(knight), Manager.DoClearBundle(Mode.FreeClear, 'units.jet', true)"),
            "false false");
}

TEST_F(Finds, ABundleThatIsNotThereGivesNothingButStaysCounted) {
  Start();
  // UndefObject says that the bundle is there though no asset was named; nil says that it is not.
  EXPECT_EQ(Eval("return Finder.Sync_FindSceneRes('Notes') == Manager.UndefObject, "
                 "Finder.Sync_FindSceneRes('Lost')"),
            "true nil");
  EXPECT_EQ(Counts(), "notes 1/0/0, lost 1/0/0");
  EXPECT_EQ(Eval("return Finder.CheckAssetExist('Notes'), Finder.CheckAssetExist('Lost')"), "true false");
  EXPECT_NE(ErrorOf("Finder.Sync_FindTextAsset('', 'One')"), "");
}

TEST_F(Finds, ASynchronousFindOfWhatIsNotThereSaysOnceWhatItLookedForAndWhere) {
  Start();
  EXPECT_EQ(Eval("local answers = {} for round = 1, 2 do "
                 "answers[#answers + 1] = tostring(Finder.Sync_FindPrefab('Units', 'Nobody')) "
                 "answers[#answers + 1] = tostring(Finder.Sync_FindTexture('Lost/Maps', 'North.png')) end "
                 "return table.concat(answers, ' '), Finder.Sync_FindTextAsset('Notes', 'One') ~= nil"),
            "nil nil nil nil true");
  std::vector<std::string> lines = TakeLines(LogType::Warning);
  // Other warnings may be logged as well, so the finds' own lines are picked by how they begin.
  // Two rounds give one line for each missing asset, and the find that succeeds gives none.
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Sync_"); });
  EXPECT_THAT(lines,
              ElementsAre("Sync_FindPrefab found nothing: no Engine.SceneObject \"Nobody\" in the bundle "
                          "units.jet, which the path \"Units\" names",
                          "Sync_FindTexture found nothing: no Engine.Texture \"North.png\" in the bundle "
                          "lost_maps.jet, which the path \"Lost/Maps\" names"));
}

TEST_F(Finds, RequestsJoinOneLoadAndEachIsAnsweredByItsOwnType) {
  Start();
  // Six requests share one load. Callbacks come in two forms: one hears a result, the asset, the
  // path and the bundle, the other the asset and its name. With the tag right after the callback,
  // even a nil one, a prefab find takes the short form. The error in the second request's first
  // callback does not keep the others from being answered.
  Eval(R"(Finder.Async_FindScenePreload('Notes', '', heard)
          Finder.Async_FindTextAsset('Notes', 'One', function() error('careless') end, nil, nil, 0, heard)
          Finder.Async_FindPrefab('Notes', 'Board', heard, nil, 'ui', 0)
          Finder.Async_FindPrefab('Notes', 'Board', heard, 'ui', 0)
          Finder.Async_FindPrefab('Notes', 'Board', heard, nil, 0)
          Finder.Async_FindTextAsset('Notes', 'Three', heard))");
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Counts(), "notes 1/0/1");
  RunFrames(2);
  EXPECT_EQ(Heard(),
            "1 nil Notes notes.jet; One One; 1 Board Notes notes.jet; Board Board; Board Board; "
            "-1 nil Notes notes.jet");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("careless")));
  EXPECT_EQ(Counts(), "notes 1/0/0");

  // The bundle is loaded by now, so the answer comes within the call, without a frame.
  Eval("Finder.Async_FindTextAsset('Notes', 'Two', heard)");
  EXPECT_EQ(Heard(), "1 Two Notes notes.jet");
}

TEST_F(Finds, ASynchronousFindFinishesAnOpenInFlight) {
  Start();
  Eval("Finder.Async_FindPrefab('Units', 'Knight', function(_, asset) late = asset end)");
  // The bundle is still being opened for the request above. Both finds must end with the same
  // object, not with two loaded copies.
  Eval("early = Finder.Sync_FindPrefab('Units', 'Knight')");
  RunFrames(3);
  EXPECT_EQ(Eval("return early.name, early == late"), "Knight true");
}

TEST_F(Finds, ADamagedDependencyFailsTheLoadAndIsNamed) {
  Start();
  // Cut to 90 bytes, the bundle cannot be opened. The request hears of units, which it asked for;
  // the log names weapons, which is the cause.
  scratch.Write(Packaged("weapons.jet"), scratch.Read(Packaged("weapons.jet")).substr(0, 90));
  Eval("Finder.Async_FindPrefab('Units', 'Knight', heard)");
  RunFrames(3);
  EXPECT_EQ(Heard(), "-1 nil Units units.jet");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("weapons.jet")));
  EXPECT_THAT(TakeLines(LogType::Log), Contains("依赖的weapons.jet, 状态: False"));
}

TEST_F(Finds, AnOldLoadLeavesTheRequestsOfANewerOneAlone) {
  Start();
  // The clear drops the first request while its load is under way. When that load ends it must not
  // answer the second request, which waits for a newer load of the same bundle. One is not heard
  // at all.
  Eval(R"(Finder.Async_FindTextAsset('Notes', 'One', heard)
          Util.ClearAllBundle(true)
          Finder.Async_FindTextAsset('Notes', 'Two', heard)
          Manager.DoClearResourcesUnused(heard))");
  RunFrames(6);
  EXPECT_EQ(Heard(), "1 Two Notes notes.jet; true");
  EXPECT_EQ(Counts(), "notes 1/0/0");
}

TEST_F(Finds, ACallbackMayClearEverythingOrRemoveTheManager) {
  Start();
  // The callback clears everything while the second request still waits, and that one hears a
  // failure. The text is kept, since the clear was told false.
  Eval(
      R"(Finder.Async_FindTextAsset('Notes', 'One', function(_, asset) kept = asset Util.ClearAllBundle(false) end)
          Finder.Async_FindTextAsset('Notes', 'Two', heard))");
  RunFrames(3);
  EXPECT_EQ(Heard(), "-1 nil Notes notes.jet");
  EXPECT_EQ(Eval("return kept.text"), "one");
  EXPECT_EQ(Counts(), "");

  int answers = 0;
  const auto removeManager = [&](const Handle<Object>&, const std::string&) {
    ++answers;
    DestroyNow(XResourceManager::Instance());
  };
  // The first answer destroys the manager, yet the second request still gets its own.
  for (int i = 0; i < 2; ++i) XResourceFinder::Async_FindPrefab("Units", "Knight", removeManager, "", 0);
  RunFrames(3);
  EXPECT_EQ(answers, 2);
  // Without a manager each call still answers its callback, with false or -1, so a script is not
  // left waiting.
  EXPECT_EQ(
      Eval("Manager.DoClearGC(false, heard) Util.ClearAllBundle(true, heard) Util.ReloadBundle('x', heard) "
           "return Finder.Sync_FindTextAsset('Notes', 'One')"),
      "nil");
  EXPECT_EQ(Heard(), "false; -1; -1 x");
}

TEST_F(Finds, ADependencyThatWentDuringALoadIsCountedAgain) {
  Start();
  // The bundle is cleared and asked for again while its load is running. In the end its dependency
  // on textures must be counted once, neither lost nor doubled.
  Eval(R"(Finder.Async_FindPrefab('Weapons', 'Sword')
          Manager.DoClearBundle(Mode.FreeClear, 'weapons.jet', true)
          Finder.Sync_FindPrefab('Weapons', 'Sword'))");
  RunFrames(3);
  EXPECT_EQ(Counts(), "weapons 1/0/0, textures 0/1/0");
}

TEST_F(Finds, AReloadTakesTheUpdatedFileAndReportsTheOutcome) {
  Start();
  // Read before packing again, which overwrites the file. In the end the package holds the old
  // text and the update folder the new one.
  const std::string original = scratch.Read(Packaged("notes.jet"));
  AddAsset("Notes/One.txt", "updated");
  PackGame();
  scratch.Write(Updated("notes.jet"), scratch.Read(Packaged("notes.jet")));
  scratch.Write(Packaged("notes.jet"), original);

  // An empty name fails with -1, and a bundle that is not loaded has nothing to reload and gives
  // 0.
  Eval("for _, name in ipairs{'', 'res', 'notes.jet'} do Util.ReloadBundle(name, heard) end");
  EXPECT_EQ(Heard(), "-1 ; 1 res; 0 notes.jet");
  EXPECT_EQ(Eval("return Finder.Sync_FindTextAsset('Notes', 'One', 'ui').text"), "updated");
  // Without the updated file the reload falls back to the packaged one.
  std::filesystem::remove(scratch.Path(Updated("notes.jet")));
  Eval("Util.ReloadBundle('notes.jet', heard)");
  RunFrames(2);
  EXPECT_EQ(Heard(), "1 notes.jet");
  EXPECT_EQ(Eval("return Finder.Sync_FindTextAsset('Notes', 'One').text"), "one");

  scratch.Write(Updated("notes.jet"), "rubbish");
  Eval("Util.ReloadBundle('notes.jet', heard)");
  RunFrames(2);
  EXPECT_EQ(Heard(), "-1 notes.jet");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Finds, AGroupClearReachesBundlesBehindAnUnloadedDependency) {
  Start();
  // Textures is found before weapons, which depends on it, so the group holds both a bundle and
  // its dependency. Kept has the same tag but was named for preloading, and it stays.
  Eval(R"(Manager.DoAddPreloadBundleName('kept.jet')
          for _, path in ipairs{'Textures', 'Weapons', 'Notes', 'Kept'} do Finder.Sync_FindSceneRes(path, '', 'ui') end
          Manager.DoClearBundlesGroup(Mode.FreeClear, 'ui', true))");
  EXPECT_EQ(Counts(), "kept 1/0/0");
  EXPECT_EQ(Eval("return unpack(Manager.DoGetResTagList())"), "ui persistent");

  // One call does not clear everything: with kept there are 401 bundles, and 65 are left. The
  // missing files do not matter, since a failed find is counted too.
  Eval(
      "for i = 1, 400 do Finder.Sync_FindSceneRes('n' .. i, '', 'many') end "
      "Manager.DoClearBundlesGroup(Mode.ForceClear, nil, true)");
  EXPECT_EQ(Manager().GetAllResBundleCount(), 65);
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("many | group cleartimes=335")));
}

TEST_F(Finds, CopiesAndCollectionsArePaced) {
  Start();
  Eval(R"(local board = Finder.Sync_FindPrefab('Notes', 'Board')
          Finder.NewGameObjectAsync(board, function() error('careless') end)
          Finder.NewGameObjectAsync(board, heard)
          Finder.NewGameObjectAsync(nil, function(...) heard('none', ...) end)
          Manager.DoClearGC(true, heard)
          Manager.DoClearGC(false, heard))");
  // With nothing to copy, the callback is called at once.
  EXPECT_EQ(Heard(), "none");
  RunFrames();
  // This frame also makes the first copy, whose callback raises the error. The second copy follows
  // a frame later, so one is made per frame. The two collections give a single answer.
  EXPECT_EQ(Heard(), "true");
  RunFrames();
  EXPECT_EQ(Heard(), "Board");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Finds, ShaderBundlesAreHandedOnOncePerOpen) {
  AddAsset("ShaderNotes/Read.txt", "");
  Start();
  std::vector<std::string> paths;
  // The hook is put back when the test ends, so later tests do not call into this one's variables.
  const ScopedValue<decltype(XResourceExtensions::initShaderLib)> hook(
      XResourceExtensions::initShaderLib,
      [&](AssetBundle& bundle) { paths.push_back(bundle.AssetPaths()[0]); });
  Eval("for _, path in ipairs{'Notes', 'ShaderNotes', 'ShaderNotes'} do Finder.Async_FindSceneRes(path) end");
  RunFrames(2);
  Eval("Finder.Sync_FindSceneRes('ShaderNotes')");
  // Notes is not handed on, and the later finds use the bundle that is already open.
  EXPECT_THAT(paths, ElementsAre("assets/shadernotes/read.txt"));
}

TEST_F(Finds, TheBridgesAskTheScriptsAndHearTheirAnswer) {
  Start();
  std::string answers;
  const auto note = [&](const Handle<Object>& asset, const std::string& path) {
    answers += asset->Name() + path;
  };
  // The scripts have no App yet, so this request gets no answer: One is missing from the answers
  // below.
  XResourceFinder::Lua_Async_LoadTextAsset("Notes", "One", note);
  Eval(R"(App = {ResUtil = {
    Async_LoadUISprite = heard,
    Async_LoadTextAsset = function(path, name, done) Finder.Async_FindTextAsset(path, name, done) end,
    Async_LoadAnyPrefab = function(path, name, done, tag) done(Finder.Sync_FindPrefab(path, name), tag, '') end}})");
  XResourceFinder::Lua_Async_LoadUISprite("coin", nullptr);
  XResourceFinder::Lua_Async_LoadAnyPrefab("Units", "Knight", note);
  XResourceFinder::Lua_Async_LoadTextAsset("Notes", "Two", note);
  RunFrames(3);
  EXPECT_EQ(Heard(), "coin nil nil Quvi_UI");
  // Each answer is the asset's name and then the string passed with it: for the prefab its name
  // again, for the text its path. The prefab comes first because the script finds it at once.
  EXPECT_EQ(answers, "KnightKnightTwoNotes");
}

TEST_F(Finds, TheDevelopmentModesReadPlainBundlesOrNone) {
  // The root is put straight in front of the file name, as the message below shows, and so has to
  // end in a slash.
  XAppVariant::SetLocalBundlesRoot(PackGame(Pack::Form::Bundles).path + '/');
  XAppVariant::SetResMode(XResMode::Res);
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Eval("return Finder.Sync_FindTextAsset('Notes', 'One').text, Finder.Sync_FindSceneRes('Lost')"),
            "one nil");
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("bundle lost in bundlesRoot | " +
                                                   XAppVariant::LocalBundlesRoot() + "lost.jet")));

  XAppVariant::SetResMode(XResMode::Editor);
  // In this mode no bundle is read: the direct find gives nil, and the other reports success
  // without an asset one frame later.
  EXPECT_EQ(Eval("Finder.Async_FindTextAsset('Notes', 'One', heard) return "
                 "Finder.Sync_FindTextAsset('Notes', 'One')"),
            "nil");
  RunFrames();
  EXPECT_EQ(Heard(), "1 nil Notes notes.jet");
}

}  // namespace
