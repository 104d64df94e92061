/*
 * Checks the developer aids: the log file, the debug manager's command-line switches, the
 * stopwatches, and the stack texts and script traces. Much of what they use is global, such as the
 * application variant, the program arguments and the wall clock, so the fixture resets these
 * around each test. Log file tests freeze the clock before Init, because both the file's name and
 * its line stamps come from it. Script tests start the Lua host before they evaluate anything.
 */
#include <thread>

#include "core/config/XAppVariant.h"
#include "diagnostics/DiagnosticsUtil.h"
#include "diagnostics/XDebugManager.h"
#include "diagnostics/XMethodWatcher.h"
#include "diagnostics/ZeltoLogFile.h"
#include "engine/base/DateTime.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/Platform.h"
#include "engine/scene/Time.h"
#include "support/LuaHostTest.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using namespace testing;
using namespace std::chrono_literals;

class DeveloperTools : public Testing::LuaHostTest {
 public:
  DeveloperTools() { XAppVariant::Reset(); }
  ~DeveloperTools() override {
    XAppVariant::Reset();
    Application::SetArguments({});
    WallClock::Freeze(std::nullopt);
  }

  // Replaces the manager that is already there, so that a new one reads the arguments just set.
  // The word "player" fills the first place, where a program's own name stands.
  void AddDebugManager(std::string_view switches = "") {
    Application::SetArguments(Split(Concat("player ", switches), ' '));
    XBoot::RemoveManager(XManagerName::Debug);
    XBoot::AddManager<XDebugManager>(XManagerName::Debug);
  }

  // The name changes with the second, so this finds the log's file only while the clock is frozen.
  std::string LogFilePath() const {
    return Concat("Tolvo/TestLogs/", DateTime::Now().Format("yyyyMMdd_HHmmss"), ".log");
  }
};
using LogFileThread = DeveloperTools;

TEST_F(LogFileThread, HoldsEveryLineUpToTheQuitAndStacksOnlyForFailures) {
  WallClock::Freeze(WallClock::Now());
  // This file already has the name the log will use. The text must still start with the first
  // warning, so the old content may not survive.
  scratch.Write(LogFilePath(), "from a start in the same second\n");
  ZeltoLogFile::Init();
  Log::Warning("careful");
  Log::Write(LogType::Assert, "untrue");
  Log::Error("broken");
  // Waits for the first lines to arrive in the file, so that "last" is the one line still on its
  // way when the application quits.
  RunUntil([&] { return Engine::Contains(scratch.Read(LogFilePath()), "broken"); });
  Log::Info("last");
  Application::Shutdown();
  Log::Info("too late");
  TakeErrors();

  // The frozen clock gives all lines the same stamp, which lets one replacement turn them into
  // fixed text.
  const std::string text =
      ReplaceAll(scratch.Read(LogFilePath()), DateTime::Now().Format("HH:mm:ss.fff"), "@");
  EXPECT_THAT(text, StartsWith("@ [Warning] careful\n@ [Assert] untrue\n@ [Error] broken\n  at "));
  EXPECT_THAT(text, EndsWith("\n@ [Log] last\n"));
}

TEST_F(LogFileThread, KeepsEachThreadsOrderWhileItIsShutDownUnderThem) {
  WallClock::Freeze(WallClock::Now());
  Log::EchoToConsole(false);
  const ScopeExit echo([] { Log::EchoToConsole(true); });
  ZeltoLogFile::Init();
  std::array<std::atomic<int>, 3> written{};
  std::vector<std::jthread> threads;
  for (int id = 0; id < 3; ++id) {
    threads.emplace_back([&, id](const std::stop_token& stop) {
      for (; !stop.stop_requested(); std::this_thread::sleep_for(50us)) {
        Log::Info(Concat(id, ' ', written[id].load()));
        // Raised after the line is logged, so the count never runs ahead of the lines handed to
        // the log.
        ++written[id];
      }
    });
  }
  RunUntil([&] { return std::ranges::all_of(written, [](int count) { return count >= 300; }); });
  // The threads are still logging at this moment. Lines that come later may be lost, but the 300
  // or more already counted for each thread must be in the file.
  ZeltoLogFile::Shutdown();
  // Destroying a jthread asks it to stop and joins it, so nothing logs while the file is read.
  threads.clear();

  std::array<int, 3> next{};
  for (const std::string& line : Split(Trim(scratch.Read(LogFilePath())), '\n')) {
    const std::vector<std::string> words = Split(line, ' ');
    // A line reads "time [Log] id number", so word 2 is the thread and word 3 its count. Each
    // thread's numbers must rise by one from 0, with no gap or repeat, however the threads
    // interleave.
    ASSERT_EQ(ParseNumber<int>(words.at(3)), next.at(ParseNumber<int>(words.at(2)))++);
  }
  EXPECT_THAT(next, Each(Ge(300)));
}

TEST_F(DeveloperTools, ALogFolderThatCannotBeMadeIsAnError) {
  // A plain file with the folder's name keeps the folder from being created.
  scratch.Write("Tolvo", "a file in the way");
  EXPECT_THAT(ZeltoLogFile::Init, ThrowsMessage<IoError>(HasSubstr("TestLogs")));
}

TEST_F(DeveloperTools, SwitchesComeInPairsAndActInOrder) {
  SetPlatform(Platform::Editor);
  // Each switch takes the next word as its value, even if that looks like a switch: -loadlua
  // swallows -lng and the unknown -other swallows -confpath, so language and configuration path
  // stay empty. The final -respath has no value and changes nothing.
  AddDebugManager(
      R"(-loadlua -lng -other -confpath -update 1 -workpath a\b -datapath c\d -resolution 5 -respath)");
  EXPECT_EQ(Concat(XDebugManager::DebugLuaFiles, '|', XDebugManager::DebugLanguage, '|',
                   XDebugManager::DebugConfPath, '|', XDebugManager::DebugResPath, '|',
                   XDebugManager::DebugAutoUpdate),
            "True||||1");
  EXPECT_EQ(XAppVariant::AutoUpdate(), 0);
  EXPECT_EQ(XAppVariant::ResMode(), XResMode::Data);
  EXPECT_THAT((std::array{XAppVariant::AppDocumentPath(), XAppVariant::AppCachePath(),
                          XAppVariant::AppDataPath(), XAppVariant::LocalBundlesRoot()}),
              ElementsAre("a/b/", "a/b/", "c/d", "c/d"));

  // The value x cannot be parsed and ends the reading there. What came before it holds, while
  // German is never reached.
  AddDebugManager("-update 2 -respath r -lng French -update x -lng German");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FormatError")));
  EXPECT_EQ(XAppVariant::AutoUpdate(), 2);
  EXPECT_EQ(XAppVariant::ResMode(), XResMode::Res);
  EXPECT_EQ(XDebugManager::DebugLanguage, "French");

  // On Android the manager still starts but leaves the switches unread, so French remains from
  // before.
  SetPlatform(Platform::Android);
  AddDebugManager("-lng Dutch");
  RunFrames();
  EXPECT_TRUE(XDebugManager::gInstance);
  EXPECT_EQ(XDebugManager::DebugLanguage, "French");
}

TEST_F(DeveloperTools, FrameRateIsReportedEveryHalfSecondAndIsZeroWhileTimeStands) {
  AddDebugManager();
  StartLuaHost(R"(
    rates, frames = {}, 0
    XFrameWork.XDebugManager.SetOnDeviceStatus(function(fps) rates[#rates + 1] = fps .. "@" .. frames end)
    XFrameWork.XDebugManager.SetOnUpdate(function() frames = frames + 1 end))");
  // Half a second is four frames of 0.125 s, and a report comes before its own frame is counted:
  // hence frames 0, 4, 8 and 12. With the scale at 0 the reports keep their pace, so the interval
  // does not depend on scaled time, but the rate falls to 0.
  Time::SetStep(0.125f);
  RunFrames(5);
  Time::SetScale(0);
  RunFrames(8);
  EXPECT_EQ(Eval("return table.concat(rates, ' ')"), "8@0 8@4 0@8 0@12");
  EXPECT_NE(ErrorOf("XFrameWork.XDebugManager.CrashSelf()"), "");
}

TEST_F(DeveloperTools, StopwatchesRecordWholeTimesAndPrintTheLongestFirst) {
  // Static, because a lambda that becomes a plain function pointer cannot capture a local
  // variable.
  static std::chrono::steady_clock::time_point now;
  const ScopedValue clock(
      XMethodWatcher::clock, +[] { return now; });
  StartLuaHost("W = XFrameWork.XMethodWatcher");
  // The first call starts the watch and the second stops it and records. The 0 ms round leaves no
  // line at all, and 61500 ms is printed as 1m 1s 500ms. Destroying another watcher in between
  // must not disturb this one.
  for (const auto time : {900ms, 0ms, 61500ms, 2000ms}) {
    Eval("W.WatchMethodTimeUsed('load') W.DestroyWatcher('other')");
    now += time;
    Eval("W.WatchMethodTimeUsed('load', 'map')");
  }
  Eval("W.PrintWatchMsg('load') W.DestroyWatcher() W.PrintWatchMsg('load')");
  EXPECT_THAT(TakeLines(LogType::Warning),
              ElementsAre("load | 0m 0s 900ms | map", "load | 1m 1s 500ms | map", "load | 0m 2s 0ms | map",
                          "load\n61500ms | map\n2000ms | map\n900ms | map\n", "load\n"));
}

TEST_F(DeveloperTools, StackTextNamesMethodsAndBearsMissingSymbols) {
  // The second name must shrink to Run, without return type, namespaces, template arguments or
  // parameters, and its path to B.h. The last frame has no symbols and gets placeholder words.
  const std::vector<StackFrame> frames{{"A::GetStackTrace[abi:cxx11](bool)", "A.cpp", 1},
                                       {"void N::B<int, N::C>::Run<2>(N::D const&) const", "src/n/B.h", 20},
                                       {}};
  EXPECT_EQ(FormatHostStack(frames, 1, false), "Null\nRun, B.h: 20, \nMethodBaseName(Null), Null: 0");
  EXPECT_THAT(FormatHostStack(frames, 0, false), StartsWith(", \nRun, "));
  EXPECT_THAT(FormatHostStack(frames, 2, true), StartsWith("MethodBaseArg(Null)\n"));
  // Starting past the last frame gives an empty text.
  EXPECT_EQ(FormatHostStack(frames, 3, true), "");
  // TestBody is the method that GoogleTest's macro puts this body in, and the file name is this
  // file's own, so renaming the file breaks the expectation.
  EXPECT_THAT(DiagnosticsUtil::GetStackTrace(), StartsWith("Null\nTestBody, DeveloperToolsTest.cpp: "));
}

TEST_F(DeveloperTools, TracesTellWhichScriptDidIt) {
  StartLuaHost("box = Engine.SceneObject.New 'Box' box:AddComponent 'ZeltoTiming'");
  // Drops what creating the component logged, so that only the deactivation is compared.
  TakeLines(LogType::Log);
  // The line break puts SetActive on the script's second line, which the trace must name as [2].
  Eval("box.transform.localScale = {x = 100, y = 1, z = 1}\n box:SetActive(false)");
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre(AllOf(StartsWith("Box: OnDisable\n"), HasSubstr("test.nil [2]"))));
  // A scale of 100 passed without an error above, while -100.5 is reported. The report does not
  // stop the assignment: the script reads the value back.
  EXPECT_EQ(Eval("box.transform.localScale = {x = 1, y = -100.5, z = 2} return box.transform.localScale.y"),
            "-100.5");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(StartsWith("SizeError: 1, -100.5, 2\nNull\n"), HasSubstr("Level 0"))));
}

}  // namespace
