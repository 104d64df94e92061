#include "engine/base/Enum.h"
#include "engine/base/ScopeExit.h"
#include "engine/script/Runtime.h"
#include "engine/script/ScriptClass.h"
#include "engine/script/Stack.h"

namespace Engine::Script {
namespace {

int FixedCount(const ScriptOverload& overload) {
  return std::ssize(overload.parameters) - overload.isVariadic;
}
int RequiredCount(const ScriptOverload& overload) {
  return FixedCount(overload) - std::ssize(overload.defaults);
}
bool HasRoomFor(const ScriptOverload& overload, int given) {
  return overload.isVariadic || given <= FixedCount(overload);
}

const ScriptType& ParameterAt(const ScriptOverload& overload, int index) {
  return *overload.parameters[std::min<size_t>(index, overload.parameters.size()) - 1];
}

std::string MemberName(const ScriptFunction& function) {
  return Concat(function.owner->name, '.', function.name);
}

// Negative when an argument does not suit. An overload that misses none beats every one that takes nil for
// some.
int Score(lua_State* L, const ScriptOverload& overload, int given) {
  if (!HasRoomFor(overload, given)) return -1;
  const int required = RequiredCount(overload);
  int score = 0;
  for (int index = 1; index <= std::max(given, required); ++index) {
    const bool takesDefault = index > required && index <= FixedCount(overload) && lua_isnil(L, index);
    const int match = takesDefault ? kWeakMatch : ParameterAt(overload, index).match(L, index);
    if (match == kNoMatch) return -1;
    if (index <= given) score += match;
  }
  return score + (given >= required ? 1000 : 0);
}

[[noreturn]] void RefuseOverloads(lua_State* L, const ScriptFunction& function, int given) {
  const auto list = [](int first, int last, auto text) {
    std::string joined;
    for (int index = first; index <= last; ++index) joined += (index > first ? ", " : "") + text(index);
    return '(' + joined + ')';
  };
  const int first = 1 + function.overloads[0].hasSelf;
  std::string message =
      Concat(MemberName(function), " does not take ",
             list(first, given, [L](int index) { return DescribeValue(L, index); }), "; it takes");
  for (const ScriptOverload& overload : function.overloads) {
    message += ' ' + list(first, std::ssize(overload.parameters),
                          [&](int index) { return ParameterAt(overload, index).name(); });
  }
  throw TypeError(message);
}

// The one signature of a member that is called exactly as it is declared: most calls. Null otherwise.
const ScriptOverload* ExactOverload(const ScriptFunction& function) {
  if (function.overloads.size() != 1) return nullptr;
  const ScriptOverload& overload = function.overloads[0];
  return !overload.isVariadic && overload.defaults.empty() ? &overload : nullptr;
}

const ScriptOverload& Choose(lua_State* L, const ScriptFunction& function, int given) {
  if (function.overloads.size() == 1 && HasRoomFor(function.overloads[0], given))
    return function.overloads[0];
  const ScriptOverload* best = nullptr;
  const ScriptOverload* ofThatLength = nullptr;
  int bestScore = -1;
  int countOfThatLength = 0;
  for (const ScriptOverload& overload : function.overloads) {
    if (const int score = Score(L, overload, given); score > bestScore) {
      best = &overload;
      bestScore = score;
    }
    if (HasRoomFor(overload, given) && given >= RequiredCount(overload)) {
      ofThatLength = &overload;
      ++countOfThatLength;
    }
  }
  if (best) return *best;
  // Its own reading of the arguments will name the wrong one.
  if (countOfThatLength == 1) return *ofThatLength;
  RefuseOverloads(L, function, given);
}

void CompleteArguments(lua_State* L, const ScriptOverload& overload, int given) {
  if (given < FixedCount(overload)) lua_settop(L, FixedCount(overload));
  int index = RequiredCount(overload);
  for (const auto& pushDefault : overload.defaults) {
    if (!lua_isnil(L, ++index)) continue;
    pushDefault(L);
    lua_replace(L, index);
  }
}

// Returns when every argument suits, and so the mismatch came from further inside.
[[gnu::cold]] void BlameArgument(lua_State* L, const ScriptFunction& function, const ScriptOverload& overload,
                                 int given, const Mismatch& mismatch) {
  for (int index = 1; index <= std::max(given, FixedCount(overload)); ++index) {
    const ScriptType& parameter = ParameterAt(overload, index);
    if (parameter.match(L, index) != kNoMatch) continue;
    const int position = index - overload.hasSelf;
    const std::string place = position == 0         ? "self"
                              : function.isAccessor ? "the value"
                                                    : Concat("argument ", position);
    // The reader's own words, where it was this argument that it refused; they can name a range.
    const std::string requirement = mismatch.index == index
                                        ? mismatch.requirement
                                        : Concat(parameter.name(), ", got ", DescribeValue(L, index));
    throw TypeError(Concat(MemberName(function), ": ", place, " must be ", requirement));
  }
}

// An error raised inside a member: a mismatch blames the argument, and anything else but a script's own
// error is prefixed with the member, which the code that raised it did not know.
[[gnu::cold, gnu::noinline]] void Explain(lua_State* L, const ScriptFunction& function,
                                          const ScriptOverload& overload, int given, Error& error) {
  if (const auto* mismatch = dynamic_cast<const Mismatch*>(&error))
    BlameArgument(L, function, overload, given, *mismatch);
  if (!dynamic_cast<const ScriptError*>(&error)) error.NameSubject(MemberName(function));
}

// Every published function and accessor that has no entry of its own, with the ScriptFunction as its
// upvalue. It does the work of ForScript in the same frame, since every call from a script into the engine
// comes through here.
int Dispatch(lua_State* L) {
  try {
    if (!gRuntime.isOpen) [[unlikely]]
      throw InvalidOperationError("the Lua state has been closed");
    const ScopedValue running(gRuntime.running, L);
    const ScriptFunction& function = RunningMember(L);
    const int given = lua_gettop(L);
    const ScriptOverload* overload = ExactOverload(function);
    if (!overload || std::ssize(overload->parameters) != given) {
      overload = &Choose(L, function, given);
      CompleteArguments(L, *overload, given);
    }
    try {
      return overload->invoke(L);
    } catch (Error& error) {
      Explain(L, function, *overload, given, error);
      throw;
    }
  } catch (const std::exception& error) {
    PushError(L, error);
  }
  return lua_error(L);
}

void SetFunction(lua_State* L, int table, const ScriptFunction& function) {
  const ScriptOverload* exact = ExactOverload(function);
  lua_pushlstring(L, function.name.data(), function.name.size());
  lua_pushlightuserdata(L, const_cast<ScriptFunction*>(&function));
  lua_pushcclosure(L, exact && exact->exact ? exact->exact : Dispatch, 1);
  lua_rawset(L, table);
}

// Pushes the class's name, then tables of its functions, getters, setters, static getters and static setters.
int PushMembers(lua_State* L, const ClassInfo& type) {
  lua_pushstring(L, type.name.c_str());
  const int functions = lua_gettop(L) + 1;
  for (int i = 0; i < 5; ++i) lua_newtable(L);
  for (const ClassInfo* ancestor : type.lineage) {
    for (const ScriptFunction& function : ScriptClassOf(*ancestor).functions) {
      if (function.name != "New" || ancestor == &type) SetFunction(L, functions, function);
    }
    for (const ScriptProperty& property : ScriptClassOf(*ancestor).properties) {
      const int getters = functions + (property.isStatic ? 3 : 1);
      SetFunction(L, getters, property.get);
      if (!property.set.overloads.empty()) SetFunction(L, getters + 1, property.set);
    }
  }
  return 6;
}

// The prelude asks for a class table's members when a script first touches it.
int MembersOfClassTable(lua_State* L) { return PushMembers(L, Require(ToClass(L, 1), "the class")); }

void PushTableAt(lua_State* L, const Frame& frame, const std::string& path) {
  PushFromPrelude(L, "tableAt");
  lua_pushstring(L, path.c_str());
  frame.Call(1, 1);
}

void PublishEnum(lua_State* L, const EnumInfo& info) {
  const Frame frame(L);
  PushFromPrelude(L, "sealEnum");
  PushTableAt(L, frame, info.path);
  for (const EnumInfo::Entry& entry : info.entries) {
    lua_pushstring(L, entry.name.c_str());
    PushInteger(L, entry.value);
    lua_rawset(L, -3);
  }
  lua_pushstring(L, info.path.c_str());
  frame.Call(2, 0);
}

void PublishClass(lua_State* L, const ClassInfo& type) {
  const Frame frame(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, gRuntime.classOfTable);
  PushFromPrelude(L, "prepareClass");
  PushTableAt(L, frame, type.path);
  lua_pushvalue(L, -1);
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(&type));
  lua_rawset(L, -5);
  lua_pushcfunction(L, ForScript<MembersOfClassTable>);
  frame.Call(2, 0);
}

}  // namespace

const ScriptFunction& RunningMember(lua_State* L) {
  return *static_cast<const ScriptFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Its closure has the ScriptFunction as its upvalue too, which only an error or another count of arguments
// looks at.
int RunExactly(lua_State* L, lua_CFunction invoke, int count) {
  if (lua_gettop(L) != count) [[unlikely]]
    return Dispatch(L);
  try {
    if (!gRuntime.isOpen) [[unlikely]]
      throw InvalidOperationError("the Lua state has been closed");
    const ScopedValue running(gRuntime.running, L);
    try {
      return invoke(L);
    } catch (Error& error) {
      const ScriptFunction& function = RunningMember(L);
      Explain(L, function, function.overloads[0], count, error);
      throw;
    }
  } catch (const std::exception& error) {
    PushError(L, error);
  }
  return lua_error(L);
}

void FillMetatable(lua_State* L, const ClassInfo& type) {
  const int metatable = lua_gettop(L);
  const Frame frame(L);
  PushFromPrelude(L, "fillMetatable");
  lua_pushvalue(L, metatable);
  frame.Call(1 + PushMembers(L, type), 0);
}

void PublishAll(lua_State* L) {
  lua_newtable(L);
  gRuntime.classOfTable = luaL_ref(L, LUA_REGISTRYINDEX);
  for (const EnumInfo* info : AllEnums()) {
    if (!info->path.empty()) PublishEnum(L, *info);
  }
  for (const ClassInfo* type : AllClasses()) {
    if (!type->path.empty()) PublishClass(L, *type);
  }
}

}  // namespace Engine::Script
