/*
 * Keeps script values alive for C++ by holding each in a slot of Lua's registry. Copies of a
 * handle share one Reference, which counts as held only while its epoch is current and its slot
 * has not been given up. To work on a value, the code pushes it onto the stack of a Frame, whose
 * end clears the stack again.
 */
#include "engine/script/LuaValue.h"

#include "engine/script/Convert.h"
#include "engine/script/Runtime.h"

namespace Engine {

using Script::gRuntime;

struct LuaValue::Reference {
  Reference(lua_State* L, int index)
      : epoch(gRuntime.epoch), type(lua_type(L, index)), identity(lua_topointer(L, index)) {
    lua_pushvalue(L, index);
    slot = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  ~Reference() { GiveUp(); }

  bool IsHeld() const { return epoch == gRuntime.epoch && slot > 0; }
  void GiveUp() {
    // The exchange makes a later call do nothing. Freeing the slot twice could release a value
    // that has since moved into it.
    if (IsHeld()) luaL_unref(gRuntime.running, LUA_REGISTRYINDEX, std::exchange(slot, LUA_NOREF));
  }

  uint32_t epoch;
  int type;
  const void* identity;
  int slot;
  int shares = 1;
};

LuaValue::LuaValue(lua_State* L, int index) {
  // After a close in mid-call the epoch has already moved on, so a Reference made then would pass
  // as held; the `isOpen` test prevents that.
  if (gRuntime.isOpen && !lua_isnoneornil(L, index)) mReference = std::make_shared<Reference>(L, index);
}

LuaValue::operator bool() const { return mReference && mReference->IsHeld(); }

LuaValue::Kind LuaValue::GetKind() const {
  switch (*this ? mReference->type : LUA_TNIL) {
    case LUA_TNIL: return Kind::Nil;
    case LUA_TBOOLEAN: return Kind::Bool;
    case LUA_TNUMBER: return Kind::Number;
    case LUA_TSTRING: return Kind::String;
    case LUA_TTABLE: return Kind::Table;
    case LUA_TFUNCTION: return Kind::Function;
    default: return Kind::Other;
  }
}

bool LuaValue::operator==(const LuaValue& other) const {
  if (!*this || !other) return !*this && !other;
  const Script::Frame frame;
  Push(frame.L);
  other.Push(frame.L);
  // No `__eq` runs: two handles of one table are equal, two vectors with the same numbers are not.
  return lua_rawequal(frame.L, -1, -2);
}

void LuaValue::AddShare() const {
  if (*this) ++mReference->shares;
}

void LuaValue::Release() const {
  if (*this && --mReference->shares == 0) mReference->GiveUp();
}

std::string LuaValue::ToString() const {
  switch (GetKind()) {
    case Kind::Nil: return {};
    case Kind::Bool: return ToText(As<bool>());
    case Kind::Number: return ToText(As<double>());
    case Kind::String: return As<std::string>();
    default: break;
  }
  const Script::Frame frame;
  lua_rawgeti(frame.L, LUA_REGISTRYINDEX, gRuntime.toString);
  Push(frame.L);
  frame.Call(1, 1);
  return Script::Read<std::string>(frame.L, -1);
}

void LuaValue::Push(lua_State* L) const {
  *this ? lua_rawgeti(L, LUA_REGISTRYINDEX, mReference->slot) : lua_pushnil(L);
}

// Null once the value is given up, as the collector may then reuse the address.
const void* LuaValue::Identity() const { return *this ? mReference->identity : nullptr; }

std::vector<LuaValue> LuaFunction::CallWith(const std::vector<LuaValue>& args) const {
  if (!*this) return {};
  const Script::Frame frame;
  if (!lua_checkstack(frame.L, std::ssize(args) + 1))
    throw RangeError("too many arguments for a script call");
  const int before = lua_gettop(frame.L);
  Push(frame.L);
  for (const LuaValue& arg : args) arg.Push(frame.L);
  frame.Call(std::ssize(args), LUA_MULTRET);

  std::vector<LuaValue> results;
  // With `before` at 3, two results lie in slots 4 and 5.
  for (int index = before + 1; index <= lua_gettop(frame.L); ++index) results.emplace_back(frame.L, index);
  return results;
}

LuaTable LuaTable::New() {
  const Script::Frame frame;
  lua_newtable(frame.L);
  return {frame.L, -1};
}

LuaFunction LuaTable::GetFunction(std::string_view name) const {
  if (!*this) return {};
  const Script::Frame frame;
  return Script::PushMethod(frame.L, *this, name) ? LuaFunction(frame.L, -2) : LuaFunction();
}

}  // namespace Engine
