#include "app/Wiring.h"

#include "audio/XAudioManager.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

void ConnectFolders() {
  BootPlan& plan = XMain::plan;

  plan.Manage<XAudioManager>(XManagerName::Audio);
  plan.Manage<XLuaManager>(XManagerName::Lua);
}

}  // namespace XFrameWork
