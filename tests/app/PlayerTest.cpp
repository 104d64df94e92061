/*
 * Runs the command line programs on games written into a scratch folder and judges them by exit
 * code, printed text, captured picture and log. Each test first writes or packs its game, then
 * calls Run, and reads the output of that run before the next one. The tests of the sample game
 * append Lua cases to its script, so most of their checks happen inside the game: a failed one
 * shows up here only as a nonzero exit code, with the output as its message. The last tests feed
 * the reference generator chosen sources and look for exact lines.
 */
#include "app/Programs.h"
#include "engine/base/Files.h"
#include "engine/gfx/Image.h"

namespace {

using namespace Engine;
using namespace testing;

using Testing::Programs;

// Packs into the scratch folder itself, where the player looks for Streamingassets when it is
// given no path. A hundred frames at a step of 0.02 make two seconds of game time.
TEST_F(Programs, TheSampleGamePacksAndPlaysWithoutAComplaint) {
  MakeSample();
  ASSERT_EQ(Run("tolvo-pack", "game ."), 0) << output;
  ASSERT_EQ(Run("tolvo-player",
                "-headless 1 -frames 100 -step 0.02 -resolution 270,480 -lng French -capture last.png"),
            0)
      << output;
  // The greeting proves that the language option reached the scripts, and the farewell that the
  // game ran through its shutdown and did not just stop.
  EXPECT_THAT(output, AllOf(HasSubstr("Bienvenue"), HasSubstr("Frontier has shut down")));
  // The brackets tie the match to the level that starts a log line, so these words may still
  // appear inside a message.
  EXPECT_THAT(output, Not(ContainsRegex(R"(\[(Error|Exception|Assert)\])")));
  // The capture is as wide as the resolution asked for, so the option also holds without a window.
  EXPECT_EQ(Image::Decode(AsBytes(scratch.Read("last.png"))).Width(), 270);

  // Stands on the first entry of the folder. That is enough, as the player has run only once here.
  const std::filesystem::directory_iterator logs(scratch.Path("Tolvo/TestLogs"));
  EXPECT_THAT(scratch.Read(logs->path().string()), HasSubstr("[Log] Bienvenue"));
}

// Three logins are awaited: at the start, after the client is dropped, and after the reboot.
// Between the first two the case waits for the profile to go away; without that, the second wait
// would be met at once by the old profile.
TEST_F(Programs, TheSampleGameLogsInAlsoAfterALostConnectionAndAReboot) {
  // The expected id is 2^56 + 1, which a double would round to 2^56. It is compared in its text
  // form with the leading #, so a lost last digit is noticed. The helper is shared by both cases
  // and is defined again when the script runs anew after the reboot.
  MakeSample(R"(
    local Login = require "Features.Login"
    local function waitForLogin()
      Test.WaitUntil(function() return Login.profile end)
      Test.Equal(Login.profile.id, "#72057594037927937")
    end
    Test.Case("lost connection", function()
      waitForLogin()
      Login.server:DropClient()
      Test.WaitUntil(function() return not Login.profile end)
      waitForLogin()
      Test.Reboot()
    end)
    Test.Case("reboot", waitForLogin))");
  EXPECT_EQ(Run("tolvo-scripttest", "game -resolution 90,160"), 0) << output;
}

// The cases build on each other: the first closes the window with Escape, and the second opens it
// again with the same switch, so they must keep their order. The first covers the backdrop, the
// scrolling list and the limit of six batches, the second the dragged gem and the close button.
TEST_F(Programs, TheSampleGamesWindowOpensOverTheBlurredMapScrollsTakesAGemAndCloses) {
  // The pixel at (3, 240) lies at the left edge, halfway up the 480 rows. It is read before the
  // window opens and again behind it, where each channel must be the old value times the
  // backdrop's colour: 0.8 under a tint of 0.9 should give 0.72, give or take 0.03. The gem moves
  // in ten steps of a tenth of the way, so the last one lands on the middle of the carousel, which
  // is half the sum of two opposite corners. DragRoot holds one child during the drag and none
  // after it.
  MakeSample(R"(
    local Realm = require "Features.Realm"
    local Screen = require "Features.Screen"
    local World = require "Features.World"
    local function at(transform) return Screen:ToPixels(transform.position) end
    Test.Case("window", function()
      Test.WaitUntil(function() return Realm.window and Screen.taps and World.isLoaded end)
      Test.WaitFrames(2)
      local edge = Test.Pixel(3, 240)
      Test.Tap(at(Realm.switch.transform))
      Test.Equal(Screen.taps.effectPool.objectOutCount, 1)
      -- Its sparkle goes back after 0.6 s.
      Test.WaitFrames(35)
      Test.Equal(Screen.taps.effectPool.objectOutCount, 0)
      -- The map fills the screen behind the window, blurred and a little darker.
      local backdrop = Realm.backdrop:GetComponent(Engine.RawImage)
      Test.Equal(backdrop.texture.width, 270)
      local shaded = Test.Pixel(3, 240)
      Test.Near(shaded.r, edge.r * backdrop.color.r, 0.03)
      Test.Near(shaded.b, edge.b * backdrop.color.b, 0.03)

      local ranking = Realm.window:Find("Ranking")
      Test.Drag(at(ranking), at(ranking) + {x = 0, y = 200, z = 0}, 10)
      assert(ranking:GetComponent(XFrameWork.XUIScrollRect).dataPosHead > 0)
      assert(Realm.root:GetComponent(Engine.Canvas).batchCount <= 6)
      Test.Press(Engine.Key.Escape)
      Test.Equal(Realm.window.sceneObject.activeSelf, false)
      Test.Equal(Realm.backdrop.sceneObject.activeSelf, false)
    end)
    Test.Case("gem and close button", function()
      Test.Tap(at(Realm.switch.transform))
      Test.WaitFrames(15)
      -- The carousel starts with Dunmarsh in the middle.
      local corners = Realm.window:Find("Houses"):GetWorldCorners()
      local gem, middle = at(Realm.window:Find("Gem")), Screen:ToPixels((corners[1] + corners[3]) / 2)
      Test.TouchDown(0, gem)
      for step = 1, 10 do
        Test.WaitFrames(1)
        Test.TouchMove(0, gem + (middle - gem) * (step / 10))
      end
      Test.WaitFrames(1)
      Test.Equal(Realm.window:Find("DragRoot").childCount, 1)
      Test.TouchUp(0)
      Test.WaitFrames(2)
      Test.Equal(Realm.window:Find("DragRoot").childCount, 0)
      Test.Equal(Realm.chat.placeholder.text, "You pledged a gem to House Dunmarsh")

      Test.Tap(at(Realm.window:Find("Close")))
      Test.WaitFrames(2)
      Test.Equal(Realm.switch.isOn, false)
      Test.Equal(Realm.window.sceneObject.activeSelf, false)
    end))");
  EXPECT_EQ(Run("tolvo-scripttest", "game -resolution 270,480"), 0) << output;
}

// Keeps three things in step: the example's script, its copy in the readme and what the program
// does.
TEST_F(Programs, TheFirstGameIsTheReadmesAndCountsTaps) {
  const auto textOf = [](const char* file) {
    return std::string(AsText(ReadFile(Testing::SourcePath(file).string())));
  };
  const std::string game = textOf("examples/first/lua/main.lua");
  // The readme must hold the script character for character, so a change to either one has to be
  // made in both.
  EXPECT_THAT(textOf("README.md"), HasSubstr(game));
  // The case is appended to the same script and not put in a file of its own, so it can use label
  // even where that is a local of the example.
  scratch.Write("game/lua/main.lua", game + R"(
    Test.Case("tap", function()
      Test.WaitFrames(2)
      Test.Tap{x = 100, y = 100}
      Test.Equal(label.text, "Gold: 1")
    end))");
  EXPECT_EQ(Run("tolvo-scripttest", "game -resolution 270,480"), 0) << output;
}

// Covers two promises to whoever writes script tests: which clocks follow the fixed step, and at
// which point of a frame a waiting case goes on.
TEST_F(Programs, AScriptTestHasTheSystemsClockUnderAStepAndResumesBeforeTheLateUpdates) {
  // With a step of 60 seconds, three frames move the engine's time by exactly 180, while the
  // system's clock must move by less than 180000 milliseconds, which it does unless the frames
  // really take three minutes. In the second case, a resume in frame n finds n updates but only n
  // - 1 late updates, so cases run between the two.
  scratch.Write("game/lua/main.lua", R"(
    local updates, lateUpdates = 0, 0
    function UpdateBeat() updates = updates + 1 end
    function LateUpdateBeat() lateUpdates = lateUpdates + 1 end
    Test.Case("clocks", function()
      local real, wall = Engine.Time.realtime, XFrameWork.XTime.GetMilliTimestamp()
      Test.WaitFrames(3)
      Test.Equal(Engine.Time.realtime - real, 180)
      assert(XFrameWork.XTime.GetMilliTimestamp() - wall < 180000, "the system's clock followed the steps")
    end)
    Test.Case("where a case resumes", function()
      Test.WaitFrames(1)
      Test.Equal(lateUpdates, updates - 1)
    end))");
  EXPECT_EQ(Run("tolvo-scripttest", "game -step 60"), 0) << output;
}

// Each check leaves the view where the next one starts, so the order counts: taps on the first
// view, then the drag, the wheel, the pinch and at last a jump to the sea.
TEST_F(Programs, TheSampleGamesMapAnswersTapsPansAndZooms) {
  // At four pixels to a unit, the second tap is 24 pixels or 6 units below the first, off the
  // castle's blocked ground. The drag covers 120 pixels, so the view should move by about 30
  // units; the margin of 7 leaves room for what the gesture loses or adds. The pinch starts with
  // the fingers 40 pixels apart around y = 130 and ends at 40 + 6 * 20 = 160, four times as far,
  // which must bring the zoom from 80 to under 50.
  MakeSample(R"(
    local World = require "Features.World"
    local function survey(x, y)
      Test.Tap {x = x, y = y, z = 0}
      Test.WaitFrames(2)
      return World.caption.text
    end
    Test.Case("map", function()
      Test.WaitUntil(function() return World.isLoaded end)
      Test.WaitFrames(10)
      -- A unit is four pixels, and the view starts on a castle.
      local view = World.view
      assert(survey(60, 120):match("^Coldwater .*blocked"), World.caption.text)
      assert(survey(60, 96):match("^Coldwater .*walkable"), World.caption.text)

      local z = view.z
      Test.Drag({x = 30, y = 200, z = 0}, {x = 30, y = 80, z = 0}, 10)
      assert(math.abs(view.z - z - 30) < 7, view.z - z)
      Test.Scroll {x = 0, y = -20}
      Test.WaitFrames(2)
      Test.Equal(view.zoom, 80)
      for finger = 0, 1 do Test.TouchDown(finger, {x = 60, y = 110 + finger * 40}) end
      for step = 1, 6 do
        Test.WaitFrames(1)
        for finger = 0, 1 do Test.TouchMove(finger, {x = 60, y = 130 + (finger - 0.5) * (40 + step * 20)}) end
      end
      for finger = 0, 1 do Test.TouchUp(finger) end
      Test.WaitFrames(3)
      assert(view.zoom < 50, view.zoom)

      view:Show(1, 80, 10)
      assert(survey(60, 120):match("^The open sea .*blocked"), World.caption.text)
    end))");
  EXPECT_EQ(Run("tolvo-scripttest", "game -resolution 120,240"), 0) << output;
}

// Follows the army for a while and compares what is drawn over it with the state that the scripts
// keep.
TEST_F(Programs, TheSampleGamesArmyMarchesUnderItsBarAndIsHarried) {
  // Waits for a state and for the first text, not for a fixed time, since the test does not know
  // when they come; the 100 frames after that give the army time to cover more than one unit. The
  // slider must equal the script's hp almost exactly. The bar belongs 46 pixels above the army's
  // place on the screen, which is worked out afresh on each call, so the second check after the
  // pan fails if the bar keeps its old place. The single frame before it lets the bar catch up.
  MakeSample(R"(
    local Army, World = require "Features.Army", require "Features.World"
    local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end
    Test.Case("army", function()
      Test.WaitUntil(function() return Army.state == "marching" end)
      local army = Army.army.transform
      local start = army.position
      Test.WaitUntil(function() return next(Army.texts) ~= nil end)
      Test.WaitFrames(100)
      assert(distance(army.position, start) > 1, "the army did not march")
      assert(Army.hp < 1, "the army was never hit")
      local rate = Army.bar.transform:Find("Blood1/HP/UpRed"):GetComponent(Engine.Slider).value
      Test.Near(rate, Army.hp, 1e-6)

      -- The bar stands over the army, also after a pan.
      local function barAboveArmy()
        local screen = World.view.camera:WorldToScreenPoint(army.position)
        local bar = Army.bar.transform.position
        Test.Near(bar.x, screen.x, 1)
        Test.Near(bar.y, screen.y + 46, 1)
      end
      barAboveArmy()
      World.view:Drag {x = 30, y = 10}
      Test.WaitFrames(1)
      barAboveArmy()
    end))");
  EXPECT_EQ(Run("tolvo-scripttest", "game -resolution 270,480"), 0) << output;
}

// Judges fog and night by pixels of the rendered frame as well as by the scripts' state, so both
// the bookkeeping and the drawing have to be right.
TEST_F(Programs, TheSampleGamesFogLiftsAroundTheTownsThatTheViewReachesAndItsNightHasLights) {
  // A pixel counts as fog when it is bright and nearly grey. The other town is the nearest to home
  // by the sum of both distances; the search starts from the next index, wrapped round, so home 5
  // of 5 starts with 1 and never with itself. The view stands a quarter of the way over: with
  // towns 40 apart it is 10 from home and 30 from the other, so just home is found. For the night,
  // (60, 120) is the middle of the screen, where the town is, and (60, 60) is the unlit ground
  // below it.
  MakeSample(R"(
    local Screen, World = require "Features.Screen", require "Features.World"
    local View = require "World.View"
    local function isFog(pixel)
      return math.abs(pixel.r - pixel.b) < 0.08 and math.abs(pixel.g - pixel.b) < 0.08 and pixel.b > 0.5
    end
    -- Just below the town, where neither its castle nor the army stands.
    local function pixelAt(town)
      local at = World.view.camera:WorldToScreenPoint(View.ToScene(town.x, town.y - 6))
      return Test.Pixel(math.floor(at.x), math.floor(at.y))
    end
    local function show(town, zoom)
      World.view:Show(town.x, town.y, zoom)
      Test.WaitFrames(5)
    end
    Test.Case("fog", function()
      Test.WaitUntil(function() return World.isLoaded end)
      local sky, towns, home = World.sky, World.towns, World.home
      local function distance(index) return math.abs(towns[index].x - towns[home].x) + math.abs(towns[index].y - towns[home].y) end
      local other = home % #towns + 1
      for index = 1, #towns do
        if index ~= home and distance(index) < distance(other) then other = index end
      end
      -- Both towns are on the screen, but the other one is out of sight.
      local x, z = towns[home].x, towns[home].y
      show({x = x + (towns[other].x - x) / 4, y = z + (towns[other].y - z) / 4}, 80)
      for index = 1, #towns do Test.Equal(sky:IsFound(index), index == home) end
      assert(not isFog(pixelAt(towns[home])), tostring(pixelAt(towns[home])))
      assert(isFog(pixelAt(towns[other])), tostring(pixelAt(towns[other])))

      show(towns[other], 80)
      Test.Equal(sky:IsFound(other), true)
      Test.WaitFrames(60)
      assert(not isFog(pixelAt(towns[other])), tostring(pixelAt(towns[other])))
    end)
    Test.Case("night", function()
      local home, mask = World.towns[World.home], "XRenderScreenLightMaskFeature"
      local star = World.hud.transform:Find("Night")
      Test.Tap(Screen:ToPixels(star.position))
      Test.Equal(World.sky.isNight, true)
      -- Four pixels to a unit: the ground below the town is 21 units from it in the scene, open but unlit.
      show(home, 30)
      local town, field = Test.Pixel(60, 120), Test.Pixel(60, 60)
      World.sky:SetNight(true, 0)
      Test.WaitFrames(2)
      Test.Near(Test.Pixel(60, 120).g, town.g, 0.02)
      assert(Test.Pixel(60, 60).g < field.g * 0.5, tostring(Test.Pixel(60, 60)))
      assert(XFrameWork.XRenderManager.Instance:ScreenLightMask_HasLight(mask, "town" .. World.home))

      World.sky:SetNight(false, 0)
      Test.WaitFrames(3)
      Test.Near(Test.Pixel(60, 60).g, field.g, 0.02)
      Test.Equal(World.sky.night.sceneObject.activeSelf, false)
    end))");
  EXPECT_EQ(Run("tolvo-scripttest", "game -resolution 120,240"), 0) << output;
}

// Nothing is packed here, so the first cases fail for want of a game and the others for an option
// that cannot be used.
TEST_F(Programs, ThePlayerFailsWithoutAGameAndNamesABadOption) {
  // Holds strings and not plain pointers, because one complaint is put together with the scratch
  // folder's path. The first two entries run the same command and look for different parts of its
  // message.
  const std::pair<std::string, std::string> cases[] = {
      {"-headless 1", "BootUpGame Failed.\n"},
      {"-headless 1",
       "looked for " + scratch.Path("Streamingassets/data/data.json") + ". `tolvo-pack SOURCE OUT`"},
      {"-headless 1 -respath none/", "looked for the bundle none/res. `tolvo-pack --bundles SOURCE OUT`"},
      {"-frames 0", "-frames"},
      {"-step fast", "\"fast\""},
      {"-platform amiga", "\"amiga\""},
      {"-headless", "-headless"},
      {"-resolution 1080", "such as 1080,1920, got \"1080\""},
  };
  for (const auto& [arguments, complaint] : cases) {
    // The exit code is checked along with the text, as a script that calls the player sees only
    // the code.
    EXPECT_EQ(Run("tolvo-player", arguments), 1) << arguments;
    EXPECT_THAT(output, HasSubstr(complaint));
  }
}

// A script test must not pass by accident. Besides a failed check, it counts as a failure when an
// error is logged that the script did not take, when the game quits early, and when there is no
// case at all.
TEST_F(Programs, AScriptTestFailsForEveryKindOfProblem) {
  // The first case waits two frames before it fails, so the error comes from a resumed case and
  // must still name the script's line; each script is a single line, hence main.lua:1. In the quit
  // case the wait after QuitGame keeps the case unfinished while the game goes down.
  const std::pair<const char*, const char*> cases[] = {
      {"Test.Case('sum', function() Test.WaitFrames(2) Test.Equal(1, 2) end)",
       "FAILED sum: main.lua:1: expected 2, got 1"},
      {"Test.Case('log', function() XFrameWork.XLog.LogError('oops') end)", "did not take: oops"},
      {"Test.Case('quit', function() XFrameWork.XMain.QuitGame() Test.WaitFrames(5) end)",
       "before the test had finished"},
      {"", "has no Test.Case"},
  };
  for (const auto& [script, complaint] : cases) {
    // Overwrites the script of the turn before, so each run sees one problem only.
    scratch.Write("test/lua/main.lua", script);
    EXPECT_EQ(Run("tolvo-scripttest", "test"), 1) << script;
    EXPECT_THAT(output, HasSubstr(complaint));
  }
}

}  // namespace

TEST_F(Programs, TheReferenceNamesParametersAsTheSourcesDeclareThemAndLeavesOutWhatScriptsCannotReach) {
  // Has to come before the sources are written: the complaint appears only while the working
  // folder has no src.
  EXPECT_EQ(Run("tolvo-reference", ""), 1);
  EXPECT_THAT(output, HasSubstr("there is no src/ here"));

  // The names come from the sources in the working folder: two descriptions as they are, and a header of
  // our own that declares what one of them binds.
  const auto source = [](const char* file) {
    return std::string(AsText(ReadFile(Testing::SourcePath(file).string())));
  };
  scratch.Write("src/core/util/XTime.cpp", source("src/core/util/XTime.cpp"));
  scratch.Write("src/engine/script/BasicTypes.cpp", source("src/engine/script/BasicTypes.cpp"));
  // Written to trip a careless reader of declarations: the parameters span two lines, a default
  // value has commas and braces, and a comment repeats the function's name with other parameters.
  // FromEuler leaves its parameter unnamed.
  scratch.Write("src/engine/math/Vector.h", R"(
    Quaternion AngleAxis(float turn,
                         Vector3 pivot = {0, 1, 0});  // AngleAxis(a, b)
    Quaternion FromEuler(Vector3);)");
  ASSERT_EQ(Run("tolvo-reference", ""), 0) << output;
  EXPECT_THAT(output,
              HasSubstr("---@field TimestampFormatLocal fun(timestamp: integer, format: string): string\n"));
  // Euler has two forms, and each gets a line of its own: this one with three numbers, and further
  // down the one that takes a vector.
  EXPECT_THAT(output, HasSubstr("---@field Euler fun(x: number, y: number, z: number): Engine.Quaternion\n"));
  EXPECT_THAT(output,
              HasSubstr("---@field AngleAxis fun(turn: number, pivot: Engine.Vector3): Engine.Quaternion\n"));
  // Where the sources give no name: after the class, or else by the place.
  EXPECT_THAT(output, HasSubstr("---@field Euler fun(vector3: Engine.Vector3): Engine.Quaternion\n"));
  // No header here declares this function, so its parameters are numbered from 1.
  EXPECT_THAT(output, HasSubstr("---@field Float45dot fun(arg1: number, arg2: integer): number\n"));
  // A class with no table, no members and no member that names it is out of the scripts' reach.
  EXPECT_THAT(output, HasSubstr("---@class XFrameWork.XTime\n"));
  // Names from the sources' unnamed namespaces mean nothing to a script and must not leak into the
  // text.
  EXPECT_THAT(output, Not(HasSubstr("anonymous namespace")));
  EXPECT_THAT(output, Not(HasSubstr("---@class XApp.DebugCity :")));
}

// Works on real sources, so a changed signature or parameter name in one of the listed files has
// to be followed in the expected lines.
TEST_F(Programs, TheReferenceNamesCallbackParametersMarksWhatMayBeLeftOutAndShowsNarrowRanges) {
  // Copies each file to the same relative path, since the generator reads src/ in the folder it
  // runs in. A name can come from a header or from the source beside it, which is why many are
  // listed as pairs.
  for (const char* file : {"src/engine/anim/Tween.h",
                           "src/engine/anim/Tween.cpp",
                           "src/core/io/XFileUtil.cpp",
                           "src/core/io/XFileUtil.h",
                           "src/engine/script/BasicTypes.cpp",
                           "src/engine/gfx/Shader.cpp",
                           "src/ui/scroll/XUIScrollRect.h",
                           "src/ui/scroll/XUIScrollRect.cpp",
                           "src/engine/ui/Toggle.h",
                           "src/engine/ui/Toggle.cpp",
                           "src/net/tcp/XSocket.h",
                           "src/net/tcp/XSocketClient.h",
                           "src/net/tcp/XSocketClient.cpp",
                           "src/core/util/XUtilityCodecs.cpp",
                           "src/shell/lua/DelegateWrapper.h",
                           "src/shell/lua/DelegateWrapper.cpp",
                           "src/core/io/XStream.cpp",
                           "src/core/io/XStream.h",
                           "src/engine/base/Event.h",
                           "src/ui/field/FieldEvents.h",
                           "src/ui/field/FieldEvents.cpp",
                           "src/platform/XDeviceFps.h",
                           "src/platform/XDeviceFps.cpp"})
    scratch.Write(file, std::string(AsText(ReadFile(Testing::SourcePath(file).string()))));
  ASSERT_EQ(Run("tolvo-reference", ""), 0) << output;
  // Whole lines up to their line break, so extra parameters or results at the end would be
  // noticed. A question mark after a name says that the argument may be left out, one after a type
  // that it may be nil.
  const char* const expected[] = {
      // Callbacks, named in their function type, in an alias of it, or in an event's comments.
      "---@field Float fun(from: number, to: number, duration: number, set?: (fun(value: number))?): "
      "Engine.Tween?\n",
      "---@field onItemDraw (fun(item: Engine.RectTransform?, dataPos: integer, from: "
      "XFrameWork.XUIScrollRect.FromHeadTail, bReset: boolean))?\n",
      "---@field onValueChanged (fun(isOn: boolean))?\n",
      // Named where a class fills in its event's pack, in a result, and behind a call that reads like a type.
      "---@field Add fun(self: XFrameWork.TextSelectionEvent, handler?: (fun(text: string, anchor: integer, "
      "focus: integer))?)\n",
      "---@field New fun(function_?: (fun(text: string, index: integer, character: integer): integer)?): "
      "(fun(text: string, index: integer, character: integer): integer)?\n",
      "---@field StartFps fun(self: XFrameWork.XDeviceFps, func?: (fun(fpsAverage: integer, sampleCnt: "
      "integer, useTime: integer))?, sampleCnt?: integer, interval?: number)\n",
      // A function that reads the stack itself, a result that is a number, and trailing flags that take nil.
      "---@field IsValid fun(object?: any): boolean\n",
      "---@field PropertyToID fun(id: string|integer): integer\n",
      "---@field FileWriteText fun(filepath: string, contents: string, bBom?: boolean): boolean\n",
      // An inherited constructor, a wrapper's function and a template's pack.
      "---@field New fun(socketKey: integer): XFrameWork.XSocketClient?\n",
      "---@field ReadFileWithEndocde fun(filepath: string, decodeType: integer, cryptKey?: string?): "
      "boolean, "
      "string\n",
      "---@field __call fun(table?: table?, asset?: Engine.Object?, name?: string?, bundleName?: string?)\n",
  };
  // Goes on after a miss, so one run reports all the lines that differ.
  for (const char* line : expected) EXPECT_THAT(output, HasSubstr(line));

  // Ranges, where a parameter takes less than 32 bits, and the text form of 64 bits.
  EXPECT_THAT(output, HasSubstr("WriteByte fun(self: XFrameWork.XStream, arg1: integer) arg1: 0 to 255\n"));
  // Sixteen bits end at 2^16 - 1 = 65535, as the eight bits above end at 255.
  EXPECT_THAT(output, HasSubstr("WriteChar fun(self: XFrameWork.XStream, arg1: integer) arg1: 0 to 65535\n"));
  // The line break right after the bracket is the point: a parameter of 32 bits gets no range.
  EXPECT_THAT(output, HasSubstr("WriteUInt32 fun(self: XFrameWork.XStream, arg1: integer)\n"));
  EXPECT_THAT(
      output,
      HasSubstr("WriteInt64 fun(self: XFrameWork.XStream, arg1: integer|string) arg1: 64-bit, or \"#\""));

  // What templates name is the stored field, which is not always what scripts call the property.
  ASSERT_EQ(Run("tolvo-reference", "--templates"), 0) << output;
  // From here on the output is that of the second run, which lists fields for templates in place
  // of functions.
  EXPECT_THAT(output, HasSubstr("## XFrameWork.XUIButton : Engine.Component\n"));
  // Expects the field's own name, underscore included.
  EXPECT_THAT(output, HasSubstr("| `_isPress` | `boolean` |\n"));
  EXPECT_THAT(output, Not(HasSubstr("anonymous namespace")));
}
