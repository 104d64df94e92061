#pragma once

#include "platform/NativeClassRef.h"

namespace XFrameWork {

// The static methods of the application's Android classes. Without the bridge class, actions do nothing and
// getters answer "", 0 or false. A failure on the native side reaches the caller.
class XBridgeAndroid {
 public:
  using Text = Engine::NativeClass::Text;

  static Text GetUUID() { return Call<Text>("GetUUID"); }
  static Text GetPfTitle() { return Call<Text>("GetPfTitle"); }
  static Text GetDeviceInfo() { return Call<Text>("GetDeviceInfo"); }
  static Text GetPreferredLanguage() { return Call<Text>("GetPreferredLanguage"); }
  static int GetCurrentApiVersion() { return Call<int>("GetCurrentApiVersion"); }
  static void ReportUserData(const Text& sKey, const Text& sVal) { Call("ReportUserData", sKey, sVal); }
  static void MessageBox(const Text& sMessage, const Text& sTitle, bool bFadeOut) {
    Call("MessageBox", sMessage, sTitle, bFadeOut);
  }
  static Text GetMemoryStatus() { return Call<Text>("GetMemoryStatus"); }
  static void OnBackPressed() { Call("onBackPressed"); }
  static void ShowSplash(int splashType) { Call("DoShowSplash", splashType); }
  static Text GetDeviceDisplayRect() { return Call<Text>("GetDeviceDisplayRect"); }
  static int GetZeltoPlayerViewHeight() { return Call<int>("GetZeltoPlayerViewHeight"); }
  static Text GetImei() { return Call<Text>("GetImei"); }
  static int GetNetworkState() { return Call<int>("GetNetworkState"); }
  static Text GetAppName() { return Call<Text>("GetAppName"); }
  static int GetVersionCode() { return Call<int>("GetVersionCode"); }
  static Text GetVersionName() { return Call<Text>("GetVersionName"); }
  static Text GetPackageName() { return Call<Text>("GetPackageName"); }
  static void ShowToast(const Text& str) { Call("ShowToast", str); }
  static bool IsAssetFileExist(const Text& str) { return Call<bool>("IsAssetFileExist", str); }
  static void SetLocalNotification(int index, const Text& title, const Text& msg, int time) {
    Call("SetLocalNotification", index, title, msg, time);
  }
  static void SetRepeatLocalNotification(int index, const Text& title, const Text& msg, int time,
                                         int repeatTime) {
    Call("SetRepeatLocalNotification", index, title, msg, time, repeatTime);
  }
  static void RemoveLocalNotification(int index) { Call("RemoveLocalNotification", index); }
  static void RemoveAllLocalNotifications() { Call("RemoveAllLocalNotifications"); }
  static void SavePngToPhoto(const Text& scrPath, const Text& destPath, const Text& showStr) {
    Call("SavePngToPhoto", scrPath, destPath, showStr);
  }
  static void SaveVideoToPhoto(const Text& srcPath, const Text& destPath, const Text& showStr) {
    Call("SaveVideoFile", srcPath, destPath, showStr);
  }
  static bool CheckPermissionCode(int permissionCode) {
    return Call<bool>("CheckPermissionCode", permissionCode);
  }
  static bool CheckPermission(const Text& permission) { return Call<bool>("CheckPermission", permission); }
  static void WebViewSetVisibility(bool bVisi) { Call("WebViewSetVisibility", bVisi); }
  static void WebViewSetMargins(int left, int top, int right, int bottom) {
    Call("WebViewSetMargins", left, top, right, bottom);
  }
  static void WebViewLoadUrl(const Text& url) { Call("WebViewLoadUrl", url); }
  static void WebViewDestroy() { Call("WebViewDestroy"); }
  static void NotchFit(const Text& strNotchScreenType) { Call("OnNotchFit", strNotchScreenType); }
  static void NotchFitUnUse() { Call("OnNotchFitUnUse"); }
  static bool OpenAppStore(const Text& packageName, const Text& storeName) {
    return Call<bool>("OpenAppStore", packageName, storeName);
  }

  // Of the persistent folder when the path is absent or empty.
  static Text GetDiskSpaceFreeSize(const Text& path);
  // Always "0", whatever the native side says.
  static Text GetMacAddress();
  // It is shown at once.
  static void WebViewCreate();
  static void OutputDebugString(const Text& msg);

  // A method of the SDK's activity class. The SDK's title at the first call fixes that class for good. An
  // absent or empty method or argument is refused with an error line, and the integer form then gives -1.
  static void CallSdkStatic(const Text& sMethod, const Text& sArgs);
  static int CallIntSdkStatic(const Text& sMethod, const Text& sArgs);
  static bool CallBoolSdkStatic(const Text& sMethod, const Text& sArgs);
  static Text CallStringSdkStatic(const Text& sMethod, const Text& sArgs);

 private:
  static NativeClassRef JAndroidBridgeRef;
  static NativeClassRef JAndroidActivityRef;

  template <class Result = std::monostate, class... Args>
  static Result Call(const std::string& method, const Args&... args) {
    return JAndroidBridgeRef.Call<Result>(method, args...);
  }
  template <class Result>
  static Result CallSdk(const Text& method, const Text& argument, Result refused);
};

// The other platforms have no native side.
class XBridgeIos {};
class XBridgeWin {};
class XPCSDKManager {};
class XSDKWinBase {};

}  // namespace XFrameWork
