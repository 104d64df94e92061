/*
 * Starts the packed game from the command line: the arguments go to the engine's Application and
 * to the launch options, and RunGame then supplies the exit code.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/Launch.h"
#include "engine/host/Application.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: tolvo-player [NAME VALUE]...

Runs the packed game in the working directory.

  -platform NAME      act as desktop (the default), android, ios, editor or other
  -headless 1         open no window
  -frames N           quit after N frames
  -step SECONDS       make every frame last that long, and run them unpaced
  -capture FILE.png   save the last frame
  -resolution W,H     the screen's size in pixels: on the desktop from the start, in the editor from
                      the third frame

On the desktop and in the editor, the debug manager also reads:

  -lng LANGUAGE       the system language that scripts are told, such as English
  -update N           the automatic update setting
  -workpath FOLDER/   where the game writes
  -respath FOLDER/    read development bundles from there
  -datapath FOLDER/   read packed data from there
  -confpath FOLDER/   for the scripts, as DebugConfPath
  -loadlua 1          for the scripts, as DebugLuaFiles

A boot that fails ends a run with -frames or without a window, with exit code 1.
)";

}  // namespace

// The try covers the whole body, so an exception from reading the options or from the game itself
// ends as one line on stderr and a failure code.
int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv, argv + argc);
  // Looks through all the arguments before any are interpreted, so "--help" works in any position,
  // even where a value is expected.
  if (std::ranges::count(arguments, "--help") > 0) {
    fmt::print("{}", kUsage);
    return EXIT_SUCCESS;
  }
  // Application and LaunchOptions receive the same full list, with the program's name in first
  // place. The engine has it before the game starts.
  Engine::Application::SetArguments(arguments);
  XFrameWork::LaunchOptions options;
  options.Read(arguments);
  return XFrameWork::RunGame(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "tolvo-player: {}\n", error.what());
  return EXIT_FAILURE;
}
