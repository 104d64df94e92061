#pragma once

struct lua_State;

namespace Engine {

// Opens "pb", "lpeg", "bit", "socket.core", "crypt", "serialize", "luaseri", "cjson" and "cjson.safe", so
// that `require` finds them. Leaves the stack as it was, and needs no protected call around it: a failure
// is a ScriptError.
void OpenNativeModules(lua_State* L);

}  // namespace Engine
