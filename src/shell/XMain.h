#pragma once

#include "shell/BootPlan.h"

namespace XFrameWork {

// Boots, reboots and shuts down the client, and passes the application's events to the game table. It has to
// be the first component of the oldest root, so that at quit it decides the order in which the managers go.
class XMain : public Engine::Component {
 public:
  static inline BootPlan plan;

  static inline Engine::Handle<XMain> gInstance;
  // From the end of a successful boot until a reboot is asked for.
  static inline bool IsGameStart = false;
  // Whether the bridge shows a message box for each error line.
  static inline bool platformErr = false;
  static inline Engine::Handle<Engine::SceneObject> RootDevice;
  static inline bool IsInitialize = false;
  // Whether a new screen size is reported outside the editor too.
  static inline bool IsCheckResize = false;

  bool isPrintBundleLog = false;
  // The render features that start switched on; when empty, all stay as they are.
  std::vector<std::string> renderFeatures;
  Engine::Handle<Engine::Asset> pipelineAsset;

  static Engine::Handle<XMain> Instance() { return gInstance; }
  static bool IsPrintBundleLog() { return gInstance && gInstance->isPrintBundleLog; }
  static void SetIsPrintBundleLog(bool print);

  // After 1.3 s of game time, shuts down and boots with a new Lua state. False unless the game is started.
  static bool RebootGame() { return gInstance->DoRebootGame(); }
  bool DoRebootGame();
  static void QuitGame();
  static void PauseGame(bool /*pause*/) {}

  static void ShowFPS(bool bShow, int frame) { gInstance->DoShowFPS(bShow, frame); }
  void DoShowFPS(bool bShow, int frame);
  static void ShowConsole();
  static void AddDebugManager();
  static std::string GetSystemLanguage();

  // The size changes at the end of the next frame. The static form does nothing without a boot component.
  static void DoSetScreenResolution(int width, int height, bool bFull);
  void SetScreenResolution(int width, int height, bool bFull);
  Engine::Task CoSetScreenResolution(int width, int height, bool bFull);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XMain, Engine::Component>& c);

 private:
  bool BootUpGame();
  bool OnBootUpGame();
  bool DoInitStartManager();
  bool OnShutDownGame();
  Engine::Task CoRebootGame();

  void OnBackPressed();
  void OnApplicationQuit();
  void OnApplicationFocus(bool focused);
  void OnApplicationPause(bool paused);
  void OnAppLowMemory();

  Engine::Vector2Int mLastScreenSize;
};

}  // namespace XFrameWork
