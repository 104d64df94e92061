#pragma once

#include "engine/base/Callback.h"

namespace XFrameWork {

// Ties the remote inspector's console to the game's Lua state.
struct RemoteInspectorLuaBinder {
  // The answer of the last chunk run.
  static inline std::string Result;
  static inline Engine::Callback<void(const std::string&)> mDoString;
  // Declared for a second binding, which nothing makes.
  static inline Engine::Callback<void()> mGetString;

  // Registers RemoteInspectorLuaCommand with the inspector's commands.
  static void Init();
  static void BindDoString(Engine::Callback<void(const std::string&)> doString);
  static void DoString(const std::string& content);
};

// The console command "CallLua", alias "lua", in the category "Lua".
struct RemoteInspectorLuaCommand {
  // Runs the chunk and answers the text of its last print, or its failure.
  static std::string CallLua(const std::string& code);
};

}  // namespace XFrameWork
