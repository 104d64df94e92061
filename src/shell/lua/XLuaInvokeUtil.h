#pragma once

#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

// Calls a function that the scripts handed over, and drops its results. A missing one is skipped.
class XLuaInvokeUtil {
 public:
  // With `bDispose`, one share is released after a call that succeeded. A script error is thrown.
  // The handle is taken by value, since the script may overwrite the field that it came from.
  template <class... Args>
  static void InvokeFunc(bool bDispose, Engine::LuaFunction luaFunc, const Args&... args) {
    luaFunc.Call(args...);
    if (bDispose) luaFunc.Release();
  }

  // Also calls at once, but only while there is a Lua host, and a script error is logged.
  template <class... Args>
  static void InvokeFuncAsync(bool bDispose, Engine::LuaFunction luaFunc, Args... args) {
    if (const auto host = XLuaManager::gInstance)
      host->StartTask(CoInvokeFunc(bDispose, std::move(luaFunc), std::move(args)...));
  }

 private:
  template <class... Args>
  static Engine::Task CoInvokeFunc(bool bDispose, Engine::LuaFunction luaFunc, Args... args) {
    InvokeFunc(bDispose, luaFunc, args...);
    co_return;
  }
};

}  // namespace XFrameWork
