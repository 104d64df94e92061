#pragma once

#include "engine/atlas/AtlasManager.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Serves the engine's registry of atlases: the scripts load them, and one that has lost its last binding is
// unloaded after a while, unless a find brings it back first.
class XAtlasManager : public XUManager {
 public:
  static constexpr float kUnloadDelay = 20;

  static inline Engine::Handle<XAtlasManager> gInstance;
  static Engine::Handle<XAtlasManager> Instance() { return gInstance; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // From the registry, after a resurrection of the path's bundle. An empty last argument is taken from
  // `assetName`: for an atlas what stands before its first ".", for a sprite its title.
  Engine::Handle<Engine::SpriteAtlas> TryGetSpriteAtlas(std::string_view spriteAtlasPath,
                                                        std::string_view assetName,
                                                        std::string spriteAtlasName = "");
  Engine::Handle<Engine::Sprite> TryGetSprite(std::string_view spriteAtlasPath, std::string_view assetName,
                                              std::string spriteName = "");
  // Whether the bundle's atlas was waiting to be unloaded.
  bool TryResurrection(const std::string& assetTag);

 private:
  void OnSpriteAtlasRequested(const std::string& atlasTag, Engine::SpriteAtlas::Answer callback);
  void OnLoadSpriteAtlas(Engine::ISpriteApplier& applier, const std::string& spriteName);
  void OnUnloadSpriteAtlas(const Engine::AtlasManager::Info& spriteAtlasInfo);
  Engine::Task WairForUnloadSpriteAtlas(std::string assetTag);
  void UnloadSpriteAtlas(const std::string& assetTag);

  // Both by bundle name: the delayed unloads, and the atlases that they are for.
  std::map<std::string, Engine::Task> coroutines;
  std::map<std::string, Engine::AtlasManager::Info> cache;
};

}  // namespace XFrameWork
