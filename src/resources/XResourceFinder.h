#pragma once

#include "engine/scene/SceneObject.h"
#include "resources/XResourceLoader.h"

namespace XFrameWork {

// The entry to the resources. `abResPath` names the bundle, `assetName` the asset in it, and `resTag` the
// group. Without a resource manager a find gives nothing and answers nobody.
class XResourceFinder {
 public:
  using Found = Engine::Handle<Engine::Object>;
  using Text = const std::string&;
  using ScriptFunction = const Engine::LuaFunction&;
  using HostCallback = const XResourceLoader::ResLoaderCallback&;

  static Found Sync_FindTextAsset(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindFontAsset(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindTextSettings(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindMaterial(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindAudio(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindVideo(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindPrefab(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindAsset(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindTexture(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindPlayableAsset(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindShader(Text abResPath, Text assetName, Text resTag);
  // Only opens the bundle, and gives the manager's placeholder.
  static Found Sync_FindSceneRes(Text abResPath, Text assetName, Text resTag);

  // The script function gets (1 or -1, asset, title of the path, bundle name), then the host callback
  // (asset, asset name). `batchCnt` has no effect.
  using AsyncFind = void(Text abResPath, Text assetName, ScriptFunction luaFunc, ScriptFunction luaFuncExtra,
                         Text resTag, int batchCnt);
  using AsyncFindForHost = void(Text abResPath, Text assetName, ScriptFunction luaFunc,
                                ScriptFunction luaFuncExtra, Text resTag, int batchCnt,
                                HostCallback loaderCallback);
  static AsyncFindForHost Async_FindTextAsset, Async_FindMaterial, Async_FindAsset, Async_FindTexture;
  static AsyncFind Async_FindFontAsset, Async_FindAudio, Async_FindVideo, Async_FindPrefab,
      Async_FindSceneRes, Async_FindScenePreload, Async_FindPlayableAsset, ASync_FindShader;
  static void Async_FindPrefab(Text abResPath, Text assetName, HostCallback loaderCallback, Text resTag,
                               int batchCnt);

  // These four ask the registry of atlases first. A hit there takes no count, and answers inside the call.
  static Found Sync_FindSpriteAtlas(Text abResPath, Text assetName, Text resTag);
  static Found Sync_FindSpriteInSpriteAtlas(Text abResPath, Text assetName, Text resTag);
  static AsyncFindForHost Async_FindSpriteAtlas, Async_FindSpriteInSpriteAtlas;

  static bool IsAudioAnyWhere(Text abResPath, Text assetName);
  static bool CheckAssetExist(Text assetPath);
  static void NewGameObjectAsync(const Engine::Handle<Engine::SceneObject>& original, ScriptFunction luaFunc);
  // The editor's own store of assets is no part of the client, so nothing is ever found.
  static Found FindResourceInEditor(const Engine::ClassInfo&, std::string_view, std::string_view, bool) {
    return nullptr;
  }

  // These ask the functions of the scripts' "App.ResUtil" to load. `func` gets (asset, path) once, perhaps
  // inside the call, and never when the function is missing. A script error is thrown. `context` is for the
  // log.
  static void Lua_Async_LoadUISprite(Text spriteName, HostCallback func, const Found& context = nullptr);
  static void Lua_Async_LoadAnyPrefab(Text assetPath, Text assetName, HostCallback func,
                                      const Found& context = nullptr);
  static void Lua_Async_FindTexture(Text assetPath, Text assetName, HostCallback func,
                                    const Found& context = nullptr);
  static void Lua_Async_LoadMaterial(Text assetPath, Text assetName, HostCallback func,
                                     const Found& context = nullptr);
  static void Lua_Async_LoadAsset(Text assetPath, Text assetName, HostCallback func,
                                  const Found& context = nullptr);
  static void Lua_Async_LoadTextAsset(Text assetPath, Text assetName, HostCallback func,
                                      const Found& context = nullptr);

  static void Describe(Engine::Class<XResourceFinder>& c);
};

}  // namespace XFrameWork
