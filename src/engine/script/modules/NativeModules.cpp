/*
 * Opens the native modules and stores what they return in Lua's table of loaded modules, where
 * `require` looks first. OpenAll does the work inside a protected call, and OpenNativeModules
 * turns a failure into an exception.
 */
#include "engine/script/modules/NativeModules.h"

#include "engine/script/modules/Module.h"

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace Engine {
namespace {

constexpr luaL_Reg kModules[] = {
    {"pb", Modules::OpenPb},
    {"lpeg", luaopen_lpeg},
    {"bit", luaopen_bit},
    {"socket.core", luaopen_socket_core},
    {"crypt", Modules::OpenCrypt},
    {"serialize", Modules::OpenSerialize},
    {"luaseri", Modules::OpenSerialize},
    {"cjson", luaopen_cjson},
    {"cjson.safe", luaopen_cjson_safe},
};

int OpenAll(lua_State* L) {
  // In Lua 5.1 this is the table that scripts see as package.loaded.
  luaL_findtable(L, LUA_REGISTRYINDEX, "_LOADED", 0);
  const int loaded = lua_gettop(L);
  for (const auto& [name, open] : kModules) {
    // The standard libraries have opened "bit" already.
    lua_getfield(L, loaded, name);
    if (lua_isnil(L, -1)) {
      lua_pushcfunction(L, open);
      // Passes the module's name as its argument, as `require` does.
      lua_pushstring(L, name);
      lua_call(L, 1, 1);
      lua_setfield(L, loaded, name);
    }
    lua_pop(L, 1);
  }
  return 0;
}

}  // namespace

void OpenNativeModules(lua_State* L) {
  if (lua_cpcall(L, OpenAll, nullptr) == 0) return;
  // Copied before the pop, after which Lua may free the string.
  const std::string problem(Modules::ToText(L, -1));
  lua_pop(L, 1);
  throw ScriptError("cannot open the native modules: " + problem);
}

}  // namespace Engine
