#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Object.h"
#include "engine/script/LuaValue.h"

namespace XFrameWork {

// One asynchronous find that waits for its bundle.
struct XResourceLoader {
  using Asset = Engine::Handle<Engine::Object>;
  using ResLoaderCallback = Engine::Callback<void(const Asset& asset, const std::string& assetName)>;
  using ResReloadCallback = Engine::Callback<void(int result, const std::string& bundleName)>;

  // Calls the script with (1 or -1, asset, title of the bundle path, bundle name), then releases both
  // functions.
  static void DoLuaCallBack(bool bOK, std::string_view bundlePath, std::string_view bundleName,
                            const Engine::LuaFunction& luaFunc, const Engine::LuaFunction& luaFuncExtra,
                            const Asset& asset);
  static void DoHostCallback(const ResLoaderCallback& callback, const Asset& asset,
                             const std::string& assetName) {
    callback(asset, assetName);
  }

  // The same call, which releases nothing.
  void LuaCallBack(bool bOK, const Asset& asset) const;
  // A failure is logged.
  void HostCallback(const Asset& asset, const std::string& assetName) const;
  void Release();
  // All three, each of the calls behind a boundary.
  void Answer(bool bOK, const Asset& asset);

  const Engine::ClassInfo* mType;
  std::string mBundleName;
  std::string mBundlePath;
  std::string mAssetPath;
  Engine::LuaFunction mLuaFunc;
  // Kept for as long as the request, and never called.
  Engine::LuaFunction mLuaFuncExtra;
  ResLoaderCallback mHostCallback;
};

}  // namespace XFrameWork
