#pragma once

#include <unordered_map>

#include "engine/gfx/MeshRenderer.h"

namespace Engine {

// The skeletal layer as far as it goes here: the material overrides of a skeleton, which the mesh renderer on
// the same object draws in place of the originals while this is enabled. It reads no bones and poses nothing.
class SkeletonAnimation : public Component {
 public:
  // A null replacement removes the override.
  void SetMaterialOverride(const Handle<Material>& original, const Handle<Material>& replacement);
  void RemoveMaterialOverride(const Handle<Material>& original);
  // Null when it has none.
  Handle<Material> GetMaterialOverride(const Handle<Material>& original) const;
  int MaterialOverrideCount() const { return static_cast<int>(mOverrides.size()); }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<SkeletonAnimation, Component>& c);

 private:
  Handle<Material> Substitute(const Handle<Material>& material) const;

  // By the original's instance id.
  std::unordered_map<int32_t, Handle<Material>> mOverrides;
};

}  // namespace Engine
