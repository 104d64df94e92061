#pragma once

#include "engine/base/Callback.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Serves developers: reads the command-line switches on the desktop and in the editor, and gives the scripts
// a hook for each frame and a frame-rate report.
class XDebugManager : public XUManager {
 public:
  using Text = std::optional<std::string>;

  static inline Engine::Handle<XDebugManager> gInstance;
  // What the switches said; -1 or nothing for one that was not given.
  static inline int DebugAutoUpdate = -1;
  static inline Text DebugLanguage;
  static inline Text DebugWorkPath;
  static inline Text DebugResPath;
  static inline Text DebugPakPath;
  static inline Text DebugConfPath;
  static inline bool DebugLuaFiles = false;

  static Engine::Handle<XDebugManager> Instance() { return gInstance; }

  // These four do nothing without a manager.
  static void SetOnUpdate(Engine::Callback<void()> func);
  // Told the mean frame rate every half second.
  static void SetOnDeviceStatus(Engine::Callback<void(float status)> func);
  // The callback and the sphere are kept for an editor's scene view; the player draws neither.
  static void SetOnGizmos(Engine::Callback<void()> func);
  static void GizmosSphere(bool bDraw, Engine::Vector3 center, float radius);

  // Always throws a FormatError.
  static void CrashSelf();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XDebugManager, XUManager>& c);

  Engine::Callback<void()> onUpdate;
  Engine::Callback<void()> onGizmos;
  Engine::Callback<void(float)> onDeviceStatus;
  bool mbGizmosSphere = false;
  Engine::Vector3 mCenterPos;
  float mRadius = 0;

 private:
  static void ReadSwitches(const std::vector<std::string>& arguments);
  static void ApplySwitch(std::string_view name, const std::string& value);
  void SampleFrameRate();

  float mFpsSum = 0;
  float mFpsFrames = 0;
  float mFpsTimeLeft = 0;
};

}  // namespace XFrameWork
