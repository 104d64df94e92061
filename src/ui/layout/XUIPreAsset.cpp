/*
 * Keeps materials and their names in two lists linked by index: a lookup searches the names and
 * takes the material at the same place. AddMaterial appends to both lists and Clear empties both,
 * which keeps them in step.
 */
#include "ui/layout/XUIPreAsset.h"

#include "engine/gfx/Material.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIPreAsset::Clear() {
  matNameList.clear();
  matList.clear();
}

void XUIPreAsset::AddMaterial(std::string name, const Handle<Material>& mat) {
  // Duplicate names are not refused: a second material under a taken name is stored, but a lookup
  // stops at the earlier one.
  matNameList.push_back(std::move(name));
  matList.push_back(mat);
}

// A script may have edited one list and not the other.
Handle<Material> XUIPreAsset::FindMaterial(std::string_view name) const {
  const auto found = std::ranges::find(matNameList, name);
  const auto index = static_cast<size_t>(found - matNameList.begin());
  return index < matList.size() ? matList[index] : nullptr;
}

void XUIPreAsset::Describe(Class<XUIPreAsset, Component>& c) {
  c.Publish("XFrameWork.XUIPreAsset");
  c.Field<&XUIPreAsset::matNameList>("matNameList");
  c.Field<&XUIPreAsset::matList>("matList");
  c.Field<&XUIPreAsset::pipelineAssetList>("pipelineAssetList");
  c.Method<&XUIPreAsset::Clear>("Clear");
  c.Method<&XUIPreAsset::AddMaterial>("AddMaterial");
  c.Method<&XUIPreAsset::FindMaterial>("FindMaterial");
}
ENGINE_CLASS(XUIPreAsset);

}  // namespace XFrameWork
