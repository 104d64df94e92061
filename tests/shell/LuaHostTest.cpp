/*
 * Drives the Lua host from both sides: a test starts it on a main script, calls it from C++ or
 * runs frames, and then compares what the script noted and what was logged. The recording script
 * appends to the global `calls`, which TakeCalls joins and replaces, so each expectation sees only
 * the calls since the last one. Errors that a script raises reach a test either as a thrown
 * ScriptError or as a logged line, depending on the entry point, and the tests pin down which.
 */
#include "support/LuaHostTest.h"

#include "shell/lua/DelegateWrapper.h"
#include "shell/lua/XLuaBehaviour.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using namespace testing;

// Every function of `game` notes its call in `calls`.
constexpr std::string_view kRecordingGame = R"(
  calls = {}
  function recorder(names)
    local t = {}
    for name in names:gmatch("%S+") do
      t[name] = function(self, ...)
        calls[#calls + 1] = name .. (self == t and ":" or ".") .. table.concat({...}, ",")
      end
    end
    return t
  end
  game = recorder "DelayLateUpdate BigWorldObjMoveEnd BigWorldObjMoveUpdate ZeltoTimelineEventFuncCall"
  XFrameWork.XLuaManager.BindLua_LGameInterface(game)
)";

class LuaHost : public Testing::LuaHostTest {
 public:
  // The recorded functions look `calls` up at each call, so they go on writing to the new table. A
  // colon in the text means that the table itself came as first argument, a dot that it did not:
  // "BigWorldObjMoveUpdate:7" against "DelayLateUpdate.".
  std::string TakeCalls() { return Eval("local all = table.concat(calls, ' ') calls = {} return all"); }
};

TEST_F(LuaHost, CallsTheTableThatWasBoundLastAndSkipsWhatItLacks) {
  StartLuaHost(kRecordingGame);
  XLuaManager::BigWorldObjMoveUpdate(7);
  XLuaManager::OnZeltoTimelineEventFuncCall(3, "open");
  // The recording table has no function for this event, so the call must leave neither an entry
  // nor an error.
  XLuaManager::OnZeltoTimelineEventCall(1, 2);
  EXPECT_EQ(TakeCalls(), "BigWorldObjMoveUpdate:7 ZeltoTimelineEventFuncCall:3,open");

  Eval("XFrameWork.XLuaManager.BindLua_LGameInterface{BigWorldObjMoveEnd = function() error 'second' end}");
  EXPECT_THAT([] { XLuaManager::BigWorldObjMoveEnd(1); }, ThrowsMessage<ScriptError>(HasSubstr("second")));
  // After nil is bound, the call below must reach neither the failing table nor the recorder bound
  // before it, hence no entries.
  Eval("XFrameWork.XLuaManager.BindLua_LGameInterface(nil)");
  XLuaManager::BigWorldObjMoveEnd(1);
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(LuaHost, DelayedLateUpdateFollowsTheBeatsAndIsFetchedOnce) {
  StartLuaHost(Concat(kRecordingGame, "function LateUpdateBeat() calls[#calls + 1] = 'late' end"));
  RunFrames();
  // The new table has no DelayLateUpdate, yet the second frame still calls the recorded one,
  // because the host keeps the function it fetched earlier.
  Eval("XFrameWork.XLuaManager.BindLua_LGameInterface{}");
  RunFrames();
  EXPECT_EQ(TakeCalls(), "late DelayLateUpdate. late DelayLateUpdate.");
}

TEST_F(LuaHost, AFailingShutDownStillClosesTheState) {
  StartLuaHost(R"(
    function UpdateBeat() print "beat" end
    XFrameWork.XLuaManager.BindLua_LGameInterface{ShutDown = function() error "no goodbye" end})");
  // This handle is held beyond the life of the state, and must then test as false rather than
  // refer into a closed state.
  const LuaFunction kept = XLuaManager::gInstance->GetFunction("UpdateBeat");
  XBoot::RemoveManager(XManagerName::Lua);
  RunFrames();
  // The error in ShutDown is logged, not thrown, and does not keep the state from closing.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no goodbye")));
  EXPECT_FALSE(kept);

  StartLuaHost();
  // Drops what was logged up to here, so that the check covers just the two frames: a "beat" in
  // them would come from the first host's UpdateBeat.
  TakeLines(LogType::Log);
  RunFrames(2);
  EXPECT_THAT(TakeLines(LogType::Log), IsEmpty());
}

TEST_F(LuaHost, SurvivesAScriptThatDestroysOrDoublesIt) {
  StartLuaHost();
  // A second host is refused with a logged error, and destroying its object must leave the first
  // one as Instance.
  Eval("Engine.SceneObject.New('other'):AddComponent(XFrameWork.XLuaManager)");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another Lua state")));
  Destroy(SceneObject::Find("other"));
  RunFrames();
  EXPECT_EQ(Eval("return XFrameWork.XLuaManager.Instance.name"), "RootGame");

  // Lets a script destroy its own host in the middle of DoFile. The script then still collects
  // garbage and returns, so the state has to last until the running call is over.
  Lua().Globals().Set("destroyHost", Callback<void()>([] { DestroyNow(XLuaManager::gInstance); }));
  scratch.Write("lua/end.lua", "destroyHost() collectgarbage() return {}");
  XLuaManager::gInstance->DoFile("end.lua");
  EXPECT_FALSE(XLuaManager::GetLuaState());
}

TEST_F(LuaHost, StackReportsListTheScriptLevels) {
  XLuaManager::PrintLuaStack("early");
  EXPECT_THAT(TakeLines(LogType::Log), ElementsAre("early\n"));

  StartLuaHost("function outer()\n report()\n end");
  std::string stack, fullStack;
  // The reports are made inside the callback because `outer` is on the Lua stack only while it
  // runs.
  Lua().Globals().Set("report", Callback<void()>([&] {
                        XLuaManager::PrintLuaStackError("here");
                        stack = XLuaManager::GetStack();
                        fullStack = XLuaManager::GetFullStack("why");
                      }));
  Eval("outer()");
  // `report()` stands on the second line of main.lua, hence [2]. Level 4 is the chunk that Eval
  // names "test"; it has no function name, so nil is shown.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(StartsWith("here\nLevel 0: [C].getinfo [-1]\n"),
                                HasSubstr("Level 3: main.lua.outer [2]\nLevel 4: test.nil [1]\n"))));
  // The host brings its own helper when the game has none; that is no cause for a warning.
  EXPECT_THAT(TakeLines(LogType::Warning), Not(Contains(HasSubstr("does not exist"))));
  EXPECT_THAT(
      stack, AllOf(StartsWith("0\nNull\nGetStack, XLuaManagerStack.cpp: "), HasSubstr("main.lua.outer [2]")));
  // The script's frames and the native ones share one report. HasSubstr checks that each part is
  // there, not the order in which they come.
  EXPECT_THAT(fullStack,
              AllOf(StartsWith("why\n   Quvi: "), HasSubstr("  Lua: main.lua:2: in function 'outer'\n"),
                    HasSubstr("   Quvi: [C]: in function [, lua_pcall]\n"),
                    HasSubstr(": in function [EngineTest, Eval]\n")));
}

TEST_F(LuaHost, AnErrorLineOfABeatCarriesTheScriptsTracebackWhereverItGoes) {
  StartLuaHost(
      "function Report(what)\n XFrameWork.XLog.LogError(what)\nend\nfunction UpdateBeat() Report('inventory "
      "full') end");
  std::vector<LogEntry> heard;
  // Declared after `heard`, so the listener is gone before the vector that it writes to.
  const Log::Listener listener([&](const LogEntry& line) { heard.push_back(line); });
  testing::internal::CaptureStderr();
  RunFrames();
  const std::string console = testing::internal::GetCapturedStderr();

  // An assertion rather than an expectation, since the lines below index the first entry.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].message, "inventory full");
  EXPECT_THAT(heard[0].stack,
              StartsWith("stack traceback:\n\t[C]: in function 'LogError'\n\tmain.lua:2: in function "
                         "'Report'\n\tmain.lua:4: in function <main.lua:4>"));
  EXPECT_THAT(console, HasSubstr("[Error] inventory full\n" + heard[0].stack + '\n'));
  EXPECT_THAT(TakeErrors(), ElementsAre("inventory full\n" + heard[0].stack));
}

TEST_F(LuaHost, AOneShotTableFiresOnceAndOnlyForGoodArguments) {
  StartLuaHost();
  std::vector<std::string> heard;
  const auto hear = [&](float rate, const Handle<Object>& asset, const std::string& name,
                        const std::string& bundle) {
    heard.push_back(Concat(rate, ' ', asset->Name(), ' ', name, '|', bundle));
  };
  Lua().Globals().Set("done", Action_Float_UObject_String_String_Wrap::Hook(Lua(), hear));
  Expose("root", root);

  // Arguments of the wrong type raise an error in the script and do not use up the callback, as
  // the good call further down still gets through.
  EXPECT_THAT(ErrorOf("done('1', root, 'a', 'b')"), HasSubstr("must be number"));
  EXPECT_THAT(ErrorOf("done(1, {}, 'a', 'b')"), HasSubstr("must be Engine.Object"));
  // The first call fires, with nil arriving as an empty string, which gives "-1 RootGame a|". The
  // second finds the callback spent, which is logged and not raised.
  Eval("done(-1, root, 'a', nil) done(1, root, 'a', 'b')");
  EXPECT_THAT(heard, ElementsAre("-1 RootGame a|"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no callback")));

  const auto fail = [](const Handle<Object>&, const std::string&, const std::string&) {
    throw Error("inner");
  };
  Lua().Globals().Set("done", Action_UObject_String_String_Wrap::Hook(Lua(), fail));
  // An error thrown by the callback is logged and does not reach the script, which gets no results
  // at all; nil passes as the object.
  EXPECT_EQ(Eval("return select('#', done(nil, 'a', 'b'))"), "0");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inner")));
}

TEST_F(LuaHost, AWindowTableHearsOfItsObjectsLife) {
  StartLuaHost(kRecordingGame);
  Eval(R"(window = Engine.SceneObject.New "Window"
          XFrameWork.XLuaBehaviour.BindLua_LWnd(window, recorder "ZeltoAwake ZeltoDestroy")
          XFrameWork.XLuaBehaviour.BindLua_LWnd(window, nil))");
  EXPECT_EQ(TakeCalls(), "ZeltoAwake:");
  // This component never gets a table, which accounts for the last of the three errors. The
  // recorder's lack of ZeltoStart accounts for the second, and the binding to nil for the first.
  Spawn<XLuaBehaviour>();
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(FromScript("BindLua_LWnd | luaTable == null"),
                                        "func == null ZeltoStart", "mLuaWndTable == null"));
  DestroyNow(SceneObject::Find("Window"));
  EXPECT_THAT(TakeCalls(), EndsWith("ZeltoDestroy:"));
}

TEST_F(LuaHost, InvokeReleasesAShareOnlyAfterACallThatSucceeded) {
  StartLuaHost("sum = 0 function add(n) sum = sum + n return 1, 2, 3 end");
  const LuaFunction add = XLuaManager::gInstance->GetFunction("add");
  add.AddShare();
  // The leading true asks for a release, the last one is the argument, which `add` cannot sum.
  // Both calls fail, one by throwing and one by logging, so neither gives up a share.
  EXPECT_THROW(XLuaInvokeUtil::InvokeFunc(true, add, true), ScriptError);
  XLuaInvokeUtil::InvokeFuncAsync(true, add, true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("arithmetic")));

  // The handle's own share and the added one make two. Adding 1 releases nothing, 10 and 100
  // release one each, and the call with 1000 finds no function left and does nothing, so the sum
  // is 111.
  XLuaInvokeUtil::InvokeFunc(false, add, 1);
  XLuaInvokeUtil::InvokeFuncAsync(true, add, 10);
  XLuaInvokeUtil::InvokeFunc(true, add, 100);
  XLuaInvokeUtil::InvokeFunc(true, add, 1000);
  EXPECT_EQ(Eval("return sum"), "111");
}

}  // namespace
