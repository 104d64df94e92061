/*
 * Forwards a component's life cycle to methods of a script table, which BindLua_LWnd attaches.
 */
#include "shell/lua/XLuaBehaviour.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XLuaBehaviour::BindLua_LWnd(SceneObject& object, LuaTable table) {
  if (!table) return Log::Error("BindLua_LWnd | luaTable == null");
  XLuaBehaviour& behaviour = *object.AddComponent<XLuaBehaviour>();
  behaviour.mLuaWndTable = std::move(table);
  // Called by hand because the table is set only after AddComponent has returned; without a table,
  // OnCreate does nothing.
  behaviour.OnCreate();
}

void XLuaBehaviour::OnCreate() {
  if (mLuaWndTable) InvokeWndFunc("ZeltoAwake");
}

void XLuaBehaviour::OnStart() { InvokeWndFunc("ZeltoStart"); }

void XLuaBehaviour::OnDestroy() {
  StopAllTasks();
  // Runs on leaving the scope, so the table is let go even if ZeltoDestroy throws, yet is still
  // there for that call.
  const ScopeExit unbind([this] { mLuaWndTable = {}; });
  if (mLuaWndTable) InvokeWndFunc("ZeltoDestroy");
}

void XLuaBehaviour::InvokeWndFunc(std::string_view name) const {
  if (!mLuaWndTable) return Log::Error("mLuaWndTable == null");
  if (!mLuaWndTable.CallMethod(name)) Log::Error(Concat("func == null ", name));
}

void XLuaBehaviour::Describe(Class<XLuaBehaviour, Component>& c) {
  c.Publish("XFrameWork.XLuaBehaviour");
  c.Method<&BindLua_LWnd>("BindLua_LWnd");
}
ENGINE_CLASS(XLuaBehaviour);

}  // namespace XFrameWork
