/*
 * Carries a chunk from the inspector's console command to whichever runner was bound, and hands
 * the answer back through the shared Result. The runner returns nothing, so CallLua reads Result
 * right after DoString, and the runner must have set it by then.
 */
#include "diagnostics/RemoteInspectorLuaBinder.h"

#include "engine/inspector/InspectorCommands.h"

namespace XFrameWork {

void RemoteInspectorLuaBinder::Init() {
  Engine::InspectorCommands::Register(
      {.name = "CallLua", .alias = "lua", .category = "Lua", .run = &RemoteInspectorLuaCommand::CallLua});
}

void RemoteInspectorLuaBinder::BindDoString(Engine::Callback<void(const std::string&)> doString) {
  mDoString = std::move(doString);
}

void RemoteInspectorLuaBinder::DoString(const std::string& content) {
  // Without a runner the last answer would pass for this chunk's.
  if (!mDoString)
    Result = "No chunk runner is bound.";
  else
    mDoString(content);
}

std::string RemoteInspectorLuaCommand::CallLua(const std::string& code) {
  RemoteInspectorLuaBinder::DoString(code);
  return RemoteInspectorLuaBinder::Result;
}

}  // namespace XFrameWork
