/*
 * Decodes the assets that are compiled into the program and keeps them by path in one map, which
 * the Release phase clears. Resolve falls back to the whole asset when no part fits the wanted
 * class; Find turns that case into null.
 */
#include "engine/assets/BuiltinAssets.h"

#include "engine/assets/AssetSlot.h"
#include "engine/assets/AssetSources.h"
#include "engine/scene/Frame.h"

namespace Engine::BuiltinAssets {
namespace {

std::map<std::string, AssetSlot> gSlots;
const FrameHook gRelease(Phase::Release, [] { gSlots.clear(); });

}  // namespace

Handle<Object> Resolve(const std::string& path, const ClassInfo& wanted) {
  static const AssetSources sources;
  if (!sources.Has(path)) return nullptr;
  // Resolve passes itself on for an asset's own references, which may add slots while this one is
  // in use; a std::map keeps the reference valid.
  AssetSlot& slot = gSlots[path];
  const Handle<Object> whole = slot.Whole([&] { return sources.Prepare(path); }, Resolve);
  if (whole->GetClass().IsA(wanted)) return whole;
  const Handle<Object> part = slot.Part(*AssetKind::Of(path), *whole, path, wanted);
  return part ? part : whole;
}

Handle<Object> Find(const std::string& path, const ClassInfo& wanted) {
  const Handle<Object> found = Resolve(path, wanted);
  return found && found->GetClass().IsA(wanted) ? found : nullptr;
}

}  // namespace Engine::BuiltinAssets
