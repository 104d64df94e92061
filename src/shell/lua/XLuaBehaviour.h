#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/script/LuaValue.h"

namespace XFrameWork {

// Ties a window's script table to its object: the table hears "ZeltoAwake", "ZeltoStart" and "ZeltoDestroy".
class XLuaBehaviour : public Engine::Component {
 public:
  static void BindLua_LWnd(Engine::SceneObject& object, Engine::LuaTable table);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XLuaBehaviour, Engine::Component>& c);

 private:
  void InvokeWndFunc(std::string_view name) const;

  Engine::LuaTable mLuaWndTable;
};

}  // namespace XFrameWork
