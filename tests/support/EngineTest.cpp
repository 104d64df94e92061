/*
 * Backs the test fixture. From construction on, a listener collects every log line it hears; Take
 * hands out the lines of the wanted types and forgets them, and TearDown fails the test for errors
 * still left. The Lua state is opened by the first call that needs it, and Eval, ErrorOf and
 * Expose all go through Lua() for that reason.
 */
#include "support/EngineTest.h"

#include "engine/gfx/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/LuaLooper.h"
#include "engine/scene/Time.h"
#include "engine/script/Convert.h"

namespace Testing {

using namespace Engine;

std::string TakenText(const LogEntry& line) {
  return line.stack.find("stack traceback:") != line.stack.npos ? line.Text() : line.message;
}

EngineTest::EngineTest()
    : mListener([this](const LogEntry& entry) {
        // Lines may arrive on another thread while Take reads the list.
        const std::lock_guard lock(mLinesMutex);
        mLines.push_back(entry);
      }) {
  Time::SetStep(kStep);
  Graphics::SetDrawsFrames(false);
  Folders::SetRoot(scratch.Path());
}

EngineTest::~EngineTest() {
  // The platform and the root folder are set outside the fixture, so they would otherwise carry
  // over to the next test.
  SetPlatform(Platform::Desktop);
  Folders::SetRoot("");
}

void EngineTest::TearDown() {
  // The check comes last so that errors logged while the engine quits or the state closes count
  // too.
  Application::Shutdown();
  CloseLua();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  while (count-- > 0) Frame::Run();
}

// Rounded because the quotient of two floats may fall just short of a whole number: 0.5 s at steps
// of 0.02 s is 25 frames.
void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::Step())); }

bool EngineTest::RunUntil(const std::function<bool()>& isDone) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > limit) {
      ADD_FAILURE() << "what the test waits for never happened";
      return false;
    }
    Frame::Run();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

LuaState& EngineTest::Lua() {
  if (!mLua) {
    mLua = std::make_unique<LuaState>();
    const auto host = SceneObject::New("Coroutines");
    // The coroutines are attached to this object, so it has to outlast a change of scene.
    host->KeepAcrossScenes();
    AttachLuaCoroutines(*mLua, *host->GetTransform());
  }
  return *mLua;
}

void EngineTest::CloseLua() { mLua.reset(); }

std::string EngineTest::Eval(std::string_view code) {
  std::string text;
  bool isFirst = true;
  for (const LuaValue& result : Lua().DoString(code, "test")) {
    // A flag rather than a test for empty text, so that an empty first result still gets its
    // separator.
    if (!std::exchange(isFirst, false)) text += ' ';
    text += !result ? "nil" : result.Is<bool>() ? (result.As<bool>() ? "true" : "false") : result.ToString();
  }
  return text;
}

std::string EngineTest::ErrorOf(std::string_view code) {
  try {
    Eval(code);
    return "";
  } catch (const ScriptError& error) {
    // Without a traceback, find gives npos and the whole message is kept.
    return error.Message().substr(0, error.Message().find("\nstack traceback:"));
  }
}

void EngineTest::Expose(std::string_view name, const HandleBase& object) {
  Lua().Globals().Set(name, object.GetObject());
}

std::vector<std::string> EngineTest::Take(const std::function<bool(LogType)>& wants) {
  const std::lock_guard lock(mLinesMutex);
  std::vector<std::string> messages;
  for (const LogEntry& line : mLines) {
    if (wants(line.type)) messages.push_back(TakenText(line));
  }
  // Runs under the same lock as the loop, so exactly the lines returned are erased and none that
  // came in between.
  std::erase_if(mLines, [&](const LogEntry& line) { return wants(line.type); });
  return messages;
}

std::vector<std::string> EngineTest::TakeErrors() {
  return Take([](LogType type) { return type != LogType::Log && type != LogType::Warning; });
}

std::vector<std::string> EngineTest::TakeLines(LogType wanted) {
  return Take([wanted](LogType type) { return type == wanted; });
}

testing::Matcher<const std::string&> EngineTest::FromScript(const std::string& message) {
  // A message that already ends in a line break must not be expected to have two.
  return testing::AllOf(testing::StartsWith(message.ends_with('\n') ? message : message + '\n'),
                        testing::HasSubstr("stack traceback:\n\t"));
}

}  // namespace Testing
