#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/LuaState.h"
#include "support/Paths.h"

namespace Testing {

// A line as tests take it: the message, and below it the stack where the line was written while a script ran,
// so that it shows the script's traceback.
std::string TakenText(const Engine::LogEntry& line);

// The fixture for tests that need frames, a scene or scripts. Frames last kStep, and the platform's folders
// lie in a scratch folder. An error or exception line that the test does not take fails it.
class EngineTest : public testing::Test {
 public:
  static constexpr float kStep = 0.02f;

  EngineTest();
  ~EngineTest() override;
  // Quits the engine while the members of a derived fixture still live. An override calls it last.
  void TearDown() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // For work on other threads: runs frames until `isDone`, and fails the test if that takes far too long.
  bool RunUntil(const std::function<bool()>& isDone);

  template <class T>
  Engine::Handle<T> Spawn(std::string name = "Object",
                          const Engine::Handle<Engine::Transform>& parent = nullptr) {
    return Engine::SceneObject::New(std::move(name), parent)->AddComponent<T>();
  }

  // Opened on first use, with coroutines.
  virtual Engine::LuaState& Lua();
  void CloseLua();
  // Runs a chunk, and gives its results as text, joined by " ". A script error is thrown.
  std::string Eval(std::string_view code);
  // The message, without its traceback, of the error that the chunk raises; "" when it raises none.
  std::string ErrorOf(std::string_view code);
  // Makes an object a global. For other values: Lua().Globals().Set(name, value).
  void Expose(std::string_view name, const Engine::HandleBase& object);

  // The messages logged so far, which are then forgotten: errors and exceptions, or those of one type.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeLines(Engine::LogType type);
  // A taken line that was written while a script ran: the message, then a stack that ends in the script's
  // traceback.
  static testing::Matcher<const std::string&> FromScript(const std::string& message);

  ScratchFolder scratch;

 private:
  std::vector<std::string> Take(const std::function<bool(Engine::LogType)>& wants);

  std::mutex mLinesMutex;
  std::vector<Engine::LogEntry> mLines;
  Engine::Log::Listener mListener;
  std::unique_ptr<Engine::LuaState> mLua;
};

}  // namespace Testing
