#pragma once

#include "engine/reflect/ClassInfo.h"

namespace Pack {

// "game.json".
struct GameSettings {
  // The defaults when the game has no such file.
  static GameSettings Read(const std::string& gameFolder);

  std::string appVer = "1.0.0";
  std::string resVer = "1";
  std::string resKey;
  std::string resTime;
  // Beginnings of the asset paths that get a bundle each, and not their folder's.
  std::vector<std::string> fileBundles;
  // Beginnings of the names of the bundles that are extracted on demand.
  std::vector<std::string> extracts;

  static void Describe(Engine::Class<GameSettings>& c);
};

}  // namespace Pack
