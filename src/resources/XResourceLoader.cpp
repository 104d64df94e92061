/*
 * Delivers the result of an asynchronous find to a script function and a host callback. The static
 * form serves answers given at once, while `Answer` serves a stored request and then empties it.
 */
#include "resources/XResourceLoader.h"

#include "core/io/PathText.h"
#include "engine/base/Log.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {
namespace {

using namespace Engine;

void CallScript(const LuaFunction& function, bool bOK, const Handle<Object>& asset,
                std::string_view bundlePath, std::string_view bundleName) {
  XLuaInvokeUtil::InvokeFunc(false, function, bOK ? 1.0f : -1.0f, asset, PathText::Title(bundlePath),
                             bundleName);
}

}  // namespace

void XResourceLoader::DoLuaCallBack(bool bOK, std::string_view bundlePath, std::string_view bundleName,
                                    const LuaFunction& luaFunc, const LuaFunction& luaFuncExtra,
                                    const Asset& asset) {
  if (!luaFunc) return;
  CallScript(luaFunc, bOK, asset, bundlePath, bundleName);
  luaFunc.Release();
  luaFuncExtra.Release();
}

void XResourceLoader::LuaCallBack(bool bOK, const Asset& asset) const {
  CallScript(mLuaFunc, bOK, asset, mBundlePath, mBundleName);
}

void XResourceLoader::HostCallback(const Asset& asset, const std::string& assetName) const {
  Guarded([&] { mHostCallback(asset, assetName); });
}

// The functions are released before the assignment clears the fields. Only `mType` keeps its
// value.
void XResourceLoader::Release() {
  mLuaFunc.Release();
  mLuaFuncExtra.Release();
  *this = {mType};
}

void XResourceLoader::Answer(bool bOK, const Asset& asset) {
  // The guard keeps a script error from stopping the host callback and the release below.
  Guarded([&] { LuaCallBack(bOK, asset); });
  // The callback's asset name is the stored `mAssetPath`.
  HostCallback(asset, mAssetPath);
  Release();
}

}  // namespace XFrameWork
