/*
 * Logs the component's name and the event, as in "Door: OnEnable", through XLuaManager's stack
 * print.
 */
#include "diagnostics/ZeltoTiming.h"

#include "engine/script/Class.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

void ZeltoTiming::Report(std::string_view event) const {
  XLuaManager::PrintLuaStack(Engine::Concat(Name(), ": ", event));
}

ENGINE_CLASS(ZeltoTiming);

}  // namespace XFrameWork
