/*
 * Runs frames until an exit code is set or the frame limit is reached, and holds the settings,
 * events and focus state that the loop works with. Exit only records a code, so the current frame
 * is finished before Run sees it. Post takes work from other threads and the Deliveries phase runs
 * it. Shutdown clears the exit code, so ExitCode has to be read before it.
 */
#include "engine/host/Application.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <unicode/locid.h>

#include "engine/base/Log.h"
#include "engine/host/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
  std::optional<int> exitCode;
  bool focused = true;
  bool paused = false;
};

State gState;
std::vector<std::string> gArguments;

std::mutex gPostedMutex;
std::vector<std::function<void()>> gPosted;

// The queue is taken under the lock but run outside it, so work may itself call Post without a
// deadlock. What it posts waits for the next Deliveries phase.
std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(gPostedMutex);
  return std::exchange(gPosted, {});
}

const FrameHook kRunPosted(Phase::Deliveries, [] {
  for (const auto& work : TakePosted()) Guarded(work);
});

// A late frame is not made up for by hurrying the next ones.
void WaitForNextFrame(Clock::time_point& due) {
  const int rate = Application::settings.targetFrameRate;
  if (rate <= 0 || Time::Step() > 0) return;
  // A rate of 60 gives steps of 16,666,666 ns. A due time that has already passed becomes the
  // present, and the sleep then returns at once.
  due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Clock::now());
  std::this_thread::sleep_until(due);
}

bool IsSuspended() { return !gState.focused && !Application::settings.runInBackground; }

}  // namespace

Application::Events Application::events;
Application::Settings Application::settings;

void Application::Run(std::optional<int> frameLimit) {
  Clock::time_point due = Clock::now();
  for (int64_t frames = 0; !gState.exitCode && (!frameLimit || frames < *frameLimit);) {
    // A run with a frame limit ignores suspension, so it reaches its limit even without focus.
    if (IsSuspended() && !frameLimit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      Frame::RunInputOnly();
    } else {
      Frame::Run();
      ++frames;
      WaitForNextFrame(due);
    }
  }
}

void Application::Shutdown() {
  RaiseGuarded(events.quit);
  RaiseGuarded(events.quitting);
  Frame::Shutdown();
  // Work that is still queued is dropped without being run, including what was posted during the
  // steps above.
  TakePosted();
  events = {};
  settings = {};
  gState = {};
}

void Application::RequestQuit() {
  bool granted = true;
  for (const Callback<bool()>& query : std::vector(events.quitQueries)) {
    // The query stands before granted, so each one is asked even after a refusal. One that throws
    // leaves the answer as it was.
    if (query) Guarded([&] { granted = query() && granted; });
  }
  if (granted) Exit(0);
}

void Application::Exit(int exitCode) {
  // The first nonzero code wins: calls with 0, 3 and 5 leave 3.
  if (gState.exitCode.value_or(0) == 0) gState.exitCode = exitCode;
}

std::optional<int> Application::ExitCode() { return gState.exitCode; }

void Application::SetFocused(bool focused) {
  // The state changes before the event is raised, so a handler that calls IsFocused gets the new
  // value.
  if (std::exchange(gState.focused, focused) != focused) RaiseGuarded(events.focus, focused);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(gState.paused, paused) != paused) RaiseGuarded(events.pause, paused);
}

void Application::ReportLowMemory() { RaiseGuarded(events.lowMemory); }
bool Application::IsFocused() { return gState.focused; }

void Application::Post(std::function<void()> work) {
  const std::lock_guard lock(gPostedMutex);
  gPosted.push_back(std::move(work));
}

void Application::PostMessage(std::string objectName, std::string method, std::string argument) {
  // The object is looked up when the work runs, not when it is posted. If none has that name by
  // then, the message is dropped.
  Post([=] {
    if (const Handle<SceneObject> object = SceneObject::Find(objectName))
      object->SendMessage(method, argument);
  });
}

const std::vector<std::string>& Application::Arguments() { return gArguments; }
void Application::SetArguments(std::vector<std::string> arguments) { gArguments = std::move(arguments); }

std::string Application::SystemLanguage() {
  icu::Locale locale;
  UErrorCode status = U_ZERO_ERROR;
  // This fills in the script that a locale leaves out: zh_TW becomes zh_Hant_TW, which the test
  // for Hant relies on.
  locale.addLikelySubtags(status);
  if (std::string_view(locale.getLanguage()) == "zh") {
    return std::string_view(locale.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
  }
  icu::UnicodeString inEnglish;
  std::string name;
  locale.getDisplayLanguage(icu::Locale::getEnglish(), inEnglish).toUTF8String(name);
  // ICU answers with the code itself for a language that it does not know.
  return name.empty() || name == locale.getLanguage() ? "Unknown" : name;
}

void Application::Describe(Class<Application>& c) {
  c.Publish("Engine.Application");
  // Scripts get the request that the queries can refuse, not Exit.
  c.Method<&RequestQuit>("Quit");
  c.Property<&CurrentPlatform>("platform");
  c.Property<&IsFocused>("isFocused");
  c.Property<&SystemLanguage>("systemLanguage");
  c.Property<&Arguments>("arguments");
  c.Property<[] { return settings.targetFrameRate; }, [](int rate) { settings.targetFrameRate = rate; }>(
      "targetFrameRate");
  c.Property<[] { return settings.runInBackground; }, [](bool runs) { settings.runInBackground = runs; }>(
      "runInBackground");
  c.Property<[] { return settings.sleepTimeout; }, [](int seconds) { settings.sleepTimeout = seconds; }>(
      "sleepTimeout");
}
ENGINE_CLASS(Application);

}  // namespace Engine
