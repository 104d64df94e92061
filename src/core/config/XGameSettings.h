#pragma once

#include "engine/scene/Asset.h"

namespace XFrameWork {

struct GameSettingVar {
  static void Describe(Engine::Class<GameSettingVar>& c);

  std::string varName;
  std::string varVal;
};

// A settings asset that the game's makers fill in. The framework itself reads none.
class XGameSettings : public Engine::Asset {
 public:
  static void Describe(Engine::Class<XGameSettings, Engine::Asset>& c);

  int resMode = 0;
  bool debugMode = false;
  bool logEnable = false;
  bool updateMode = false;
  bool networkMode = false;
  bool luaByteMode = false;
  bool showFps = false;
  int gameFrameRate = 0;
  std::vector<GameSettingVar> gameSettingVars;
};

}  // namespace XFrameWork
