#include "resources/atlas/XAtlasManager.h"

#include "core/io/PathText.h"
#include "core/log/XLog.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "resources/XResourceFinder.h"
#include "resources/XResourceManager.h"
#include "resources/XResourceUtil.h"

namespace XFrameWork {
namespace {

using namespace Engine;

void ReleaseBundle(const std::string& assetTag) {
  const auto manager = XResourceManager::Instance();
  if (!manager) {
    return AtlasManager::Error(Concat(
        Time::FrameCount(), " XResourceManager.Instance为空, assetTag:", assetTag, ", 请检测执行时机"));
  }
  manager->ClearBundle(XResClearMode::FreeClear, assetTag, true);
  constexpr std::string_view kTrace = "++++++++++++++++++++++++++ UnloadSpriteAtlas After Check ";
  AtlasManager::Warn(Concat(kTrace, "Begin"));
  if (const auto res = manager->TryGetResBundle(assetTag))
    AtlasManager::Warn(
        Concat(kTrace, "End ", res->OuterRef(), ' ', res->InnerRef(), ' ', res->HandlingRef()));
}

}  // namespace

void XAtlasManager::OnCreate() {
  mManagerName = XManagerName::Atlas;
  gInstance = this;
}

void XAtlasManager::OnEnable() {
  SpriteAtlas::requested.Add(Bind<&XAtlasManager::OnSpriteAtlasRequested>(this));
  AtlasManager::SetEnable(!XResourceUtil::IsResMode(XResMode::Editor));
  AtlasManager::OnLoadSpriteAtlas = Bind<&XAtlasManager::OnLoadSpriteAtlas>(this);
  AtlasManager::OnUnloadSpriteAtlas = Bind<&XAtlasManager::OnUnloadSpriteAtlas>(this);
}

void XAtlasManager::OnDisable() {
  SpriteAtlas::requested.Remove(Bind<&XAtlasManager::OnSpriteAtlasRequested>(this));
  AtlasManager::OnLoadSpriteAtlas = nullptr;
  AtlasManager::OnUnloadSpriteAtlas = nullptr;
  AtlasManager::SetEnable(false);
  StopAllTasks();
  coroutines.clear();
}

void XAtlasManager::OnDestroy() {
  gInstance = nullptr;
  XUManager::OnDestroy();
}

Handle<SpriteAtlas> XAtlasManager::TryGetSpriteAtlas(std::string_view spriteAtlasPath,
                                                     std::string_view assetName,
                                                     std::string spriteAtlasName) {
  if (const size_t dot = assetName.find('.'); spriteAtlasName.empty() && dot != assetName.npos)
    spriteAtlasName = assetName.substr(0, dot);
  if (!AtlasManager::Enable() || spriteAtlasName.empty()) return nullptr;
  TryResurrection(XResourceUtil::FormatBundleNameByPath(spriteAtlasPath, assetName, true));
  return AtlasManager::TryGetSpriteAtlas(spriteAtlasName);
}

Handle<Sprite> XAtlasManager::TryGetSprite(std::string_view spriteAtlasPath, std::string_view assetName,
                                           std::string spriteName) {
  if (!AtlasManager::Enable()) return nullptr;
  if (spriteName.empty()) spriteName = PathText::Title(assetName);
  TryResurrection(XResourceUtil::FormatBundleNameByPath(spriteAtlasPath, assetName, true));
  return AtlasManager::TryGetSprite(spriteName);
}

bool XAtlasManager::TryResurrection(const std::string& assetTag) {
  const auto cached = cache.find(assetTag);
  if (!AtlasManager::Enable() || cached == cache.end() || !cached->second->spriteAtlas) return false;
  AtlasManager::Warn("Resurrection: " + assetTag);
  coroutines[assetTag].Stop();
  AtlasManager::OnSpriteAtlasInfoResurrection(cache.extract(cached).mapped());
  return true;
}

void XAtlasManager::OnSpriteAtlasRequested(const std::string& atlasTag, SpriteAtlas::Answer callback) {
  if (AtlasManager::Enable() && AtlasManager::OnLoadSpriteAtlas) return;
  const std::string bundle = XResourceUtil::FormatBundleNameByPath(atlasTag, "", true);
  if (XResourceUtil::IsInLoaderList(bundle)) return XLog::LogWarning(bundle, " is in loader list");
  const std::string tag = XResourceUtil::CheckResTagByBundleName(bundle);
  const auto atlas = XResourceFinder::Sync_FindSpriteAtlas(atlasTag, atlasTag, tag).As<SpriteAtlas>();
  if (!atlas) return XLog::LogError("[SpriteAtlas] [Request] lost | ", bundle, " | ", tag, "\n");
  callback(atlas);
}

void XAtlasManager::OnLoadSpriteAtlas(ISpriteApplier& applier, const std::string& spriteName) {
  XResourceFinder::Lua_Async_LoadUISprite(spriteName, nullptr, applier.Context());
}

void XAtlasManager::OnUnloadSpriteAtlas(const AtlasManager::Info& spriteAtlasInfo) {
  const std::string assetTag = spriteAtlasInfo->assetTag;
  cache[assetTag] = spriteAtlasInfo;
  coroutines[assetTag].Stop();
  if (!IsOnActiveObject()) return UnloadSpriteAtlas(assetTag);
  coroutines[assetTag] = StartTask(WairForUnloadSpriteAtlas(assetTag));
}

Task XAtlasManager::WairForUnloadSpriteAtlas(std::string assetTag) {
  co_await Seconds(kUnloadDelay);
  UnloadSpriteAtlas(assetTag);
}

void XAtlasManager::UnloadSpriteAtlas(const std::string& assetTag) {
  AtlasManager::Warn("OnUnloadSpriteAtlas " + assetTag);
  coroutines.erase(assetTag);
  const auto cached = cache.extract(assetTag);
  if (!cached) return;
  AtlasManager::SpriteAtlasInfo& info = *cached.mapped();
  const Handle<SpriteAtlas> atlas = std::exchange(info.spriteAtlas, nullptr);
  AtlasManager::Warn("Delete: " + assetTag + ' ' + (atlas ? atlas->Name() : "Null"));
  for (const auto& [name, copy] : std::exchange(info.spriteCopyMap, {})) Destroy(copy);
  if (atlas) ReleaseBundle(assetTag);
}

ENGINE_CLASS(XAtlasManager);

}  // namespace XFrameWork
