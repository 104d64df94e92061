/*
 * Lets native code load assets through the scripts' own loaders. Each call looks up a function by
 * name, wraps the native callback in a one-shot table and passes both the request and the table to
 * the script. If the lookup fails, an error is reported and the request ends without an answer.
 */
#include "engine/atlas/AtlasManager.h"
#include "engine/scene/Time.h"
#include "resources/XResourceFinder.h"
#include "shell/lua/DelegateWrapper.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using Finder = XResourceFinder;

// Empty, with a report, when the scripts do not offer it.
LuaFunction ScriptLoader(std::string_view name, std::string_view subject, const Finder::Found& context) {
  // "Async_LoadAsset" becomes "App.ResUtil.Async_LoadAsset".
  const std::string path = Concat("App.ResUtil.", name);
  const auto lua = XLuaManager::Instance();
  const LuaFunction loader = lua ? lua->GetFunction(path) : LuaFunction();
  if (!loader) {
    // Tells a function that the scripts lack from a missing XLuaManager. Both can mean that the
    // call came too early, which the message asks to check.
    const std::string problem = lua ? "找不到" + path : "XLuaManager.Instance为空";
    AtlasManager::Error(Concat(Time::FrameCount(), ' ', problem, ", ", subject, ", 请检测执行时机"), context);
  }
  return loader;
}

LuaFunction ScriptLoader(std::string_view name, Finder::Text assetPath, Finder::Text assetName,
                         const Finder::Found& context) {
  return ScriptLoader(name, Concat("assetPath:", assetPath, ", assetName:", assetName), context);
}

// The one-shot table that the script calls with (`Leading`…, asset, path, bundle name); nil without a
// callback.
template <class... Leading>
LuaTable AnswerTable(Finder::HostCallback func) {
  if (!func) return {};
  // `func` is captured by value, because the script may answer after the caller's reference has
  // ended. The state can be dereferenced because callers get here only after ScriptLoader has
  // found a function.
  return OneShotWrap<Leading...>::Hook(
      *XLuaManager::GetLuaState(),
      [func](Leading..., const Finder::Found& asset, Finder::Text path, Finder::Text) { func(asset, path); });
}

}  // namespace

void Finder::Lua_Async_LoadUISprite(Text spriteName, HostCallback func, const Found& context) {
  // This loader's answer starts with a number, which `<float>` takes in and the wrapper drops.
  if (const auto load = ScriptLoader("Async_LoadUISprite", "spriteName:" + spriteName, context))
    load.Call(spriteName, AnswerTable<float>(func), nullptr, "Quvi_UI");
}

void Finder::Lua_Async_LoadAnyPrefab(Text assetPath, Text assetName, HostCallback func,
                                     const Found& context) {
  // No leading number here, so the asset comes first in the answer. A wrong `Leading` list would
  // shift the arguments.
  if (const auto load = ScriptLoader("Async_LoadAnyPrefab", assetPath, assetName, context))
    load.Call(assetPath, assetName, AnswerTable(func), assetName);
}

void Finder::Lua_Async_FindTexture(Text assetPath, Text assetName, HostCallback func, const Found& context) {
  if (const auto load = ScriptLoader("Async_FindTexture", assetPath, assetName, context))
    load.Call(assetPath, assetName, AnswerTable(func), assetName);
}

void Finder::Lua_Async_LoadMaterial(Text assetPath, Text assetName, HostCallback func, const Found& context) {
  if (const auto load = ScriptLoader("Async_LoadMaterial", assetPath, assetName, context))
    load.Call(assetPath, assetName, AnswerTable<float>(func));
}

void Finder::Lua_Async_LoadAsset(Text assetPath, Text assetName, HostCallback func, const Found& context) {
  if (const auto load = ScriptLoader("Async_LoadAsset", assetPath, assetName, context))
    load.Call(assetPath, assetName, AnswerTable<float>(func));
}

void Finder::Lua_Async_LoadTextAsset(Text assetPath, Text assetName, HostCallback func,
                                     const Found& context) {
  if (const auto load = ScriptLoader("Async_LoadTextAsset", assetPath, assetName, context))
    load.Call(assetPath, assetName, AnswerTable<float>(func));
}

}  // namespace XFrameWork
