/*
 * Raises errors from scripts and from native code and checks the stack text logged with them. The
 * ErrorLine fixture listens to the log and stores message and stack as one string, which the tests
 * then match. Alarm lets a script log an error or cause an exception, and Complainer logs an error
 * from its frame update. BriefFunctionName, which shortens native names, is tested by itself on
 * sample symbols.
 */
#include "engine/base/StackTrace.h"
#include "engine/script/Class.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Alarm {
  static void Ring(const std::string& why) { Log::Error("alarm: " + why); }
  static void Check(int index) {
    std::vector<int> levels{1, 2};
    // There are two levels, so the index 3 that the script passes makes this throw, and the error
    // has to travel back through Lua.
    At(levels, index);
  }
  static void Describe(Class<Alarm>& c) {
    c.Publish("Camp.Alarm");
    c.Method<&Alarm::Ring>("Ring");
    c.Method<&Alarm::Check>("Check");
  }
};
ENGINE_CLASS(Alarm);

struct Complainer : Component {
  void OnUpdate() override { Log::Error("the quest table is empty"); }
};
ENGINE_CLASS(Complainer);

// What native code shows of itself: template arguments, parameter lists and result types are noise.
const auto kNoNativeNoise =
    AllOf(Not(HasSubstr("_Z")), Not(HasSubstr("<")), Not(HasSubstr("std::")), Not(HasSubstr("testing::")),
          Not(HasSubstr("lua_")), Not(HasSubstr(".cpp")));

class ErrorLine : public Testing::EngineTest {
 public:
  ErrorLine()
      : mListener([this](const LogEntry& entry) {
          if (entry.type != LogType::Log) lines.push_back(entry.message + '\n' + entry.stack);
        }) {}

  // Must stay declared before mListener: members are destroyed in reverse order, so the listener
  // goes before the list it writes to.
  std::vector<std::string> lines;

 private:
  Log::Listener mListener;
};

TEST_F(ErrorLine, AScriptsLineShowsItsTracebackAndNoNativeNoise) {
  Eval(R"(
    function report(why) Camp.Alarm.Ring(why) end
    function quest() report("no quest") end
    function check() Camp.Alarm.Check(3) end)");
  Eval("quest()");
  Guarded([&] { Eval("check()"); });
  TakeErrors();

  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) {
    EXPECT_THAT(line, AllOf(HasSubstr("stack traceback:\n\t[C]: in function '"), kNoNativeNoise)) << line;
    EXPECT_LT(line.size(), 500u) << line;
  }
  EXPECT_THAT(lines[0], AllOf(StartsWith("alarm: no quest\n"), HasSubstr("[C]: in function 'Ring'"),
                              HasSubstr(":2: in function 'report'"), HasSubstr(":3: in function 'quest'")));
  EXPECT_THAT(lines[1], AllOf(StartsWith("ScriptError: "), HasSubstr(":4: in function 'check'")));
}

TEST_F(ErrorLine, ANativeLineNamesAFewFramesOfOurs) {
  Spawn<Complainer>();
  RunFrames();
  Guarded([] { ThrowOutOfRange(3, 2); });
  TakeErrors();

  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0],
              AllOf(StartsWith("the quest table is empty\n  at Complainer::OnUpdate\n  at Engine::"),
                    HasSubstr("Frame::Run"), kNoNativeNoise));
  EXPECT_THAT(lines[1], StartsWith("RangeError: "));
  // The test framework joins the fixture's and the test's name into this class name, so renaming
  // the test changes the expected text.
  EXPECT_EQ(lines[1].substr(lines[1].find('\n') + 1),
            "  at ErrorLine_ANativeLineNamesAFewFramesOfOurs_Test::TestBody");
  // A line break stands before each frame, so this allows at most six of them.
  for (const std::string& line : lines) EXPECT_LE(std::ranges::count(line, '\n'), 6) << line;
}

TEST(BriefFunctionName, KeepsTheQualifiedNameOnly) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"void XFrameWork::(anonymous namespace)::LogValues<(Engine::LogType)0, "
       "7ul>(Engine::Rest<Engine::LuaValue> "
       "const&)",
       "XFrameWork::LogValues"},
      {"Engine::Script::Frame::Call(int, int) const", "Engine::Script::Frame::Call"},
      {"int Engine::Script::CallFromStack<void, int, void (*)(int), 0ul>(lua_State*, void (* const&)(int))",
       "Engine::Script::CallFromStack"},
      {"Engine::Stepper::Run(Engine::Step)::{lambda(int)#1}::operator()(int) const", "Engine::Stepper::Run"},
      {"std::vector<int, std::allocator<int> >::size() const", "std::vector::size"},
      {"XFrameWork::XMain::Name[abi:cxx11]() const", "XFrameWork::XMain::Name"},
      {"lua_pcall", "lua_pcall"},
  };
  // Brackets nest, as in a function pointer among template arguments, so cutting at the first
  // closing one would leave scraps. A lambda is shown as the function around it.
  for (const auto& [symbol, brief] : cases) EXPECT_EQ(BriefFunctionName(symbol), brief) << symbol;
}

}  // namespace
