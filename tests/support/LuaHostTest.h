#pragma once

#include "engine/script/ScriptSource.h"
#include "shell/XBoot.h"
#include "shell/lua/XLuaManager.h"
#include "support/EngineTest.h"

namespace Testing {

// The fixture for tests that need the game root and a running Lua host, with no bundles and no other manager.
// Lua(), Eval and their kin work on the host's state.
class LuaHostTest : public EngineTest {
 public:
  LuaHostTest() : root(Engine::SceneObject::New("RootGame")) {
    mScripts.AddSearchPath(scratch.Path("lua"));
    mScripts.Install();
  }

  void StartLuaHost(std::string_view mainLua = "") {
    scratch.Write("lua/main.lua", mainLua);
    XFrameWork::XBoot::AddManager<XFrameWork::XLuaManager>(XFrameWork::XManagerName::Lua);
    XFrameWork::XLuaManager::gInstance->DoInit();
  }

  Engine::LuaState& Lua() override {
    return Engine::Require(XFrameWork::XLuaManager::GetLuaState(), "the Lua host");
  }

  Engine::Handle<Engine::SceneObject> root;

 private:
  Engine::ScriptSource mScripts;
};

}  // namespace Testing
