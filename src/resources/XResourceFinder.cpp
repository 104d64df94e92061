/*
 * Forwards asset lookups by type, for scripts and native code, to the resource manager. Most finds
 * only pick a class and pass it to a shared helper: `Find` answers at once, and `FindAsync` hands
 * the request and its callbacks on. Sprites and atlases go through `FindAtlasFirst` and its
 * asynchronous twin, which ask the atlas registry and fall back to those helpers on a miss. The
 * state kept here is the set of misses already logged. `Describe` publishes the finds to scripts
 * and sets which arguments they may leave out.
 */
#include "resources/XResourceFinder.h"

#include <unordered_set>

#include "engine/anim/PlayableAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/VideoClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextSettings.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"
#include "resources/atlas/XAtlasManager.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using Finder = XResourceFinder;
using Text = Finder::Text;
using ScriptFunction = Finder::ScriptFunction;

// What the synchronous finds have said they did not find, until the engine stops.
std::unordered_set<std::string> gReported;

// Empties the set in the release phase, so a miss that comes after it is logged anew.
const FrameHook kForgetReported(Phase::Release, [] { gReported.clear(); });

// A synchronous find answers nil for what is not there, and says so once for each asset.
Finder::Found Find(std::string_view operation, const ClassInfo& type, Text path, Text name, Text tag) {
  // Without a manager the answer is nil with no warning, so such a call does not use up the one
  // report for the asset.
  const auto manager = XResourceManager::Instance();
  if (!manager) return nullptr;
  const Finder::Found found = manager->FindResource(type, path, name, tag);
  if (found) return found;
  // Worked out only after a miss, so a hit does not pay for it.
  const std::string bundle = XResourceUtil::FormatBundleNameByPath(path, name, true);
  // `second` is true only when the key is new. The key holds the operation, bundle and name: the
  // same asset missed through Sync_FindAsset and Sync_FindTexture is logged twice, while two paths
  // that give the same bundle share one warning. The tag and the path itself are not part of the
  // key.
  if (gReported.insert(Concat(operation, '|', bundle, '|', name)).second) {
    Log::Warning(Concat(operation, " found nothing: no ", type.FullName(), " \"", name, "\" in the bundle ",
                        bundle, ", which the path \"", path, "\" names"));
  }
  return nullptr;
}

// Passes the request on unchanged. The empty default for `callback` serves the finds whose
// signature has only script functions. Without a manager the call ends here and no answer follows.
void FindAsync(const ClassInfo& type, Text path, Text name, ScriptFunction func, ScriptFunction extra,
               Text tag, int batch, Finder::HostCallback callback = {}) {
  if (const auto manager = XResourceManager::Instance())
    manager->FindResourceAsync(type, path, name, func, extra, tag, batch, callback);
}

// `type` is that of sprites or of atlases.
Finder::Found FindRegistered(const ClassInfo& type, Text path, Text name) {
  // A missing atlas manager counts as a miss, so the caller goes on to the bundles.
  const auto atlases = XAtlasManager::Instance();
  if (!atlases) return nullptr;
  // Compares addresses, so only the class object of Sprite itself matches. Whatever else is passed
  // is looked up as an atlas.
  if (&type == &ClassOf<Sprite>()) return atlases->TryGetSprite(path, name);
  return atlases->TryGetSpriteAtlas(path, name);
}

// For "Sync_FindSpriteAtlas", "ui/a", "b" and an empty tag this gives "Sync_FindSpriteAtlas
// abResPath:ui/a assetName:b resTag:".
std::string TraceOf(std::string_view operation, Text path, Text name, Text tag) {
  return Concat(operation, " abResPath:", path, " assetName:", name, " resTag:", tag);
}

// A registered sprite or atlas is returned without going to the resource manager. Only a nil from
// the registry leads to `Find`, which may load the bundle and log a miss.
Finder::Found FindAtlasFirst(std::string_view operation, const ClassInfo& type, Text path, Text name,
                             Text tag) {
  // Sent on each call, hit or miss, unlike the warning in `Find`, which comes once for each key.
  AtlasManager::Warn(TraceOf(operation, path, name, tag));
  const Finder::Found registered = FindRegistered(type, path, name);
  return registered ? registered : Find(operation, type, path, name, tag);
}

// On a hit both callbacks run before this returns, so a caller must have its own state ready
// before it asks. On a miss the manager takes over the request.
void FindAtlasFirstAsync(std::string_view operation, const ClassInfo& type, Text path, Text name,
                         ScriptFunction func, ScriptFunction extra, Text tag, int batch,
                         Finder::HostCallback callback) {
  // Needed on both paths: the trace shows it, and a hit passes it to the script as the bundle
  // name.
  const std::string bundleName = XResourceUtil::FormatBundleNameByPath(path, name, true);
  AtlasManager::Warn(TraceOf(operation, path, name, tag) + ' ' + bundleName);
  const Finder::Found registered = FindRegistered(type, path, name);
  // Leaves here on a miss. Going on would answer the callbacks with nil while the request is still
  // under way.
  if (!registered) return FindAsync(type, path, name, func, extra, tag, batch, callback);
  // The script is answered before the host. This call also releases `func` and `extra` when `func`
  // is set, so they are spent afterwards.
  XResourceLoader::DoLuaCallBack(true, path, bundleName, func, extra, registered);
  // A direct call with no guard around it, unlike the member HostCallback of XResourceLoader, so
  // an exception from the callback reaches whoever asked.
  XResourceLoader::DoHostCallback(callback, registered, name);
}

}  // namespace

// `__func__` is the bare method name, here "Sync_FindTextAsset". It opens the warning and is part
// of the key in `gReported`, so renaming a find changes its log text too.
Finder::Found Finder::Sync_FindTextAsset(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<TextAsset>(), path, name, tag);
}

Finder::Found Finder::Sync_FindFontAsset(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<FontAsset>(), path, name, tag);
}

Finder::Found Finder::Sync_FindTextSettings(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<TextSettings>(), path, name, tag);
}

Finder::Found Finder::Sync_FindMaterial(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<Material>(), path, name, tag);
}

Finder::Found Finder::Sync_FindAudio(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<AudioClip>(), path, name, tag);
}

Finder::Found Finder::Sync_FindVideo(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<VideoClip>(), path, name, tag);
}

// A prefab is looked up as a SceneObject.
Finder::Found Finder::Sync_FindPrefab(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<SceneObject>(), path, name, tag);
}

// Passes the general Asset class instead of a narrower one.
Finder::Found Finder::Sync_FindAsset(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<Asset>(), path, name, tag);
}

Finder::Found Finder::Sync_FindTexture(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<Texture>(), path, name, tag);
}

Finder::Found Finder::Sync_FindPlayableAsset(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<PlayableAsset>(), path, name, tag);
}

Finder::Found Finder::Sync_FindShader(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<Shader>(), path, name, tag);
}

// With Object as the type no asset is read, so the result tells only whether the bundle could be
// opened. A nil is logged like other misses.
Finder::Found Finder::Sync_FindSceneRes(Text path, Text name, Text tag) {
  return Find(__func__, ClassOf<Object>(), path, name, tag);
}

// One of the finds that can answer a script function and a host callback for the same request.
void Finder::Async_FindTextAsset(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                                 int batch, HostCallback callback) {
  FindAsync(ClassOf<TextAsset>(), path, name, func, extra, tag, batch, callback);
}

// Takes no host callback, so the empty default of `FindAsync` goes to the manager.
void Finder::Async_FindFontAsset(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                                 int batch) {
  FindAsync(ClassOf<FontAsset>(), path, name, func, extra, tag, batch);
}

void Finder::Async_FindMaterial(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                                int batch, HostCallback callback) {
  FindAsync(ClassOf<Material>(), path, name, func, extra, tag, batch, callback);
}

void Finder::Async_FindAudio(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                             int batch) {
  FindAsync(ClassOf<AudioClip>(), path, name, func, extra, tag, batch);
}

void Finder::Async_FindVideo(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                             int batch) {
  FindAsync(ClassOf<VideoClip>(), path, name, func, extra, tag, batch);
}

void Finder::Async_FindPrefab(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                              int batch) {
  FindAsync(ClassOf<SceneObject>(), path, name, func, extra, tag, batch);
}

void Finder::Async_FindAsset(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                             int batch, HostCallback callback) {
  FindAsync(ClassOf<Asset>(), path, name, func, extra, tag, batch, callback);
}

void Finder::Async_FindTexture(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                               int batch, HostCallback callback) {
  FindAsync(ClassOf<Texture>(), path, name, func, extra, tag, batch, callback);
}

void Finder::Async_FindPlayableAsset(Text path, Text name, ScriptFunction func, ScriptFunction extra,
                                     Text tag, int batch) {
  FindAsync(ClassOf<PlayableAsset>(), path, name, func, extra, tag, batch);
}

// The capital S is also in the published name, so scripts have to spell it this way.
void Finder::ASync_FindShader(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                              int batch) {
  FindAsync(ClassOf<Shader>(), path, name, func, extra, tag, batch);
}

void Finder::Async_FindSceneRes(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                                int batch) {
  FindAsync(ClassOf<Object>(), path, name, func, extra, tag, batch);
}

// Makes the same request as Async_FindSceneRes. Only the name differs.
void Finder::Async_FindScenePreload(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                                    int batch) {
  FindAsync(ClassOf<Object>(), path, name, func, extra, tag, batch);
}

// The overload for native callers: both script functions are empty, so `callback` alone gets the
// answer. The tag comes after the callback here, not before it.
void Finder::Async_FindPrefab(Text path, Text name, HostCallback callback, Text tag, int batch) {
  FindAsync(ClassOf<SceneObject>(), path, name, {}, {}, tag, batch, callback);
}

Finder::Found Finder::Sync_FindSpriteAtlas(Text path, Text name, Text tag) {
  return FindAtlasFirst(__func__, ClassOf<SpriteAtlas>(), path, name, tag);
}

void Finder::Async_FindSpriteAtlas(Text path, Text name, ScriptFunction func, ScriptFunction extra, Text tag,
                                   int batch, HostCallback callback) {
  FindAtlasFirstAsync(__func__, ClassOf<SpriteAtlas>(), path, name, func, extra, tag, batch, callback);
}

// The registry is asked for the sprite `name` under `path`. On a miss the same pair names the
// bundle and the asset in it.
Finder::Found Finder::Sync_FindSpriteInSpriteAtlas(Text path, Text name, Text tag) {
  return FindAtlasFirst(__func__, ClassOf<Sprite>(), path, name, tag);
}

void Finder::Async_FindSpriteInSpriteAtlas(Text path, Text name, ScriptFunction func, ScriptFunction extra,
                                           Text tag, int batch, HostCallback callback) {
  FindAtlasFirstAsync(__func__, ClassOf<Sprite>(), path, name, func, extra, tag, batch, callback);
}

// Goes straight to XResourceUtil, so it does not depend on a manager being there.
bool Finder::IsAudioAnyWhere(Text path, Text name) {
  return XResourceUtil::IsResourceAnyWhere(ClassOf<AudioClip>(), path, name);
}

// The check itself needs no instance, yet this answers false without one. False can therefore mean
// that the manager is not up, not only that the asset is missing.
bool Finder::CheckAssetExist(Text assetPath) {
  return XResourceManager::Instance() && XResourceManager::CheckAssetExist(assetPath);
}

// Without a manager nothing is created and `luaFunc` is not called.
void Finder::NewGameObjectAsync(const Handle<SceneObject>& original, ScriptFunction luaFunc) {
  if (const auto manager = XResourceManager::Instance()) manager->NewGameObjectAsync(original, luaFunc);
}

// The strings are the names that scripts use. The default lists below fill parameters from the
// end, so their length decides how many arguments must be given.
void Finder::Describe(Class<XResourceFinder>& c) {
  c.Publish("XFrameWork.XResourceFinder");
  // Two defaults for three parameters: the path is required, while the name and the tag become "".
  const DefaultValues sync = Defaults("", "");
  // Five defaults for six parameters. A script that gives only a path gets an empty name, no
  // functions, an empty tag and a batch of 0.
  const DefaultValues async = Defaults("", nullptr, nullptr, "", 0);
  // The same with one more for the host callback. It fits only finds with seven parameters, so a
  // find that gains or loses its callback must change lists here.
  const DefaultValues asyncForHost = Defaults("", nullptr, nullptr, "", 0, nullptr);

  c.Method<&Finder::Sync_FindTextAsset>("Sync_FindTextAsset", sync);
  c.Method<&Finder::Sync_FindFontAsset>("Sync_FindFontAsset", sync);
  c.Method<&Finder::Sync_FindTextSettings>("Sync_FindTextSettings", sync);
  c.Method<&Finder::Sync_FindMaterial>("Sync_FindMaterial", sync);
  c.Method<&Finder::Sync_FindAudio>("Sync_FindAudio", sync);
  c.Method<&Finder::Sync_FindVideo>("Sync_FindVideo", sync);
  c.Method<&Finder::Sync_FindPrefab>("Sync_FindPrefab", sync);
  c.Method<&Finder::Sync_FindAsset>("Sync_FindAsset", sync);
  c.Method<&Finder::Sync_FindTexture>("Sync_FindTexture", sync);
  c.Method<&Finder::Sync_FindPlayableAsset>("Sync_FindPlayableAsset", sync);
  c.Method<&Finder::Sync_FindShader>("Sync_FindShader", sync);
  c.Method<&Finder::Sync_FindSceneRes>("Sync_FindSceneRes", sync);

  c.Method<&Finder::Async_FindTextAsset>("Async_FindTextAsset", asyncForHost);
  c.Method<&Finder::Async_FindFontAsset>("Async_FindFontAsset", async);
  c.Method<&Finder::Async_FindMaterial>("Async_FindMaterial", asyncForHost);
  c.Method<&Finder::Async_FindAudio>("Async_FindAudio", async);
  c.Method<&Finder::Async_FindVideo>("Async_FindVideo", async);
  // Async_FindPrefab is overloaded, and the cast picks the version with script functions. Without
  // it the compiler could not tell which one is meant.
  c.Method<static_cast<AsyncFind*>(&Finder::Async_FindPrefab)>("Async_FindPrefab", async);
  c.Method<&Finder::Async_FindAsset>("Async_FindAsset", asyncForHost);
  c.Method<&Finder::Async_FindTexture>("Async_FindTexture", asyncForHost);
  c.Method<&Finder::Async_FindPlayableAsset>("Async_FindPlayableAsset", async);
  c.Method<&Finder::ASync_FindShader>("ASync_FindShader", async);
  c.Method<&Finder::Async_FindSceneRes>("Async_FindSceneRes", async);
  c.Method<&Finder::Async_FindScenePreload>("Async_FindScenePreload", async);
  // The native overload goes out under the same script name. The optional tag lets a script pass
  // nil, which becomes "", and no default list is given.
  c.Method<[](Text path, Text name, HostCallback callback, std::optional<std::string> tag, int batch) {
    Async_FindPrefab(path, name, callback, tag.value_or(""), batch);
  }>("Async_FindPrefab");

  c.Method<&Finder::Sync_FindSpriteAtlas>("Sync_FindSpriteAtlas", sync);
  c.Method<&Finder::Async_FindSpriteAtlas>("Async_FindSpriteAtlas", asyncForHost);
  c.Method<&Finder::Sync_FindSpriteInSpriteAtlas>("Sync_FindSpriteInSpriteAtlas", sync);
  c.Method<&Finder::Async_FindSpriteInSpriteAtlas>("Async_FindSpriteInSpriteAtlas", asyncForHost);

  c.Method<&Finder::IsAudioAnyWhere>("IsAudioAnyWhere", Defaults(""));
  c.Method<&Finder::CheckAssetExist>("CheckAssetExist");
  c.Method<&Finder::NewGameObjectAsync>("NewGameObjectAsync");
}
ENGINE_CLASS(XResourceFinder);

}  // namespace XFrameWork
