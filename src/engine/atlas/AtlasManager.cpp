/*
 * Shares sprite atlases among the objects that show their sprites, and counts the appliers bound
 * to each atlas. TrackApplier looks up the sprite's name: if an atlas has it, the applier is bound
 * and given the atlas's copy; otherwise it waits and the load hook is asked. OnSpriteAtlasLoaded
 * or OnSpriteAtlasInfoResurrection later registers the atlas and binds those that wait. The
 * unbinding that brings a count to 0 drops the atlas and runs the unload hook. The state is one
 * global registry that hooks and appliers may change by calling back in, so the lookup helpers
 * hand out copies.
 */
#include "engine/atlas/AtlasManager.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/ToText.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Info = AtlasManager::Info;

constexpr std::string_view kTrace = "++++++++++++++++++++++++++ ";
constexpr std::string_view kInconsistent = ", 内部管理错误";
constexpr std::string_view kNamesMustBeUnique =
    "\n设计上Sprite应该是唯一的, 按理不应该出现问题（这个问题应该在设计层面规避）";

// SetEnable replaces this as a whole, so a field added here is reset along with the rest.
struct Registry {
  bool enable = false;
  // The name under which each applier was last tracked. Release needs it, since the applier may
  // show another sprite by then.
  std::unordered_map<int, std::string> applierToSpriteName;
  // Those that wait for their atlas, by id. Every other registered applier holds a binding.
  OrderedMap<int, Handle<ISpriteApplier>> applierTracking;
  // A name leads to one atlas. When two atlases have the same sprite name, the one added last
  // holds it.
  std::unordered_map<std::string, std::string> spriteNameToSpriteAtlasName;
  std::unordered_map<std::string, Info> spriteAtlasInfos;
} gRegistry;

const FrameHook kRelease(Phase::Release, [] { AtlasManager::SetEnable(false); });

// By value, since whatever is called next may change the registry.
std::optional<std::string> AtlasNameOf(const std::string& spriteName) {
  const std::string* name = FindValue(gRegistry.spriteNameToSpriteAtlasName, spriteName);
  return name ? std::optional(*name) : std::nullopt;
}

// The shared pointer keeps an info alive after its entry is erased, which Unbind relies on. Null
// when the atlas is not registered.
Info InfoOf(const std::string& atlasName) {
  const Info* info = FindValue(gRegistry.spriteAtlasInfos, atlasName);
  return info ? *info : nullptr;
}

std::string WithoutClone(const std::string& name) { return ReplaceAll(name, "(Clone)", ""); }

// `label` is what the warning calls the result.
std::string KeyOf(const Sprite& sprite, std::string_view label) {
  // Names are compared without the suffix, so "icon(Clone)" and "icon" count as the same sprite.
  std::string name = WithoutClone(sprite.Name());
  if (name != sprite.Name())
    AtlasManager::Warn(Concat("名字存在(Clone), 说明资源存在冗余, activeSpriteName:", sprite.Name(), ", ",
                              label, ':', name));
  return name;
}

void Report(const AtlasManager::LogCallback& log, std::string_view msg, const Handle<Object>& context) {
  // Only a component has a path to print; any other context just goes on to the callback.
  const Handle<Component> component = context.As<Component>();
  log(Concat("[AtlasManager] ", msg, component ? ", context:" + component->GetTransform()->Path() : ""),
      context);
}

void LoadSpriteAtlas(ISpriteApplier& applier, const std::string& spriteName) {
  if (!AtlasManager::OnLoadSpriteAtlas) {
    return AtlasManager::Warn(
        "业务还没准备好接管" + spriteName + "的加载，会走Zelto的默认处理，也就是AtlasTag", applier.Context());
  }
  // The applier's old binding is still to be released, whatever the scripts do.
  Guarded([&] { AtlasManager::OnLoadSpriteAtlas(applier, spriteName); });
}

void UnloadSpriteAtlas(const std::string& atlasName, const Info& info) {
  if (AtlasManager::OnUnloadSpriteAtlas) return AtlasManager::OnUnloadSpriteAtlas(info);
  AtlasManager::Warn("业务还没准备好接管" + atlasName + "的卸载, " + info->assetTag);
}

void Bind(const std::string& atlasName, const std::string& spriteName, ISpriteApplier& applier) {
  const Info info = InfoOf(atlasName);
  if (!info) {
    return AtlasManager::Error(Concat("Bind spriteAtlasInfos不存在spriteAtlasName:", atlasName,
                                      ", spriteName:", spriteName, kInconsistent),
                               applier.Context());
  }
  // The count goes up inside the arguments of the log call, so this line must run even when
  // nothing is logged. A count of 2 is stored and printed as 3.
  AtlasManager::Warn(Concat(kTrace, "Bind ", atlasName, ' ', spriteName, ' ', ++info->refCount),
                     applier.Context());
  const Handle<Sprite>* copy = FindValue(info->spriteCopyMap, spriteName);
  if (!copy || !*copy) {
    return AtlasManager::Error(
        Concat("Bind spriteAtlasInfo.spriteMap不存在spriteName:", spriteName, kInconsistent),
        applier.Context());
  }
  // Passes a handle of its own, because ApplySprite may lead back into the registry and change the
  // map that `copy` points into.
  applier.ApplySprite(Handle(*copy));
}

void Unbind(const std::string& atlasName, const std::string& spriteName) {
  const Info info = InfoOf(atlasName);
  if (!info) {
    return AtlasManager::Error(Concat("Unbind spriteAtlasInfos不存在spriteAtlas:", atlasName,
                                      ", spriteName:", spriteName, kInconsistent));
  }
  if (!info->spriteCopyMap.contains(spriteName))
    return AtlasManager::Error(
        Concat("Unbind spriteAtlasInfo.spriteMap不存在spriteName:", spriteName, kInconsistent));
  // As in Bind, the argument of the log call is what changes the count.
  AtlasManager::Warn(Concat(kTrace, "Unbind ", atlasName, ' ', spriteName, ' ', --info->refCount));
  if (info->refCount != 0) return;
  for (const auto& [name, copy] : info->spriteCopyMap) {
    // A name that another atlas has taken over since then must go on leading there.
    if (AtlasNameOf(name) == atlasName) gRegistry.spriteNameToSpriteAtlasName.erase(name);
  }
  // Erased before the hook runs, so that an atlas which the hook registers again is not removed
  // afterwards. `info` still holds the sprite copies for the hook.
  gRegistry.spriteAtlasInfos.erase(atlasName);
  UnloadSpriteAtlas(atlasName, info);
}

// What an applier was registered with.
struct Registration {
  std::optional<std::string> spriteName;
  bool wasWaiting;
};

// Clears the applier from both maps but leaves the count alone, so that the caller can make a new
// binding before it passes the result to Release.
Registration TakeRegistration(int id) {
  auto entry = gRegistry.applierToSpriteName.extract(id);
  return {entry ? std::optional(std::move(entry.mapped())) : std::nullopt,
          gRegistry.applierTracking.erase(id) > 0};
}

void Release(const Registration& old, const ISpriteApplier& applier) {
  if (!old.spriteName) return;
  const auto atlasName = AtlasNameOf(*old.spriteName);
  if (!atlasName) {
    return AtlasManager::Warn("spriteNameToSpriteAtlas不存在oldSpriteName:" + *old.spriteName +
                                  ", 可能是动态生成的Sprite, 或者内部管理错误",
                              applier.Context());
  }
  // A waiting applier has not raised the count, so it must not lower it.
  if (!old.wasWaiting) Unbind(*atlasName, *old.spriteName);
}

void RebuildApplier(const std::string& atlasName) {
  // A snapshot, because Bind runs applier code that may add or remove waiting appliers.
  std::vector<std::pair<int, Handle<ISpriteApplier>>> waiting(gRegistry.applierTracking.begin(),
                                                              gRegistry.applierTracking.end());
  std::ranges::reverse(waiting);
  for (const auto& [id, applier] : waiting) {
    // An earlier turn of the loop may have destroyed this applier or ended its waiting, so both
    // are checked again.
    const Handle<Sprite> sprite =
        applier && gRegistry.applierTracking.contains(id) ? applier->ActiveSprite() : nullptr;
    if (!sprite) continue;
    const std::string spriteName = KeyOf(*sprite, "spriteName");
    if (AtlasNameOf(spriteName) != atlasName) continue;
    // Taken off the list before Bind, so that if ApplySprite leads to another TrackApplier or
    // UnTrackApplier, this applier counts as bound and its binding is released.
    gRegistry.applierTracking.erase(id);
    Bind(atlasName, spriteName, *applier);
    if (applier) applier->SetDirty();
  }
}

void AddCopy(AtlasManager::SpriteAtlasInfo& info, const std::string& atlasName, const Handle<Sprite>& copy) {
  const std::string name = WithoutClone(copy->Name());
  // With the copy renamed to its key, an applier that shows it is found under the name it was
  // registered with.
  copy->SetName(name);
  const std::string both = Concat("spriteName:", name, ", spriteAtlasName:", atlasName);
  if (info.spriteCopyMap.contains(name))
    AtlasManager::Error(Concat("同一个SpriteAtlas存在同名Sprite, ", both, kNamesMustBeUnique));
  // The same name in the same atlas is no conflict here: that is what a reloaded atlas looks like.
  if (const auto other = AtlasNameOf(name); other && other != atlasName)
    AtlasManager::Error(Concat("不同SpriteAtlas间存在同名Sprite, ", both, "&&", *other, kNamesMustBeUnique));
  // Both errors are only logged; the newest copy and the newest atlas take the name.
  info.spriteCopyMap[name] = copy;
  gRegistry.spriteNameToSpriteAtlasName[name] = atlasName;
}

}  // namespace

AtlasManager::LogCallback AtlasManager::LogWarning = &LogWarringCus;
AtlasManager::LogCallback AtlasManager::LogError = &LogErrorCus;

void AtlasManager::LogWarringCus(const std::string& message, const Handle<Object>&) {
  if (EnableLog) Log::Warning(message);
}

void AtlasManager::LogErrorCus(const std::string& message, const Handle<Object>&) {
  if (EnableLog) Log::Error(message);
}

void AtlasManager::Warn(std::string_view msg, const Handle<Object>& context) {
  Report(LogWarning, msg, context);
}
void AtlasManager::Error(std::string_view msg, const Handle<Object>& context) {
  Report(LogError, msg, context);
}

bool AtlasManager::Enable() { return gRegistry.enable; }
// The unload hook does not run for the atlases dropped here, and their appliers are not told.
void AtlasManager::SetEnable(bool enable) { gRegistry = {enable}; }

// Registers the applier for the sprite it shows now, in place of what it was registered for
// before. Without a sprite it is only untracked. Enable is not looked at here, so callers must ask
// first.
void AtlasManager::TrackApplier(ISpriteApplier& applier) {
  const Handle<Sprite> sprite = applier.ActiveSprite();
  if (!sprite) return UnTrackApplier(applier);
  const int id = applier.GetUniqueID();
  const std::string name = KeyOf(*sprite, "newSpriteName");
  // A repeated call must not count twice. This also ends the round trip when ApplySprite makes the
  // applier call TrackApplier again, since the copy has the name just registered.
  if (const std::string* known = FindValue(gRegistry.applierToSpriteName, id); known && *known == name)
    return;

  const Registration old = TakeRegistration(id);
  gRegistry.applierToSpriteName[id] = name;
  if (const auto atlasName = AtlasNameOf(name)) {
    Bind(*atlasName, name, applier);
  } else {
    // On the list before the hook runs, because a hook that loads at once and calls
    // OnSpriteAtlasLoaded must find the applier waiting.
    gRegistry.applierTracking[id] = &applier;
    LoadSpriteAtlas(applier, name);
  }
  // Last, so that moving between two sprites of one atlas never brings its count to 0.
  Release(old, applier);
}

void AtlasManager::UnTrackApplier(ISpriteApplier& applier) {
  Release(TakeRegistration(applier.GetUniqueID()), applier);
}

void AtlasManager::OnSpriteAtlasLoaded(const Handle<SpriteAtlas>& spriteAtlas, const std::string& assetTag) {
  if (!spriteAtlas) return;
  const std::string name = spriteAtlas->Name();
  const Info known = InfoOf(name);
  // The same atlas with the same tag keeps its info and count, and only the waiting appliers are
  // bound.
  if (!known || known->assetTag != assetTag || known->spriteAtlas != spriteAtlas) {
    // Bindings go by name, so those of the atlas that it replaces will be released from this one.
    const auto info = std::make_shared<SpriteAtlasInfo>(spriteAtlas, assetTag, known ? known->refCount : 0);
    for (const Handle<Sprite>& copy : spriteAtlas->GetSprites()) AddCopy(*info, name, copy);
    Warn(Concat(kTrace, "Set ", name, ' ', info->refCount));
    gRegistry.spriteAtlasInfos[name] = info;
  }
  RebuildApplier(name);
}

// Registers an info again with the copies it already holds, such as one that OnUnloadSpriteAtlas
// was given, whose count is 0. `cache` must not be null. Its sprite names are entered anew,
// because Unbind erased them. An atlas already registered with the same name and tag stays in
// place.
void AtlasManager::OnSpriteAtlasInfoResurrection(const Info& cache) {
  if (!cache->spriteAtlas) return;
  const std::string name = cache->spriteAtlas->Name();
  if (const Info known = InfoOf(name); !known || known->assetTag != cache->assetTag) {
    for (const auto& [spriteName, copy] : cache->spriteCopyMap)
      gRegistry.spriteNameToSpriteAtlasName[spriteName] = name;
    gRegistry.spriteAtlasInfos[name] = cache;
  }
  RebuildApplier(name);
}

Handle<SpriteAtlas> AtlasManager::TryGetSpriteAtlas(const std::string& spriteAtlasName) {
  const Info info = InfoOf(spriteAtlasName);
  return info ? info->spriteAtlas : nullptr;
}

Handle<Sprite> AtlasManager::TryGetSprite(const std::string& spriteName) {
  const auto atlasName = AtlasNameOf(spriteName);
  const Info info = atlasName ? InfoOf(*atlasName) : nullptr;
  // The copies stay in the map when the atlas itself is destroyed, so the atlas is tested before
  // one is handed out.
  const Handle<Sprite>* copy =
      info && info->spriteAtlas ? FindValue(info->spriteCopyMap, spriteName) : nullptr;
  return copy ? *copy : nullptr;
}

}  // namespace Engine
