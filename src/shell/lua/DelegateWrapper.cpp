/*
 * Turns a native callback into a Lua table that forwards one call to it. Start defines a maker
 * function for each class in the state; Hook calls the maker and stores the wrapper in the new
 * table; a script call then arrives at Lua_Call through the metatable and goes on to
 * UnHookAndCall, which empties the table and runs the callback.
 */
#include "shell/lua/DelegateWrapper.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr std::string_view kCallbackKey = "__callback";

template <class... Leading>
constexpr std::string_view kClassName = "Action_UObject_String_String_Wrap";
template <>
constexpr std::string_view kClassName<float> = "Action_Float_UObject_String_String_Wrap";

// The metatable is built once per class and shared by its tables. Its __call is copied from the
// class's global, which therefore has to exist before this chunk runs. The rawset bypasses a
// metatable on _G that refuses new globals.
constexpr std::string_view kDefineMaker = R"lua(
local name = ...
local meta = {__call = _G[name].__call}
rawset(_G, "Get_" .. name, function() return setmetatable({}, meta) end)
)lua";

}  // namespace

template <class... Leading>
LuaTable OneShotWrap<Leading...>::Hook(LuaState& state, Action callback) {
  const LuaFunction maker = state.GetFunction(Concat("Get_", kClassName<Leading...>));
  const LuaTable table = maker.Call<LuaTable>();
  table.Set(kCallbackKey, std::make_shared<OneShotWrap>(std::move(callback)));
  return table;
}

template <class... Leading>
void OneShotWrap<Leading...>::UnHookAndCall(const LuaTable& table, Leading... leading, const Asset& asset,
                                            const std::string& name, const std::string& bundleName) {
  const LuaValue held = table.Get<LuaValue>(kCallbackKey);
  // Cleared before the call, so a callback that calls the table again finds it spent instead of
  // running twice. The local value keeps the wrapper alive meanwhile.
  table.Set(kCallbackKey, nullptr);
  if (!held.Is<OneShotWrap>())
    return Log::Error(Concat(kClassName<Leading...>, " has no callback: the table can be called only once"));
  try {
    held.As<std::shared_ptr<OneShotWrap>>()->Call(leading..., asset, name, bundleName);
  } catch (const std::exception& error) {
    Log::Error(ErrorText(error));
  }
}

template <class... Leading>
void OneShotWrap<Leading...>::Call(Leading... leading, const Asset& asset, const std::string& name,
                                   const std::string& bundleName) const {
  _callback(leading..., asset, name, bundleName);
}

template <class... Leading>
void OneShotWrap<Leading...>::Lua_Call(const LuaTable& table, Leading... leading, const Asset& asset,
                                       const std::optional<std::string>& name,
                                       const std::optional<std::string>& bundleName) {
  // A missing name reaches the callback as an empty string.
  UnHookAndCall(table, leading..., asset, name.value_or(""), bundleName.value_or(""));
}

template <class... Leading>
void OneShotWrap<Leading...>::Describe(Class<OneShotWrap>& c) {
  c.Publish(kClassName<Leading...>);
  c.template Method<&Lua_Call>("__call");
}

// The member templates are defined in this source file, so other files can link only against the
// forms instantiated here.
template class OneShotWrap<float>;
template class OneShotWrap<>;
ENGINE_CLASS(Action_Float_UObject_String_String_Wrap);
ENGINE_CLASS(Action_UObject_String_String_Wrap);

void DelegateWrapperGlobal::Start(LuaState& state) {
  for (const std::string_view name : {kClassName<float>, kClassName<>})
    state.Compile(kDefineMaker, name).Call(name);
}

}  // namespace XFrameWork
