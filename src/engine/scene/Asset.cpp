/*
 * Keeps a registry of living assets by instance id, which the constructor and destructor maintain.
 */
#include "engine/scene/Asset.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

std::map<int32_t, Asset*>& Living() {
  static auto& assets = *new std::map<int32_t, Asset*>;
  return assets;
}

}  // namespace

Asset::Asset() {
  MakeCollectable();
  Living().emplace(GetInstanceID(), this);
}

Asset::~Asset() { Living().erase(GetInstanceID()); }

std::vector<Handle<Asset>> Asset::All() {
  std::vector<Handle<Asset>> assets;
  for (const auto& [id, asset] : Living()) {
    // A retired asset stays in the map until its memory is freed.
    if (!asset->IsDestroyed()) assets.emplace_back(asset);
  }
  return assets;
}

void Asset::RunDestruction() {
  // Runs before Retire, so handles to the asset still work in OnDestroy.
  Guarded([this] { OnDestroy(); });
  Retire();
}

void Asset::Describe(Class<Asset, Object>& c) { c.Publish("Engine.Asset"); }
ENGINE_CLASS(Asset);

}  // namespace Engine
