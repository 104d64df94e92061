/*
 * Calls a native Android activity by method name. The functions of XNativeToZelto share one class
 * reference, and XNativeHelper forwards to them without keeping state.
 */
#pragma once

#include "platform/NativeClassRef.h"

namespace XFrameWork {

// A second way to the development activity, whatever the SDK is.
class XNativeToZelto {
 public:
  using Text = Engine::NativeClass::Text;

  // The string has to match the activity's method name exactly; the compiler cannot check it, here
  // or in the calls below.
  static void CallMethod(const Text& msg) { mActivity.Call("CallMethod", msg); }
  static Text GetNativeData(const Text& msg) { return mActivity.Call<Text>("GetNativeData", msg); }
  static Text GetAppName() { return mActivity.Call<Text>("GetAppName"); }
  static Text GetApiLevel() { return mActivity.Call<Text>("GetApiLevel"); }
  static Text GetAppVersion() { return mActivity.Call<Text>("GetAppVersion"); }
  static Text GetPackageName() { return mActivity.Call<Text>("GetPackageName"); }
  static void ShowToast(const Text& msg) { mActivity.Call("ShowToast", msg); }

 private:
  // The class name is supplied by a function that returns a constant, so the target stays the
  // same. Being inline, the reference is one object for all the sources that include this header.
  static inline NativeClassRef mActivity{[]() -> std::string { return "com.game.android.XGameActivity"; }};
};

// Hands on the queries and the method call; no toast.
class XNativeHelper {
 public:
  using Text = XNativeToZelto::Text;

  static void CallMethod(const Text& msg) { XNativeToZelto::CallMethod(msg); }
  static Text GetNativeData(const Text& msg) { return XNativeToZelto::GetNativeData(msg); }
  static Text GetAppName() { return XNativeToZelto::GetAppName(); }
  static Text GetApiLevel() { return XNativeToZelto::GetApiLevel(); }
  static Text GetAppVersion() { return XNativeToZelto::GetAppVersion(); }
  static Text GetPackageName() { return XNativeToZelto::GetPackageName(); }
  // Answered here with a fixed text, without a call to the activity.
  static Text GetPlatform() { return ""; }
};

}  // namespace XFrameWork
