#pragma once

#include "engine/reflect/ClassInfo.h"
#include "engine/script/LuaValue.h"

namespace Engine {

// The Lua state, with the standard libraries, the native modules and every published class. One is open at a
// time. Scripts may cause it to be closed while they run: its memory then stays until the outermost call
// returns.
class LuaState {
 public:
  LuaState();
  LuaState(const LuaState&) = delete;
  ~LuaState() { Close(); }

  // From now on every handle to a script value is missing, and every script callback is empty.
  void Close();
  bool IsOpen() const;
  // What the open state has allocated; 0 without one.
  static size_t MemoryBytes();

  // All three throw a ScriptError for a script that is missing, does not compile or fails.
  LuaFunction Compile(std::string_view code, std::string_view chunkName = "chunk");
  std::vector<LuaValue> DoString(std::string_view code, std::string_view chunkName = "chunk");
  std::vector<LuaValue> DoFile(const std::string& fileName);

  LuaTable Globals();
  // The value at a dotted path from the globals; missing when a step of the path is.
  LuaValue GetValue(std::string_view path);
  // The same for a function, but a miss is logged as a warning.
  LuaFunction GetFunction(std::string_view path);

  void CollectGarbage();

 private:
  void RequireOpen() const;

  uint32_t mEpoch;
};

// Stands for the `Engine` table, so that ENGINE_EXTEND can add functions to it.
struct EngineTable {
  static void Describe(Class<EngineTable>& c);
};

}  // namespace Engine
