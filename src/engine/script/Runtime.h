#pragma once

#include <cstdint>
#include <string_view>

struct lua_State;

// What the files of this folder share about the one Lua state. Nothing outside of it includes this.
namespace Engine {

struct ClassInfo;

namespace Script {

struct Runtime {
  // Set for as long as the state's memory exists, which a running script can make outlast `isOpen`.
  lua_State* main = nullptr;
  // The coroutine that last called into C++.
  lua_State* running = nullptr;
  bool isOpen = false;
  // Changes whenever a state opens or closes; what was made in another epoch is dead.
  uint32_t epoch = 1;
  // How many Frames are open.
  int depth = 0;

  // Slots of the registry.
  int errorHandler = 0;
  int indexer = 0;
  int toString = 0;
  int prelude = 0;
  int classOfTable = 0;
  int objects = 0;
  int viewMetatable = 0;
  int fieldNames = 0;
};

extern Runtime gRuntime;
extern const std::string_view kPrelude;

// Frees the state when it is closed and no call is running in it.
void FreeStateWhenIdle();
// Pushes a field of the table that the prelude returned.
void PushFromPrelude(lua_State* L, const char* name);

void OpenShapes(lua_State* L);
void OpenUserdata(lua_State* L);
void OpenViews(lua_State* L);
void PublishAll(lua_State* L);
// Sets the members of the class's instances in the table on top.
void FillMetatable(lua_State* L, const ClassInfo& type);

}  // namespace Script
}  // namespace Engine
