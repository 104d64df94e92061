/*
 * Publishes the platform functions to the scripts and keeps the memory figures that they read.
 * GetMemoryStatus parses the native side's text, while CheckProfileMemory takes the engine's own
 * measurement. Both leave their results in static fields and return nothing, so a script calls one
 * and then reads the fields. The published functions that this class does not declare come in
 * through its base, XBridgeAndroid.
 */
#include "platform/XGameBridge.h"

#include "core/log/XLog.h"
#include "engine/base/Strings.h"
#include "engine/device/MemoryUse.h"
#include "engine/host/Input.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XGameBridge::MessageBox(const Text& sMessage, const Text& sTitle, bool bFadeOut, bool bLog) {
  if (bLog) XLog::LogWarning(sMessage, sTitle);
  // The class name is needed: this class's four-parameter MessageBox hides the base's, and an
  // unqualified call with three arguments would not compile.
  XBridgeAndroid::MessageBox(sMessage, sTitle, bFadeOut);
}

void XGameBridge::Vibrate() { Input::Vibrate(); }

void XGameBridge::GetMemoryStatus() {
  // The raw text is stored before it is parsed, so it stays readable when the parsing fails.
  GameMemoryString = XBridgeAndroid::GetMemoryStatus();
  const std::vector<std::string> parts = Split(Require(GameMemoryString, "the native memory status"), ',');
  if (parts.size() < 4) return;
  // Read as a double first, so a number with a decimal point is accepted as well.
  const auto number = [&](int index) { return ToInt(ParseNumber<double>(parts[index])); };
  // The right-hand tuple is complete before a field is assigned, so a part that cannot be parsed
  // throws while all four still hold their old values. From "2048,900,150,310" the fields become
  // 2048, 900, 150 and 310; further parts are ignored.
  std::tie(sysMemTotal, sysMemLeft, sysMemNeedHold, sysMemApp) =
      std::tuple{number(0), number(1), number(2), number(3)};
}

void XGameBridge::CheckProfileMemory() {
  // One measurement serves all six fields, so they describe the same moment.
  const MemoryUse use = MemoryUse::Measure();
  zeltoMemReserved = use.reserved / MBytes;
  zeltoMemAllocated = use.allocated / MBytes;
  // Subtracted before the division, so it can differ by one from the two fields above: 10.5 MiB
  // reserved and 8.9 allocated show as 10 and 8, but the rest of 1.6 shows as 1.
  zeltoMemReservedUnused = (use.reserved - use.allocated) / MBytes;
  // Lua tells only what it uses.
  zeltoManagedHeap = zeltoManagedHeapUsed = use.scriptHeap / MBytes;
  zeltoGfxAllocatedMen = use.textures / MBytes;
}

void XGameBridge::Describe(Class<XGameBridge>& c) {
  c.Publish("XFrameWork.XGameBridge");
  c.Field<&GameMemoryString>("GameMemoryString");
  c.Field<&sysMemTotal>("sysMemTotal");
  c.Field<&sysMemLeft>("sysMemLeft");
  c.Field<&sysMemNeedHold>("sysMemNeedHold");
  c.Field<&sysMemApp>("sysMemApp");
  c.Field<&zeltoMemReserved>("zeltoMemReserved");
  c.Field<&zeltoMemAllocated>("zeltoMemAllocated");
  c.Field<&zeltoMemReservedUnused>("zeltoMemReservedUnused");
  c.Field<&zeltoManagedHeap>("zeltoManagedHeap");
  c.Field<&zeltoManagedHeapUsed>("zeltoManagedHeapUsed");
  c.Field<&zeltoGfxAllocatedMen>("zeltoGfxAllocatedMen");

  // A bare &Name works for static members only, inherited ones included; a non-static method would
  // have to be written with its class.
  c.Method<&GetUUID>("GetUUID");
  c.Method<&GetPfTitle>("GetPfTitle");
  c.Method<&GetDeviceInfo>("GetDeviceInfo");
  c.Method<&GetPreferredLanguage>("GetPreferredLanguage");
  c.Method<&GetCurrentApiVersion>("GetCurrentApiVersion");
  c.Method<&ReportUserData>("ReportUserData");
  c.Method<&MessageBox>("MessageBox");
  // This is the class's own version, which hides the one in the base: scripts get no text back and
  // read the fields instead.
  c.Method<&GetMemoryStatus>("GetMemoryStatus");
  c.Method<&OnBackPressed>("OnBackPressed");
  c.Method<&ShowSplash>("ShowSplash");
  c.Method<&GetDeviceDisplayRect>("GetDeviceDisplayRect");
  c.Method<&GetZeltoPlayerViewHeight>("GetZeltoPlayerViewHeight");
  c.Method<&GetImei>("GetImei");
  c.Method<&GetNetworkState>("GetNetworkState");
  c.Method<&GetAppName>("GetAppName");
  c.Method<&GetVersionCode>("GetVersionCode");
  c.Method<&GetVersionName>("GetVersionName");
  c.Method<&GetPackageName>("GetPackageName");
  c.Method<&ShowToast>("ShowToast");
  c.Method<&IsAssetFileExist>("IsAssetFileExist");
  c.Method<&SetLocalNotification>("SetLocalNotification");
  c.Method<&SetRepeatLocalNotification>("SetRepeatLocalNotification");
  c.Method<&RemoveLocalNotification>("RemoveLocalNotification");
  c.Method<&RemoveAllLocalNotifications>("RemoveAllLocalNotifications");
  c.Method<&SavePngToPhoto>("SavePngToPhoto");
  c.Method<&SaveVideoToPhoto>("SaveVideoToPhoto");
  c.Method<&CheckPermissionCode>("CheckPermissionCode");
  c.Method<&CheckPermission>("CheckPermission");
  c.Method<&WebViewSetVisibility>("WebViewSetVisibility");
  c.Method<&WebViewSetMargins>("WebViewSetMargins");
  c.Method<&WebViewLoadUrl>("WebViewLoadUrl");
  c.Method<&WebViewDestroy>("WebViewDestroy");
  c.Method<&NotchFit>("NotchFit");
  c.Method<&NotchFitUnUse>("NotchFitUnUse");
  c.Method<&OpenAppStore>("OpenAppStore");
  c.Method<&GetDiskSpaceFreeSize>("GetDiskSpaceFreeSize");
  c.Method<&GetMacAddress>("GetMacAddress");
  c.Method<&WebViewCreate>("WebViewCreate");
  c.Method<&OutputDebugString>("OutputDebugString");
  c.Method<&CallSdkStatic>("CallSdkStatic");
  c.Method<&CallIntSdkStatic>("CallIntSdkStatic");
  c.Method<&CallBoolSdkStatic>("CallBoolSdkStatic");
  c.Method<&CallStringSdkStatic>("CallStringSdkStatic");
  c.Method<&CheckProfileMemory>("CheckProfileMemory");
  c.Method<&Vibrate>("Vibrate");
}
ENGINE_CLASS(XGameBridge);

}  // namespace XFrameWork
