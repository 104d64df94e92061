#pragma once

#include "engine/gfx/PropertyBlock.h"
#include "engine/script/Class.h"

// For descriptions whose members take a PropertyId: scripts pass a name or a number, and get a number.
namespace Engine {

template <>
struct Script::Convert<PropertyId> {
  static PropertyId Read(lua_State* L, int index) {
    if (!Match(L, index)) ThrowMismatch(L, index, Name);
    if (lua_type(L, index) == LUA_TSTRING) return Convert<std::string_view>::Read(L, index);
    return Convert<int32_t>::Read(L, index);
  }
  static void Push(lua_State* L, PropertyId id) { lua_pushinteger(L, id.Number()); }
  static int Match(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING ? kGoodMatch : Convert<int32_t>::Match(L, index);
  }
  static std::string Name() { return "string|integer"; }
};

// The members that blocks and materials have in common.
template <class T>
void DescribeShaderValues(Members<T>& c) {
  c.template Method<&T::SetInt>("SetInt");
  c.template Method<&T::SetFloat>("SetFloat");
  c.template Method<&T::SetColor>("SetColor");
  c.template Method<&T::SetVector>("SetVector");
  c.template Method<&T::SetMatrix>("SetMatrix");
  c.template Method<&T::SetTexture>("SetTexture");
  c.template Method<&T::SetBuffer>("SetBuffer");
  c.template Method<&T::GetInt>("GetInt");
  c.template Method<&T::GetFloat>("GetFloat");
  c.template Method<&T::GetColor>("GetColor");
  c.template Method<&T::GetVector>("GetVector");
  c.template Method<&T::GetMatrix>("GetMatrix");
  c.template Method<&T::GetTexture>("GetTexture");
}

}  // namespace Engine
