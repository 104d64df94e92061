#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {

// The running program: its main loop, its settings, and the news that the system has for it.
class Application {
 public:
  // Components subscribe with Bind. Each handler runs behind a boundary. All are emptied at shutdown.
  struct Events {
    // Before the scene is destroyed.
    Event<> quit;
    // After `quit`, for services.
    Event<> quitting;
    Event<bool> focus;
    Event<bool> pause;
    Event<> lowMemory;
    // Asked when a quit is requested; one false answer refuses it.
    std::vector<Callback<bool()>> quitQueries;
  };

  struct Settings {
    // 0 or less runs unpaced, or at the display's rate.
    int targetFrameRate = -1;
    // When false, frames pause while the application has no focus.
    bool runInBackground = true;
    // Seconds without input before the screen may sleep.
    int sleepTimeout = kSystemSleep;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
  };
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  static Events events;
  static Settings settings;

  // Runs frames until a quit is granted or `frameLimit` have run. Frames of a set length are not paced.
  static void Run(std::optional<int> frameLimit = std::nullopt);
  // Raises the quit events, then destroys everything. The engine can start again afterwards.
  static void Shutdown();

  // Ends Run after this frame, unless a quit query refuses.
  static void RequestQuit();
  // The same without asking.
  static void Exit(int exitCode);
  // Set once a quit has been granted.
  static std::optional<int> ExitCode();

  // For the window and for tests. The first two raise their event on a change only.
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);
  static void ReportLowMemory();
  static bool IsFocused();

  // From any thread: runs `work` on the main thread early in the next frame.
  static void Post(std::function<void()> work);
  // From any thread: a message with a text for the active object of that name.
  static void PostMessage(std::string objectName, std::string method, std::string argument);

  // With the program's own name first.
  static const std::vector<std::string>& Arguments();
  static void SetArguments(std::vector<std::string> arguments);
  // The user's language in English, such as "English", "ChineseSimplified" or "Unknown".
  static std::string SystemLanguage();

  static void Describe(Class<Application>& c);
};

}  // namespace Engine
