#pragma once

#include "core/config/XAppVariant.h"
#include "pack/Packer.h"
#include "resources/XResourceManager.h"
#include "resources/atlas/XAtlasManager.h"
#include "resources/scripts/XLuaLoader.h"
#include "shell/XBoot.h"
#include "shell/lua/XLuaManager.h"
#include "support/EngineTest.h"

namespace Testing {

// The fixture for tests that load from real bundles: write the game's files, then call Start. It runs the
// atlas, resource and Lua managers. Lua(), Eval and their kin work on the host's state.
class PackedGameTest : public EngineTest {
 public:
  PackedGameTest() : root(Engine::SceneObject::New("RootGame")) {
    XFrameWork::XAppVariant::Reset();
    XFrameWork::XLuaManager::makeLoader = []() -> std::shared_ptr<XFrameWork::LuaBundleSource> {
      return std::make_shared<XFrameWork::XLuaLoader>();
    };
    AddScript("main.lua", "");
  }
  ~PackedGameTest() override {
    XFrameWork::XLuaManager::makeLoader = nullptr;
    XFrameWork::XAppVariant::Reset();
  }

  void AddScript(const std::string& path, std::string_view code) { scratch.Write("game/lua/" + path, code); }
  void AddAsset(const std::string& path, std::string_view bytes) {
    scratch.Write("game/assets/" + path, bytes);
  }

  Pack::Report PackGame(Pack::Form form = Pack::Form::Package) {
    return Pack::PackGame(scratch.Path("game"), scratch.Path(), form);
  }
  // False when the resource manager refuses the package.
  bool Boot() {
    using namespace XFrameWork;
    XBoot::AddManager<XAtlasManager>(XManagerName::Atlas);
    XBoot::AddManager<XResourceManager>(XManagerName::Resource);
    XBoot::AddManager<XLuaManager>(XManagerName::Lua);
    return XResourceManager::gInstance->DoInit() && XLuaManager::gInstance->DoInit();
  }
  void Start() {
    PackGame();
    ASSERT_TRUE(Boot());
  }

  Engine::LuaState& Lua() override {
    return Engine::Require(XFrameWork::XLuaManager::GetLuaState(), "the Lua host");
  }

  Engine::Handle<Engine::SceneObject> root;
};

}  // namespace Testing
