#pragma once

#include "engine/base/Log.h"
#include "engine/script/LuaValue.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Hands the native side's messages, and on request the log, to the scripts' bridge table.
class XBridgeManager : public XUManager {
 public:
  using Text = std::optional<std::string>;

  static inline Engine::Handle<XBridgeManager> gInstance;
  // These outlive a reboot. The framework reads only SDK_DEV and mCurrentSdk.
  static inline Text SDK_DEV = "dev";
  static inline Text SDK_SAMPLE = "sample";
  static inline Text mCurrentSdk = SDK_DEV;
  static inline Text mSDKAge = "";
  static inline Text mSDKSex = "";
  static inline Text mSDKGuid = "";
  static inline int mBridgeVer = 7;
  static inline int mRegionBridgeVer = 5;

  static Engine::Handle<XBridgeManager> Instance() { return gInstance; }
  // Both do nothing without the manager.
  static void BindLua_LBridgeManager(Engine::LuaTable luaTable, Text sSdktitle);
  static void DoEnableLogCallback(bool isEnable);
  // Also true without a title.
  static bool IsNowSdkDev();
  // For a crash reporter, which this client does not have.
  static void ReportLog(const Text& /*key*/, const Text& /*val*/) {}
  static void SetUserId(const Text& /*s*/) {}
  static void DoEnableExceptionLogger(bool /*bInitId*/, bool /*bDebug*/) {}

  // Without a table it unbinds, and goes back to the development SDK.
  void SetLuaBridgeTable(Engine::LuaTable luaTable, Text sSdktitle);
  void ClearLuaBindTable();
  // Only the main thread's lines are forwarded.
  void EnableLogCallback(bool isEnable);
  // The native side sends this message to "RootGame".
  void OnBridgeMessage(const std::string& sMessage);

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XBridgeManager, XUManager>& c);

 private:
  void OnLogMessageReceived(const Engine::LogEntry& entry);

  Engine::LuaTable mLBridgeTable;
  Engine::LuaFunction mLBridge_OnBridgeMessage;
  // Looked up at each line until the table has it.
  Engine::LuaFunction mLBridge_OnLogMessage;
  Engine::Callback<void(const Engine::LogEntry&)> onLogCallback;
};

}  // namespace XFrameWork
