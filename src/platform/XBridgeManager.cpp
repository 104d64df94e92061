/*
 * Forwards native messages and main-thread log lines to functions taken from a Lua table. Scripts
 * bind that table through the static entry points, which pass the call to the instance stored by
 * OnCreate; afterwards OnBridgeMessage and OnLogMessageReceived call into it. The log half has its
 * own switch, EnableLogCallback, and rebinding or clearing the table leaves that switch as it was.
 * OnDestroy takes the log callback off before it drops the table.
 */
#include "platform/XBridgeManager.h"

#include "core/log/XLog.h"
#include "engine/host/Platform.h"
#include "engine/script/Class.h"
#include "platform/XBridgeAndroid.h"
#include "shell/XMain.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {

using namespace Engine;

void XBridgeManager::OnCreate() {
  mManagerName = XManagerName::Bridge;
  gInstance = this;
}

void XBridgeManager::OnDestroy() {
  OnDestroyBefore();
  EnableLogCallback(false);
  ClearLuaBindTable();
  // A manager created later may have taken the slot already, and it must keep it.
  if (gInstance == this) gInstance = nullptr;
  XUManager::OnDestroy();
}

void XBridgeManager::BindLua_LBridgeManager(LuaTable luaTable, Text sSdktitle) {
  if (gInstance) gInstance->SetLuaBridgeTable(std::move(luaTable), std::move(sSdktitle));
}

void XBridgeManager::DoEnableLogCallback(bool isEnable) {
  if (gInstance) gInstance->EnableLogCallback(isEnable);
}

bool XBridgeManager::IsNowSdkDev() { return !mCurrentSdk || mCurrentSdk->empty() || mCurrentSdk == SDK_DEV; }

void XBridgeManager::SetLuaBridgeTable(LuaTable luaTable, Text sSdktitle) {
  // This also drops the cached log function. OnLogMessageReceived looks it up only when the cache
  // is empty, so without the clear it would go on calling the old table's function.
  ClearLuaBindTable();
  mLBridgeTable = luaTable;
  mLBridge_OnBridgeMessage = luaTable.GetFunction("ZeltoOnBridgeMessage");
  mCurrentSdk = luaTable ? std::move(sSdktitle) : SDK_DEV;
}

void XBridgeManager::ClearLuaBindTable() {
  mLBridge_OnBridgeMessage = mLBridge_OnLogMessage = {};
  mLBridgeTable = {};
}

void XBridgeManager::EnableLogCallback(bool isEnable) {
  if (!isEnable) {
    // The exchange empties the field while handing its callback to Remove, so that a later enable
    // finds it empty and registers again.
    Log::MainThreadLines().Remove(std::exchange(onLogCallback, {}));
  } else if (!onLogCallback) {
    // The check above keeps a repeated enable from registering the callback a second time.
    onLogCallback = Bind<&XBridgeManager::OnLogMessageReceived>(this);
    Log::MainThreadLines().Add(onLogCallback);
  }
}

void XBridgeManager::OnBridgeMessage(const std::string& sMessage) {
  if (sMessage.empty()) return XLog::LogWarning("null sdk call back message");
  XLuaInvokeUtil::InvokeFunc(false, mLBridge_OnBridgeMessage, mLBridgeTable, sMessage);
}

void XBridgeManager::OnLogMessageReceived(const LogEntry& entry) {
  const std::string name = ToText(entry.type);
  std::string text = name + " | " + entry.message;
  // Only these three types carry their stack, on a new line after "type | message", and only they
  // can open a native box.
  if (entry.type == LogType::Error || entry.type == LogType::Assert || entry.type == LogType::Exception) {
    text += '\n' + entry.stack;
    if (XMain::platformErr && CurrentPlatform() != Platform::Editor)
      XBridgeAndroid::MessageBox(text, name, false);
  }
  // Unlike the message function, this one is not fetched when the table is bound, so a script may
  // define it afterwards.
  if (!mLBridge_OnLogMessage)
    mLBridge_OnLogMessage = LuaTable(mLBridgeTable).GetFunction("ZeltoOnLogMessage");
  XLuaInvokeUtil::InvokeFunc(false, mLBridge_OnLogMessage, mLBridgeTable, text, entry.type);
}

void XBridgeManager::Describe(Class<XBridgeManager, XUManager>& c) {
  c.Publish("XFrameWork.XBridgeManager");
  c.Property<&Instance>("Instance");
  c.Field<&SDK_DEV>("SDK_DEV");
  c.Field<&SDK_SAMPLE>("SDK_SAMPLE");
  c.Field<&mCurrentSdk>("mCurrentSdk");
  c.Field<&mSDKAge>("mSDKAge");
  c.Field<&mSDKSex>("mSDKSex");
  c.Field<&mSDKGuid>("mSDKGuid");
  c.Field<&mBridgeVer>("mBridgeVer");
  c.Field<&mRegionBridgeVer>("mRegionBridgeVer");
  c.Method<&BindLua_LBridgeManager>("BindLua_LBridgeManager");
  c.Method<&DoEnableLogCallback>("DoEnableLogCallback");
  c.Method<&IsNowSdkDev>("IsNowSdkDev");
  c.Method<&ReportLog>("ReportLog");
  c.Method<&SetUserId>("SetUserId");
  c.Method<&DoEnableExceptionLogger>("DoEnableExceptionLogger");
  c.Method<&XBridgeManager::SetLuaBridgeTable>("SetLuaBridgeTable");
  c.Method<&XBridgeManager::ClearLuaBindTable>("ClearLuaBindTable");
  c.Method<&XBridgeManager::EnableLogCallback>("EnableLogCallback");
  c.Method<&XBridgeManager::OnBridgeMessage>("OnBridgeMessage", Defaults(""));
  c.Message<&XBridgeManager::OnBridgeMessage>("OnBridgeMessage");
}
ENGINE_CLASS(XBridgeManager);

}  // namespace XFrameWork
