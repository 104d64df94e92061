/*
 * Turns the command line into debug settings and relays frame callbacks to the scripts. On
 * creation the manager enters itself as gInstance and, on the desktop or in the editor, reads the
 * switches, whose values go to static fields, to XAppVariant or to XMain. The static setters store
 * their callbacks in gInstance, and OnUpdate calls the frame hook and the frame-rate report from
 * there.
 */
#include "diagnostics/XDebugManager.h"

#include "core/config/XAppVariant.h"
#include "core/io/PathText.h"
#include "engine/base/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "shell/XMain.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kFpsInterval = 0.5f;

// The switches are static and outlive any manager, so this hook puts them back to their "not
// given" values in the Release phase.
const FrameHook kForgetSwitches(Phase::Release, [] {
  using D = XDebugManager;
  D::DebugAutoUpdate = -1;
  D::DebugLanguage = D::DebugWorkPath = D::DebugResPath = D::DebugPakPath = D::DebugConfPath = std::nullopt;
  D::DebugLuaFiles = false;
});

void AskForResolution(std::string_view size) {
  const std::vector<std::string> parts = Split(size, ',');
  // "1280,720" asks for 1280 by 720. With fewer than two parts the switch is ignored, and parts
  // after the second are not read.
  if (parts.size() < 2) return;
  const int width = ParseNumber<int>(parts[0]);
  XMain::DoSetScreenResolution(width, ParseNumber<int>(parts[1]), false);
}

}  // namespace

void XDebugManager::OnCreate() {
  mManagerName = XManagerName::Debug;
  gInstance = this;
  if (CurrentPlatform() == Platform::Desktop || CurrentPlatform() == Platform::Editor)
    ReadSwitches(Application::Arguments());
}

// Every switch takes up a value's place, also the one that has no use for it.
void XDebugManager::ReadSwitches(const std::vector<std::string>& arguments) {
  // Switches are looked for at places 1, 3, 5 and so on: in {program, -loadlua, 1, -lng, en} those
  // are -loadlua and -lng. A last switch without a value is skipped, except -loadlua, which needs
  // none.
  for (size_t at = 1; at < arguments.size(); at += 2) {
    if (arguments[at] == "-loadlua") {
      DebugLuaFiles = true;
    } else if (at + 1 < arguments.size()) {
      ApplySwitch(arguments[at], arguments[at + 1]);
    }
  }
}

// A name that matches no branch is ignored without a message, though its value has been passed
// over as well.
void XDebugManager::ApplySwitch(std::string_view name, const std::string& value) {
  const std::string folder = PathText::WithForwardSlashes(value);
  if (name == "-lng") {
    DebugLanguage = value;
  } else if (name == "-resolution") {
    AskForResolution(value);
  } else if (name == "-update") {
    DebugAutoUpdate = ParseNumber<int>(value);
    XAppVariant::SetAutoUpdate(DebugAutoUpdate);
  } else if (name == "-workpath") {
    // The closing slash matters because names are appended to the path directly, as ZeltoLogFile
    // does with "TestLogs": "/tmp/work" becomes "/tmp/work/".
    DebugWorkPath = folder.ends_with('/') ? folder : folder + '/';
    XAppVariant::SetAppDocumentPath(DebugWorkPath);
    XAppVariant::SetAppCachePath(DebugWorkPath);
  } else if (name == "-respath") {
    // Both -respath and -datapath set the bundles root and the resource mode, so when both are
    // given the later one on the command line decides.
    DebugResPath = folder;
    XAppVariant::SetLocalBundlesRoot(folder);
    XAppVariant::SetResMode(XResMode::Res);
  } else if (name == "-datapath") {
    DebugPakPath = folder;
    XAppVariant::SetLocalBundlesRoot(folder);
    XAppVariant::SetAppDataPath(folder);
    XAppVariant::SetResMode(XResMode::Data);
  } else if (name == "-confpath") {
    DebugConfPath = folder;
  }
}

void XDebugManager::OnUpdate() {
  if (onDeviceStatus) SampleFrameRate();
  onUpdate();
}

// While game time stands still, the rate counts as 0 and the reports go on by real time.
void XDebugManager::SampleFrameRate() {
  const float delta = Time::Delta();
  mFpsTimeLeft -= delta > 0 ? delta : Time::UnscaledDelta();
  // Dividing the time scale by the scaled delta gives the real rate: at scale 2 a delta of 0.04
  // counts as 2 / 0.04 = 50. The rates are then averaged by frame, so 60 and 30 report 45.
  mFpsSum += delta > 0 ? Time::Scale() / delta : 0;
  ++mFpsFrames;
  // The time left starts at 0, so the first sampled frame reports at once. Refilling drops any
  // overshoot instead of carrying it into the next interval.
  if (mFpsTimeLeft > 0) return;
  mFpsTimeLeft = kFpsInterval;
  // Each exchange reads a total and empties it for the next interval. The frame count was raised
  // just above, so it is at least 1 here.
  onDeviceStatus(std::exchange(mFpsSum, 0) / std::exchange(mFpsFrames, 0));
}

void XDebugManager::OnDestroy() {
  // Only the manager that is still entered clears the static, so destroying an older one does not
  // unhook its successor.
  if (gInstance == this) gInstance = nullptr;
  XUManager::OnDestroy();
}

void XDebugManager::SetOnUpdate(Callback<void()> func) {
  if (gInstance) gInstance->onUpdate = std::move(func);
}

void XDebugManager::SetOnDeviceStatus(Callback<void(float)> func) {
  if (gInstance) gInstance->onDeviceStatus = std::move(func);
}

void XDebugManager::SetOnGizmos(Callback<void()> func) {
  if (gInstance) gInstance->onGizmos = std::move(func);
}

void XDebugManager::GizmosSphere(bool bDraw, Vector3 center, float radius) {
  if (!gInstance) return;
  gInstance->mbGizmosSphere = bDraw;
  gInstance->mCenterPos = center;
  gInstance->mRadius = radius;
}

// The error comes from parsing a text that is no number.
void XDebugManager::CrashSelf() { ParseNumber<int>("s"); }

void XDebugManager::Describe(Class<XDebugManager, XUManager>& c) {
  c.Publish("XFrameWork.XDebugManager");
  c.Field<&gInstance>("gInstance");
  c.Property<&Instance>("Instance");
  c.Field<&DebugAutoUpdate>("DebugAutoUpdate");
  c.Field<&DebugLanguage>("DebugLanguage");
  c.Field<&DebugWorkPath>("DebugWorkPath");
  c.Field<&DebugResPath>("DebugResPath");
  c.Field<&DebugPakPath>("DebugPakPath");
  c.Field<&DebugConfPath>("DebugConfPath");
  c.Field<&DebugLuaFiles>("DebugLuaFiles");
  c.Method<&SetOnUpdate>("SetOnUpdate");
  c.Method<&SetOnDeviceStatus>("SetOnDeviceStatus");
  c.Method<&SetOnGizmos>("SetOnGizmos");
  c.Method<&GizmosSphere>("GizmosSphere");
  c.Method<&CrashSelf>("CrashSelf");
}
ENGINE_CLASS(XDebugManager);

}  // namespace XFrameWork
