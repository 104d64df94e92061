#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Platform.h"
#include "engine/math/Vector.h"

namespace XFrameWork {

// The player's own options.
struct LaunchOptions {
  // Reads name and value pairs behind the program's name. Other names are left to the debug manager and the
  // scripts. An ArgumentError names an option whose value is missing or wrong.
  void Read(const std::vector<std::string>& arguments);

  Engine::Platform platform = Engine::Platform::Desktop;
  bool headless = false;
  std::optional<int> frames;
  // The length of every frame in seconds; 0 follows the clock.
  float step = 0;
  // Where the last frame is saved as PNG, or "".
  std::string capture;
  // The screen's size in pixels, set before the boot on the desktop.
  std::optional<Engine::Vector2Int> resolution;
};

// Boots the game in Folders::Root(), runs it to its end, and gives the process's exit code.
int RunGame(const LaunchOptions& options);

}  // namespace XFrameWork
