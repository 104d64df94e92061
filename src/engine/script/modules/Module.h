#pragma once

#include <lua.hpp>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/script/Stack.h"

// What our own native modules share.
namespace Engine::Modules {

int OpenPb(lua_State* L);
int OpenCrypt(lua_State* L);
int OpenSerialize(lua_State* L);

// How far tables may nest. It also ends the walk of a table that holds itself.
constexpr int kMaxDepth = 100;

// `Function` as scripts call it: its exceptions become Lua errors.
template <lua_CFunction Function>
int Exported(lua_State* L) {
  std::string problem;
  try {
    return Function(L);
  } catch (const std::exception& error) {
    problem = error.what();
  }
  return luaL_error(L, "%s", problem.c_str());
}

// Empty for what is neither string nor number. A number on the stack is turned into a string.
inline std::string_view ToText(lua_State* L, int index) {
  size_t size = 0;
  const char* data = lua_tolstring(L, index, &size);
  return {data, size};
}

// Takes `Engine.Bytes` too.
inline std::string_view CheckText(lua_State* L, int argument) {
  if (ByteSpan bytes; Script::ToByteSpan(L, argument, bytes)) return AsText(bytes);
  size_t size = 0;
  const char* data = luaL_checklstring(L, argument, &size);
  return {data, size};
}

inline void PushText(lua_State* L, std::string_view text) {
  lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

// Call on entering a table `depth` levels down: makes room on the stack for the work on that level.
inline void EnterTable(lua_State* L, int depth) {
  if (depth > kMaxDepth) throw FormatError("tables are nested too deeply, or one holds itself");
  luaL_checkstack(L, 8, "nested tables");
}

}  // namespace Engine::Modules
