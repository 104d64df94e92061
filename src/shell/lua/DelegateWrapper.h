#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Object.h"
#include "engine/script/LuaState.h"

namespace XFrameWork {

// Wraps a callback into a table that scripts can call like a function, once. The callback takes the
// `Leading` values, then an asset, its name and its bundle's name.
template <class... Leading>
class OneShotWrap {
 public:
  using Asset = Engine::Handle<Engine::Object>;
  using Action = Engine::Callback<void(Leading..., const Asset&, const std::string&, const std::string&)>;

  explicit OneShotWrap(Action callback) : _callback(std::move(callback)) {}

  // The state must have been through DelegateWrapperGlobal::Start.
  static Engine::LuaTable Hook(Engine::LuaState& state, Action callback);
  // A failure of the callback, or a table that is spent, is logged as an error.
  static void UnHookAndCall(const Engine::LuaTable& table, Leading... leading, const Asset& asset,
                            const std::string& name, const std::string& bundleName);
  void Call(Leading... leading, const Asset& asset, const std::string& name,
            const std::string& bundleName) const;

  static void Describe(Engine::Class<OneShotWrap>& c);

 private:
  static void Lua_Call(const Engine::LuaTable& table, Leading... leading, const Asset& asset,
                       const std::optional<std::string>& name, const std::optional<std::string>& bundleName);

  Action _callback;
};

using Action_Float_UObject_String_String_Wrap = OneShotWrap<float>;
using Action_UObject_String_String_Wrap = OneShotWrap<>;

struct DelegateWrapperGlobal {
  // Defines the globals that make the tables: "Get_" and the name of each class.
  static void Start(Engine::LuaState& state);
};

}  // namespace XFrameWork
