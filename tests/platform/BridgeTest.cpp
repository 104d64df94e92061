/*
 * Runs short Lua scripts against the bridge to a phone's native classes and compares what reaches
 * either end. Outgoing calls end in a fake class finder that writes them into one string; incoming
 * messages and log lines end in Lua callbacks that append to the global `heard`. Both records are
 * emptied when read, so a check sees what happened since the last read. The fake exists just while
 * a test holds a NativeSide; without one the bridge gives neutral answers.
 */
#include "engine/host/Application.h"
#include "engine/host/Platform.h"
#include "platform/XBridgeManager.h"
#include "platform/XGameBridge.h"
#include "platform/XNativeToZelto.h"
#include "shell/XMain.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using testing::ElementsAre;
using testing::StartsWith;

// Notes its calls as "Class.Method(arguments) ", and answers 7, true or `text`.
struct NativeSide {
  struct Class : NativeClass {
    Class(NativeSide& side, std::string name) : side(side), name(std::move(name)) {}

    Value Invoke(const std::string& method, std::span<const Value> args, const Value& neutral) override {
      side.calls += name + '.' + method + '(';
      for (const Value& value : args) {
        // A null text is written as `null` while an empty one leaves a bare comma, so expected
        // strings tell the two apart.
        if (const Text* text = std::get_if<Text>(&value)) side.calls += text->value_or("null") + ',';
        if (const int32_t* number = std::get_if<int32_t>(&value)) side.calls += Concat(*number, ',');
        if (const bool* flag = std::get_if<bool>(&value)) side.calls += Concat(*flag, ',');
      }
      side.calls += ") ";
      // The index of `neutral` in the variant selects the answer: an int32_t has index 2 and gets
      // 7. The array must keep the order of the variant's alternatives.
      return std::array<Value, 4>{Value(), side.text, 7, true}[neutral.index()];
    }

    NativeSide& side;
    std::string name;
  };

  NativeSide() {
    NativeClass::finder = [this](const std::string& name) {
      // The game bridge gets an empty name, so its calls are recorded as `.Method(`.
      return std::make_shared<Class>(*this, name == "com.game.android.XGameBridge" ? "" : name);
    };
  }
  // The finder captures `this`, so it must not outlive this object.
  ~NativeSide() { NativeClass::finder = nullptr; }

  std::string Take() { return std::exchange(calls, {}); }

  std::string calls;
  NativeClass::Text text = "text";
};

class BridgeTest : public Testing::EngineTest {
 protected:
  BridgeTest() {
    Eval(
        "B, M, heard = XFrameWork.XGameBridge, XFrameWork.XBridgeManager, ''"
        "M.BindLua_LBridgeManager(nil)"
        "XFrameWork.XMain.platformErr = false");
  }

  std::string Heard() { return Eval("local text = heard; heard = ''; return text"); }

  // PostMessage finds its target by object name, so this has to stay "RootGame".
  Handle<XBridgeManager> manager = Spawn<XBridgeManager>("RootGame");
};

TEST_F(BridgeTest, WithoutTheNativeSideEverythingIsNeutral) {
  EXPECT_EQ(
      Eval("B.WebViewCreate() B.GetMemoryStatus()"
           "return '<' .. B.GetUUID() .. B.GameMemoryString .. B.CallStringSdkStatic('m', 'a') .. '>',"
           "  B.GetVersionCode(), B.CheckPermission('p'), B.GetMacAddress(), B.CallIntSdkStatic('m', 'a')"),
      "<> 0 false 0 0");
  EXPECT_EQ(XNativeHelper::GetApiLevel(), "");
  // With both strings filled, the int call above gave 0; an empty argument gives -1 and an error
  // naming method and argument.
  EXPECT_EQ(
      Eval("B.CallSdkStatic('m', 'a') return B.CallIntSdkStatic('m', ''), B.CallBoolSdkStatic(nil, 'a')"),
      "-1 false");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(FromScript("JAndroidBridgeRef NUll!!!!"), FromScript("error CallSdkStatic | m | "),
                          FromScript("error CallSdkStatic |  | a")));
  Eval("B.MessageBox('Text', 'Title', false, true) B.MessageBox('Quiet', 'Title', false, false)");
  EXPECT_THAT(TakeLines(LogType::Warning), ElementsAre("TextTitle"));

  // The failed lookups above must not stick: a finder that appears later serves the next call.
  NativeSide arrivesLater;
  EXPECT_EQ(Eval("return B.GetVersionCode()"), "7");
}

TEST_F(BridgeTest, CallsReachTheirNativeNames) {
  NativeSide native;
  // One call may become two, a Lua nil arrives as null, and an empty path is replaced by the
  // persistent folder.
  const std::pair<std::string, std::string> cases[] = {
      {"WebViewCreate()", ".WebViewCreate() .WebViewSetVisibility(True,) "},
      {"OnBackPressed()", ".onBackPressed() "},
      {"ShowSplash(2)", ".DoShowSplash(2,) "},
      {"NotchFit('')", ".OnNotchFit(,) "},
      {"SaveVideoToPhoto('a', 'b', nil)", ".SaveVideoFile(a,b,null,) "},
      {"SetRepeatLocalNotification(1, 't', 'm', 2, 3)", ".SetRepeatLocalNotification(1,t,m,2,3,) "},
      {"GetDiskSpaceFreeSize('')", ".GetDiskSpaceFreeSize(" + Folders::Persistent() + ",) "}};
  for (const auto& [call, expected] : cases) {
    Eval("B." + call);
    EXPECT_EQ(native.Take(), expected);
  }
}

TEST_F(BridgeTest, TheFirstSdkCallFixesTheActivity) {
  NativeSide native;
  EXPECT_EQ(
      Eval("M.BindLua_LBridgeManager({}, 'sample') return M.IsNowSdkDev(), B.CallIntSdkStatic('Pay', 'x')"),
      "false 7");
  // Pay fixed the class name from `sample`. The empty name bound here changes IsNowSdkDev, yet
  // Quit still goes to the same activity.
  EXPECT_EQ(Eval("M.BindLua_LBridgeManager({}, '') B.CallSdkStatic('Quit', 'y') return M.IsNowSdkDev()"),
            "true");
  XNativeToZelto::ShowToast("z");
  EXPECT_EQ(native.Take(),
            "com.sample.android.sampleGameActivity.Pay(x,) com.sample.android.sampleGameActivity.Quit(y,) "
            "com.game.android.XGameActivity.ShowToast(z,) ");
}

TEST_F(BridgeTest, MemoryFiguresChangeTogetherOrNotAtAll) {
  NativeSide native;
  // The first answer sets the figures: fractions are cut towards zero (12.9 to 12, -1.5 to -1) and
  // a fifth part is ignored. Three parts are too few and change nothing, silently; a part that is
  // no number, or a null answer, raises an error.
  for (const auto& [answer, fails] : std::initializer_list<std::pair<NativeClass::Text, bool>>{
           {"4096,12.9, 3,-1.5,more", false}, {"1,2,3", false}, {"1,2,x,4", true}, {std::nullopt, true}}) {
    native.text = answer;
    EXPECT_EQ(ErrorOf("B.GetMemoryStatus()") != "", fails);
    EXPECT_EQ(XGameBridge::GameMemoryString, answer);
    EXPECT_EQ(Eval("return B.sysMemTotal, B.sysMemLeft, B.sysMemNeedHold, B.sysMemApp"), "4096 12 3 -1");
  }
  // `kept` is a global, so the collection cannot free its 20 * 2^20 bytes.
  EXPECT_EQ(Eval("kept = ('x'):rep(20 * 2^20) collectgarbage() B.CheckProfileMemory() return "
                 "B.zeltoManagedHeapUsed >= 20"),
            "true");
}

TEST_F(BridgeTest, MessagesReachTheBoundTableWhichMayRebindItself) {
  // The first message makes the handler replace and collect the table it is running from, yet
  // `self.name` must still be readable. The new handler then takes `:b` and `:c` and fails after
  // each, which gives the two errors.
  Eval(R"(
    M.BindLua_LBridgeManager({name = 'first', ZeltoOnBridgeMessage = function(self, text)
      M.BindLua_LBridgeManager({ZeltoOnBridgeMessage = function(_, text) heard = heard .. text; error('broken') end})
      collectgarbage()
      heard = heard .. self.name .. text
    end}, 'dev'))");
  for (const char* text : {":a", "", ":b", ":c"})
    Application::PostMessage("RootGame", "OnBridgeMessage", text);
  RunFrames();
  EXPECT_EQ(Heard(), "first:a:b:c");
  EXPECT_THAT(TakeLines(LogType::Warning), ElementsAre("null sdk call back message"));
  EXPECT_EQ(TakeErrors().size(), 2u);

  // Passes if a late message does not touch the closed Lua state.
  CloseLua();
  manager->OnBridgeMessage("after the state has closed");
}

TEST_F(BridgeTest, LogLinesAreForwardedOnceAndErrorsRaiseTheBox) {
  NativeSide native;
  // Enabling twice must not double the lines, and the `echo` logged inside the handler must not
  // call it again.
  Eval(R"(
    bridge = {}
    M.BindLua_LBridgeManager(bridge, 'dev')
    M.DoEnableLogCallback(true)
    M.DoEnableLogCallback(true)
    B.OutputDebugString('too early')
    function bridge:ZeltoOnLogMessage(text, kind) heard = heard .. kind .. text; B.OutputDebugString('echo') end
    XFrameWork.XMain.platformErr = true)");
  Log::Warning("careful");
  EXPECT_EQ(Heard() + native.Take(), "2Warning | careful");
  Log::Error("bad");
  EXPECT_THAT(Heard(), StartsWith("0Error | bad\n"));
  EXPECT_THAT(native.Take(),
              testing::AllOf(StartsWith(".MessageBox(Error | bad\n"), testing::EndsWith(",Error,False,) ")));

  SetPlatform(Platform::Editor);
  Log::Error("in the editor");
  EXPECT_EQ(native.Take(), "");
  // Throws away the editor error's line, so that the last check sees the warning alone.
  Heard();
  Eval("M.DoEnableLogCallback(false)");
  Log::Warning("unheard");
  EXPECT_EQ(Heard(), "");
  TakeErrors();
}

}  // namespace
