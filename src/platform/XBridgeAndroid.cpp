/*
 * Passes calls to two native classes: the fixed bridge class for device functions, and the SDK's
 * activity class for methods that the caller names. The four forms of SDK call share one template,
 * which tests the arguments first, then the bridge, then the activity.
 */
#include "platform/XBridgeAndroid.h"

#include "core/log/XLog.h"
#include "engine/host/Platform.h"
#include "platform/XBridgeManager.h"

namespace XFrameWork {

using namespace Engine;
using Text = XBridgeAndroid::Text;

namespace {

bool IsBlank(const Text& text) { return !text || text->empty(); }

std::string ActivityName() {
  if (XBridgeManager::IsNowSdkDev()) return "com.game.android.XGameActivity";
  // A title of "abc" gives "com.abc.android.abcGameActivity".
  return Concat("com.", XBridgeManager::mCurrentSdk, ".android.", XBridgeManager::mCurrentSdk,
                "GameActivity");
}

}  // namespace

NativeClassRef XBridgeAndroid::JAndroidBridgeRef([]() -> std::string {
  return "com.game.android.XGameBridge";
});
NativeClassRef XBridgeAndroid::JAndroidActivityRef(ActivityName);

Text XBridgeAndroid::GetDiskSpaceFreeSize(const Text& path) {
  return Call<Text>("GetDiskSpaceFreeSize", IsBlank(path) ? Text(Folders::Persistent()) : path);
}

Text XBridgeAndroid::GetMacAddress() {
  // The answer is dropped, but a failure of the call still reaches the caller.
  Call<Text>("GetMacAddress");
  return "0";
}

void XBridgeAndroid::WebViewCreate() {
  Call("WebViewCreate");
  WebViewSetVisibility(true);
}

void XBridgeAndroid::OutputDebugString(const Text& msg) { XLog::LogWarning(msg); }

template <class Result>
Result XBridgeAndroid::CallSdk(const Text& method, const Text& argument, Result refused) {
  if (IsBlank(method) || IsBlank(argument)) {
    XLog::LogError("error CallSdkStatic | ", method, " | ", argument);
    return refused;
  }
  // The bridge only shows here that there is a native side. Without it the integer form gives 0,
  // not the -1 of a refused argument, and just the form without a result logs an error.
  if (!JAndroidBridgeRef.Get()) {
    if constexpr (std::is_same_v<Result, std::monostate>) XLog::LogError("JAndroidBridgeRef NUll!!!!");
    return NativeClassRef::Neutral<Result>();
  }
  // A bridge without the activity class is not answered with a neutral value.
  NativeClass& activity =
      Require(JAndroidActivityRef.Get(), "the native class " + JAndroidActivityRef.Name());
  return activity.Call<Result>(*method, argument);
}

void XBridgeAndroid::CallSdkStatic(const Text& sMethod, const Text& sArgs) {
  CallSdk(sMethod, sArgs, std::monostate());
}
int XBridgeAndroid::CallIntSdkStatic(const Text& sMethod, const Text& sArgs) {
  return CallSdk(sMethod, sArgs, -1);
}
bool XBridgeAndroid::CallBoolSdkStatic(const Text& sMethod, const Text& sArgs) {
  return CallSdk(sMethod, sArgs, false);
}
Text XBridgeAndroid::CallStringSdkStatic(const Text& sMethod, const Text& sArgs) {
  return CallSdk(sMethod, sArgs, Text(""));
}

}  // namespace XFrameWork
