#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/gfx/SpriteAtlas.h"

namespace Engine {

// An engine object that shows a sprite. While the registry is enabled it calls TrackApplier when it is
// enabled and when its sprite changes, and UnTrackApplier when it is destroyed.
class ISpriteApplier {
 public:
  // What it stands for, in log lines.
  virtual Handle<Object> Context() const = 0;
  virtual Handle<Sprite> ActiveSprite() const = 0;
  // Unique among the living appliers.
  virtual int GetUniqueID() const = 0;
  virtual void SetDirty() = 0;
  // Shows the loaded atlas's copy of its sprite. False when that changed nothing.
  virtual bool ApplySprite(const Handle<Sprite>& foundSprite) = 0;

 protected:
  ~ISpriteApplier() = default;
};

// Gives appliers the sprites of loaded atlases by name, and counts the bindings of each atlas. Loading and
// unloading go out through two hooks, which may call back in.
class AtlasManager {
 public:
  struct SpriteAtlasInfo {
    Handle<SpriteAtlas> spriteAtlas;
    // The name of its bundle.
    std::string assetTag;
    int refCount = 0;
    OrderedMap<std::string, Handle<Sprite>> spriteCopyMap;
  };
  using Info = std::shared_ptr<SpriteAtlasInfo>;
  using LogCallback = Callback<void(const std::string& message, const Handle<Object>& context)>;

  // An applier needs a sprite that no registered atlas has.
  static inline Callback<void(ISpriteApplier& applier, const std::string& spriteName)> OnLoadSpriteAtlas;
  // An atlas has lost its last binding, and has left the registry.
  static inline Callback<void(const Info& info)> OnUnloadSpriteAtlas;

  static inline bool EnableLog = false;
  // At first they are LogWarringCus and LogErrorCus, which write only while EnableLog is set.
  static LogCallback LogWarning;
  static LogCallback LogError;
  static void LogWarringCus(const std::string& message, const Handle<Object>& context);
  static void LogErrorCus(const std::string& message, const Handle<Object>& context);
  static void Warn(std::string_view msg, const Handle<Object>& context = nullptr);
  static void Error(std::string_view msg, const Handle<Object>& context = nullptr);

  static bool Enable();
  // Whatever the value, it forgets every atlas, binding and waiting applier.
  static void SetEnable(bool enable);

  static void TrackApplier(ISpriteApplier& applier);
  static void UnTrackApplier(ISpriteApplier& applier);

  // Both bind the appliers that wait for the atlas.
  static void OnSpriteAtlasLoaded(const Handle<SpriteAtlas>& spriteAtlas, const std::string& assetTag);
  static void OnSpriteAtlasInfoResurrection(const Info& cache);

  // They count nothing, and are empty when the atlas is not registered or has been destroyed.
  static Handle<SpriteAtlas> TryGetSpriteAtlas(const std::string& spriteAtlasName);
  static Handle<Sprite> TryGetSprite(const std::string& spriteName);
};

}  // namespace Engine
