#pragma once

#include <deque>
#include <functional>
#include <source_location>
#include <span>

#include "engine/reflect/ClassInfo.h"

struct lua_State;

// What scripts see of a class. Class.h fills it in; the binder and the reference's generator read it.
namespace Engine {

struct ScriptType {
  // In the notation of Lua annotations: "integer", "string?", "Engine.Transform[]".
  std::string (*name)();
  int (*match)(lua_State* L, int index);
};

// One C++ signature.
struct ScriptOverload {
  int (*invoke)(lua_State* L);
  // The whole call, for a member with this one signature and no defaults; null where there is none.
  int (*exact)(lua_State* L) = nullptr;
  // A method's `self` is the first.
  std::span<const ScriptType* const> parameters;
  // Several results are joined by ", "; none is "".
  std::string (*resultName)();
  bool hasSelf = false;
  // Whether the last parameter stands for any number of arguments.
  bool isVariadic = false;
  // Of the last parameters; each pushes its value.
  std::vector<std::function<void(lua_State*)>> defaults;
  // The call in the description that added it; the reference's generator reads the parameters' names there.
  std::source_location declaredAt;
  // Of a function that reads the stack itself: the signature that the reference shows for it, or null.
  const ScriptOverload* shown = nullptr;
};

struct ScriptFunction {
  const ClassInfo* owner = nullptr;
  std::string_view name;
  std::vector<ScriptOverload> overloads;
  // Whether it reads or writes a property.
  bool isAccessor = false;
};

struct ScriptProperty {
  ScriptFunction get;
  // Without overloads when the property is read-only.
  ScriptFunction set;
  bool isStatic = false;
};

struct ScriptClass {
  // Without what is inherited.
  std::deque<ScriptFunction> functions;
  std::deque<ScriptProperty> properties;

  // Registry slots, made on first use in the state of that epoch.
  uint32_t epoch = 0;
  int metatable = 0;
  int instances = 0;
};

ScriptClass& ScriptClassOf(const ClassInfo& type);

}  // namespace Engine
