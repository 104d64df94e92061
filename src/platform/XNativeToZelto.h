#pragma once

#include "platform/NativeClassRef.h"

namespace XFrameWork {

// A second way to the development activity, whatever the SDK is.
class XNativeToZelto {
 public:
  using Text = Engine::NativeClass::Text;

  static void CallMethod(const Text& msg) { mActivity.Call("CallMethod", msg); }
  static Text GetNativeData(const Text& msg) { return mActivity.Call<Text>("GetNativeData", msg); }
  static Text GetAppName() { return mActivity.Call<Text>("GetAppName"); }
  static Text GetApiLevel() { return mActivity.Call<Text>("GetApiLevel"); }
  static Text GetAppVersion() { return mActivity.Call<Text>("GetAppVersion"); }
  static Text GetPackageName() { return mActivity.Call<Text>("GetPackageName"); }
  static void ShowToast(const Text& msg) { mActivity.Call("ShowToast", msg); }

 private:
  static inline NativeClassRef mActivity{[]() -> std::string { return "com.game.android.XGameActivity"; }};
};

class XNativeHelper : public XNativeToZelto {
 public:
  static Text GetPlatform() { return ""; }
};

}  // namespace XFrameWork
