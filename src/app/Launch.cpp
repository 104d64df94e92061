/*
 * Turns the command line into LaunchOptions and runs the game from start to exit code. Read looks
 * up each name in kOptions and lets that entry check and store the value. RunGame then applies the
 * options to the engine's global state, fills in the boot plan, builds the first scene and hands
 * control to Application::Run. The boot happens inside that run, so a failure comes back through
 * the plan's onBootFailed hook, which asks MissingGame for an explanation.
 */
#include "app/Launch.h"

#include "app/FirstScene.h"
#include "app/Wiring.h"
#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "diagnostics/ZeltoLogFile.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/StackTrace.h"
#include "engine/base/Strings.h"
#include "engine/base/ToText.h"
#include "engine/gfx/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/http/Url.h"
#include "engine/scene/Time.h"
#include "shell/XMain.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// `expected` completes the error message, as in: expected 1 or 0, got "yes". `read` may have
// changed its field already when it returns false.
struct Option {
  std::string_view name;
  std::string_view expected;
  // False for a value that it does not take.
  bool (*read)(LaunchOptions& options, const std::string& value);
};

constexpr Option kOptions[] = {
    {"-platform", "desktop, android, ios, editor or other",
     [](LaunchOptions& options, const std::string& value) {
       const std::optional<Platform> platform = ParsePlatform(value);
       options.platform = platform.value_or(options.platform);
       return platform.has_value();
     }},
    {"-headless", "1 or 0",
     [](LaunchOptions& options, const std::string& value) {
       options.headless = value == "1";
       return value == "1" || value == "0";
     }},
    {"-frames", "a whole number above 0",
     [](LaunchOptions& options, const std::string& value) {
       // An empty optional compares less than any number, so text that is not a number fails the
       // same test as 0 or -5.
       options.frames = TryParseNumber<int>(value);
       return options.frames > 0;
     }},
    {"-step", "seconds above 0",
     [](LaunchOptions& options, const std::string& value) {
       options.step = TryParseNumber<float>(value).value_or(0);
       // NaN fails the first comparison; infinity passes it and needs the second.
       return options.step > 0 && std::isfinite(options.step);
     }},
    {"-capture", "a file name",
     [](LaunchOptions& options, const std::string& value) {
       options.capture = value;
       return !value.empty();
     }},
    {"-resolution", "a width and a height in pixels, such as 1080,1920",
     [](LaunchOptions& options, const std::string& value) {
       const std::vector<std::string> parts = Split(value, ',');
       // Parts after the second are ignored: 1080,1920,60 gives 1080 by 1920.
       if (parts.size() < 2) return false;
       const std::optional<int> width = TryParseNumber<int>(parts[0]), height = TryParseNumber<int>(parts[1]);
       if (!width || !height || *width < 1 || *height < 1) return false;
       options.resolution = Vector2Int(*width, *height);
       return true;
     }},
};

// What the boot looked for and did not find, or "" when the game is there and failed for another reason. A
// package's address is not looked into: the resource manager has said what it could not read there.
std::string MissingGame() {
  // The two modes need different files: Res a bundle, Data a manifest. Any other mode gets no
  // explanation.
  if (XAppVariant::ResMode() == XResMode::Res) {
    const std::string bundle = XAppVariant::LocalBundlesRoot() + std::string(XAppConst::ResDirResName);
    if (IsFile(bundle)) return "";
    return Concat("There is no game here: the player looked for the bundle ", bundle,
                  ". `tolvo-pack --bundles SOURCE OUT` makes a game's bundles in OUT/bundles/.");
  }
  if (XAppVariant::ResMode() != XResMode::Data) return "";
  const std::string manifest = XAppVariant::AppDataPath() + std::string(XAppConst::DataJsonFullName);
  if (IsLocalAddress(manifest) || IsFile(manifest)) return "";
  return Concat(
      "There is no game here: the player looked for ", manifest,
      ". `tolvo-pack SOURCE OUT` packs a game into OUT/Streamingassets/data/; start the player in OUT.");
}

// A window that does not open is no error here. RunGame goes on, and then treats a failed boot as
// the end of the run.
void OpenDevices() {
  AudioDevice::UseSpeakers();
  if (!Window::Open(XAppConst::AppName))
    Log::Warning("There is no display, so the game runs without a window");
}

}  // namespace

void LaunchOptions::Read(const std::vector<std::string>& arguments) {
  // Steps over pairs, so an unknown name is skipped together with its value. A name that comes
  // last is read with an empty value.
  for (size_t at = 1; at < arguments.size(); at += 2) {
    const Option* option = std::ranges::find(kOptions, arguments[at], &Option::name);
    if (option == std::end(kOptions)) continue;
    const std::string value = at + 1 < arguments.size() ? arguments[at + 1] : "";
    if (!option->read(*this, value))
      throw ArgumentError(option->name, Concat("expected ", option->expected, ", got \"", value, '"'));
  }
}

int RunGame(const LaunchOptions& options) {
  // Runs after the return value is computed, so the capture and the exit code below are still
  // taken from a live engine.
  const ScopeExit shutDown(Application::Shutdown);
  PrepareBriefStacks();
  SetPlatform(options.platform);
  Time::SetStep(options.step);
  // The debug manager asks for this size only two frames into the boot, too late for main.lua.
  if (options.resolution && options.platform == Platform::Desktop)
    Screen::SetResolution(options.resolution->x, options.resolution->y, false);
  Guarded(ZeltoLogFile::Init);
  if (!options.headless) OpenDevices();

  // The plan must be complete before Application::Run reaches the boot.
  ConnectFolders();
  // Only a user who has a window can see the failure and close it.
  const bool endsOnFailure = options.frames || !Window::IsOpen();
  // The hook outlives these lines in the static plan, so it holds its own copy of the flag.
  // MissingGame runs only on failure, and so sees the resource mode of that moment.
  XMain::plan.onBootFailed = [endsOnFailure] {
    if (const std::string missing = MissingGame(); !missing.empty()) Log::Error(missing);
    if (endsOnFailure) Application::Exit(EXIT_FAILURE);
  };
  BuildFirstScene();

  Application::Run(options.frames);
  if (!options.capture.empty()) ReplaceFile(options.capture, Graphics::CaptureScreen().EncodePng());
  // Without an exit code from the application, the run counts as a success.
  return Application::ExitCode().value_or(EXIT_SUCCESS);
}

}  // namespace XFrameWork
