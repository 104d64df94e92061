#include "app/Wiring.h"

#include "audio/XAudioManager.h"
#include "diagnostics/XDebugManager.h"
#include "net/XNetworkManager.h"
#include "net/XWebManager.h"
#include "resources/XResourceManager.h"
#include "resources/atlas/XAtlasManager.h"
#include "resources/scripts/XLuaLoader.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

void ConnectFolders() {
  BootPlan& plan = XMain::plan;

  plan.Manage<XAudioManager>(XManagerName::Audio);
  plan.Manage<XWebManager>(XManagerName::Web);
  plan.Manage<XNetworkManager>(XManagerName::Network);
  plan.Manage<XAtlasManager>(XManagerName::Atlas);
  plan.Manage<XResourceManager>(XManagerName::Resource);
  plan.Manage<XLuaManager>(XManagerName::Lua);
  XLuaManager::makeLoader = []() -> std::shared_ptr<LuaBundleSource> {
    return std::make_shared<XLuaLoader>();
  };

  plan.Manage<XDebugManager>(XManagerName::Debug);
  plan.debugLanguage = [] { return XDebugManager::DebugLanguage.value_or(""); };
}

}  // namespace XFrameWork
