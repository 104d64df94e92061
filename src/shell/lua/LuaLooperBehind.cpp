/*
 * Reads the late-update function through the Lua manager; a game table bound after OnStart is not
 * picked up.
 */
#include "shell/lua/LuaLooperBehind.h"

#include "engine/script/Class.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

void LuaLooperBehind::OnStart() { mLateUpdate = XLuaManager::gInstance->GetLateUpdateFunc(); }
void LuaLooperBehind::OnLateUpdate() { mLateUpdate.Call(); }

ENGINE_CLASS(LuaLooperBehind);

}  // namespace XFrameWork
