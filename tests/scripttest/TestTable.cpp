/*
 * Supplies the scripts' test table: a C++ half that feeds input and reads the log, screen, sound
 * and resources, and a Lua half that runs the cases. Install hooks into the log and into each
 * boot; the Lua half then collects cases from main.lua and runs them in a coroutine. Failures,
 * progress and kept numbers live in globals here, because a reboot replaces the Lua state.
 * TakeProblems closes the run by turning leftovers into failures.
 */
#include "scripttest/TestTable.h"

#include <malloc.h>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/InputFeed.h"
#include "engine/script/Class.h"
#include "shell/lua/XLuaManager.h"
#include "support/EngineTest.h"
#include "support/ScriptedKeyboard.h"

// Defined under a sanitizer, whose allocator replaces the C library's.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace Testing {

using namespace Engine;

namespace {

// The chunk runs before main.lua, so its coroutine waits a frame for the cases to be registered.
// Progress is stored before a body runs: if case 2 of 3 reboots, 3 is already stored and the new
// state goes on there instead of repeating case 2. Reboot waits on a condition that stays false,
// so the rest of that body is not run. Near is written as a negated <= so that NaN fails. Level 2
// in the errors points at the calling test line.
constexpr std::string_view kScriptHalf = R"lua(
local progress = ...
local cases = {}
local PATIENCE = 120 -- seconds of true time, for work on other threads
local function define(name, body) rawset(Test, name, body) end

define("Case", function(name, body) cases[#cases + 1] = {name = name, body = body} end)

define("Equal", function(actual, expected)
  if actual ~= expected then error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 2) end
end)

define("Near", function(actual, expected, tolerance)
  if not (math.abs(actual - expected) <= (tolerance or 0.001)) then
    error(("expected about %s, got %s"):format(expected, actual), 2)
  end
end)

define("Contains", function(text, part)
  if not tostring(text):find(part, 1, true) then error(("expected %q in %q"):format(part, tostring(text)), 2) end
end)

define("WaitFrames", function(count)
  for _ = 1, count or 1 do Engine.WaitFrame() end
end)

define("WaitUntil", function(isDone)
  local limit = os.time() + PATIENCE
  while not isDone() do
    if os.time() > limit then error("what the test waits for never happened", 2) end
    Engine.WaitFrame()
  end
end)

define("Tap", function(position)
  Test.TouchDown(0, position)
  Test.TouchUp(0)
  Test.WaitFrames(3)
end)

define("Drag", function(from, to, frames)
  frames = frames or 10
  Test.TouchDown(0, from)
  for frame = 1, frames do
    Test.WaitFrames()
    Test.TouchMove(0, Engine.Vector2.Lerp(from, to, frame / frames))
  end
  Test.WaitFrames()
  Test.TouchUp(0)
  Test.WaitFrames(2)
end)

define("Press", function(key)
  Test.KeyDown(key)
  Test.KeyUp(key)
  Test.WaitFrames(3)
end)

define("Reboot", function()
  assert(XFrameWork.XMain.RebootGame(), "the reboot was refused")
  Test.WaitUntil(function() return false end)
end)

Engine.StartCoroutine(function()
  Engine.WaitFrame()
  if #cases == 0 then Test.Fail("main.lua has no Test.Case") end
  for index = progress(), #cases do
    progress(index + 1)
    local ok, problem = xpcall(cases[index].body, debug.traceback)
    if not ok then Test.Fail(cases[index].name .. ": " .. tostring(problem)) end
  end
  Test.Finish()
end)
)lua";

// Guards gLines, which the log listener appends to and TakeLinesIf reads and trims.
std::mutex gLinesMutex;
std::vector<LogEntry> gLines;
std::optional<Log::Listener> gListener;

std::vector<std::string> gFailures;
bool gFinished = false;
int gNextCase = 1;
int gBootCount = 0;
// Numbers that a script stores before a reboot to compare with afterwards.
std::map<std::string, double> gKept;
// A phone's keyboard, which fields use under "android" and "ios".
std::shared_ptr<ScriptedKeyboard> gKeyboard;

// Hands out the wanted lines in the order they were logged and removes just those. With a log, an
// error and a warning waiting, TakeErrors returns the error and leaves the other two for
// TakeLines.
std::vector<std::string> TakeLinesIf(const std::function<bool(LogType)>& wants) {
  const std::lock_guard lock(gLinesMutex);
  std::vector<std::string> messages;
  for (const LogEntry& line : gLines) {
    if (wants(line.type)) messages.push_back(Testing::TakenText(line));
  }
  std::erase_if(gLines, [&](const LogEntry& line) { return wants(line.type); });
  return messages;
}

// Whatever is neither a plain log nor a warning counts, so exceptions and asserts are failures
// too.
bool IsFailure(LogType type) { return type != LogType::Log && type != LogType::Warning; }
std::vector<std::string> TakeErrors() { return TakeLinesIf(IsFailure); }
std::vector<std::string> TakeLines() { return TakeLinesIf(std::not_fn(IsFailure)); }

// Only records the problem; the caller goes on, which lets later cases run after a failed one.
void Fail(std::string problem) { gFailures.push_back(std::move(problem)); }

// The flag tells a finished test from a game that quit by itself. The exit code stays a success
// even with failures, as those are reported through TakeProblems.
void Finish() {
  gFinished = true;
  Application::Exit(EXIT_SUCCESS);
}

// Without an argument it reads the stored case number; with one it replaces it. Both return the
// current value.
int Progress(std::optional<int> nextCase) { return gNextCase = nextCase.value_or(gNextCase); }

double HeapBytes() {
  // A weak symbol that nothing defines has a null address, so this asks whether a sanitizer is
  // linked in. Otherwise glibc is asked, which counts blocks it maps directly in hblkhd, apart
  // from uordblks.
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// Types the whole text on the phone's keyboard, and with `done` closes it as its return key does.
void KeyboardType(std::string text, bool done) {
  // Checked before anything changes, so no text is left in a keyboard that no field reads.
  if (!gKeyboard->IsActive()) throw InvalidOperationError("no field has opened the keyboard");
  gKeyboard->SetText(std::move(text));
  if (done) gKeyboard->status = SoftKeyboard::Status::Done;
}

// What a long run must not pile up.
std::map<std::string, double> Resources() {
  // Each directory entry stands for one thread or descriptor. Listing /proc/self/fd opens a
  // descriptor itself, which adds the same one to each count and cancels out when two are
  // compared.
  const auto count = [](const char* folder) {
    return double(std::distance(std::filesystem::directory_iterator(folder), {}));
  };
  const Graphics::Statistics& graphics = Graphics::GetStatistics();
  return {{"heap", HeapBytes()},
          {"threads", count("/proc/self/task")},
          {"descriptors", count("/proc/self/fd")},
          {"glObjects", double(graphics.liveObjects)},
          {"textureBytes", double(graphics.textureBytes)}};
}

// Captures the whole screen for a single pixel, so many calls in one frame are costly.
Color Pixel(int x, int y) { return Graphics::CaptureScreen().Get(x, y).ToColor(); }
void Capture(const std::string& path) { ReplaceFile(path, Graphics::CaptureScreen().EncodePng()); }

// The peak regardless of sign: samples of 0.2 and -0.6 give 0.6, and an empty mix gives 0.
float Loudness() {
  float peak = 0;
  for (const float sample : AudioDevice::LastMix()) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace

void TestTable::Install() {
  gKeyboard = ScriptedKeyboard::Install();
  gListener.emplace([](const LogEntry& entry) {
    const std::lock_guard lock(gLinesMutex);
    gLines.push_back(entry);
  });
  // Called for each new Lua state, so the count is 1 in the first boot and 2 after one reboot.
  // Progress is passed as the chunk's argument and is not part of the `Test` table.
  XFrameWork::XLuaManager::beforeMain.Add([](LuaState& state) {
    ++gBootCount;
    state.Compile(kScriptHalf, "Test").Call(Callback<int(std::optional<int>)>(&Progress));
  });
}

std::vector<std::string> TestTable::TakeProblems() {
  // The listener goes first, so the set of lines no longer grows. Errors that no script took then
  // become failures, behind those the cases recorded themselves.
  gListener.reset();
  for (const std::string& line : TakeErrors()) Fail("an error line that the test did not take: " + line);
  if (!gFinished) Fail("the game ended before the test had finished");
  return std::exchange(gFailures, {});
}

// The Lua half calls Fail, Finish and several input functions by the names given here, so a rename
// must be made in both places.
void TestTable::Describe(Class<TestTable>& c) {
  c.Publish("Test");
  c.Method<&Fail>("Fail");
  c.Method<&Finish>("Finish");
  c.Field<&gBootCount>("bootCount", ReadOnly);
  c.Field<&gKept>("kept");

  c.Method<&TakeErrors>("TakeErrors");
  c.Method<&TakeLines>("TakeLines");
  c.Method<&Pixel>("Pixel");
  c.Method<&Capture>("Capture");
  c.Method<&Loudness>("Loudness");
  c.Method<&HeapBytes>("HeapBytes");
  c.Method<&Resources>("Resources");
  c.Method<&KeyboardType>("KeyboardType", Defaults(false));

  c.Method<&InputFeed::TouchDown>("TouchDown");
  c.Method<&InputFeed::TouchMove>("TouchMove");
  c.Method<&InputFeed::TouchUp>("TouchUp");
  c.Method<&InputFeed::TouchCancel>("TouchCancel");
  c.Method<&InputFeed::MouseMove>("MouseMove");
  c.Method<&InputFeed::MouseLeave>("MouseLeave");
  c.Method<&InputFeed::MouseDown>("MouseDown", Defaults(MouseButton::Left));
  c.Method<&InputFeed::MouseUp>("MouseUp", Defaults(MouseButton::Left));
  c.Method<&InputFeed::Scroll>("Scroll");
  c.Method<&InputFeed::KeyDown>("KeyDown");
  c.Method<&InputFeed::KeyUp>("KeyUp");
  // Some script names differ from the C++ ones: Text becomes Type, Composition becomes Compose and
  // Acceleration becomes Accelerate.
  c.Method<&InputFeed::Text>("Type");
  c.Method<&InputFeed::Composition>("Compose");
  c.Method<&InputFeed::Command>("Command");
  c.Method<&InputFeed::Acceleration>("Accelerate");

  c.Method<&Application::SetFocused>("SetFocused");
  c.Method<&Application::SetPaused>("SetPaused");
  c.Method<&Application::ReportLowMemory>("ReportLowMemory");
  c.Method<&Application::PostMessage>("PostMessage");
}
ENGINE_CLASS(TestTable);

}  // namespace Testing
