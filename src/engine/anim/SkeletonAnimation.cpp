/*
 * Keeps a table of replacement materials and offers it to the mesh renderer on the same object.
 * While enabled, the renderer's substituteMaterial callback is bound to Substitute, so changes to
 * the table count from the next lookup on. The table itself outlasts disabling.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/script/Class.h"

namespace Engine {

void SkeletonAnimation::SetMaterialOverride(const Handle<Material>& original,
                                            const Handle<Material>& replacement) {
  Require(original, "the material to override");
  if (!replacement) return RemoveMaterialOverride(original);
  // A second override for the same original replaces the first.
  mOverrides[original->GetInstanceID()] = replacement;
}

void SkeletonAnimation::RemoveMaterialOverride(const Handle<Material>& original) {
  if (original) mOverrides.erase(original->GetInstanceID());
}

Handle<Material> SkeletonAnimation::GetMaterialOverride(const Handle<Material>& original) const {
  if (!original) return nullptr;
  const auto found = mOverrides.find(original->GetInstanceID());
  return found == mOverrides.end() ? nullptr : found->second;
}

Handle<Material> SkeletonAnimation::Substitute(const Handle<Material>& material) const {
  return GetMaterialOverride(material);
}

void SkeletonAnimation::OnEnable() {
  // Takes the place of whatever callback the renderer had. The renderer is looked up only here, so
  // it must be on the object by the time this is enabled.
  if (const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>())
    renderer->substituteMaterial = Bind<&SkeletonAnimation::Substitute>(this);
}

void SkeletonAnimation::OnDisable() {
  const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  // Clears the callback only if it is still this component's own, so one that was set later stays.
  if (renderer && renderer->substituteMaterial == Bind<&SkeletonAnimation::Substitute>(this))
    renderer->substituteMaterial = nullptr;
}

void SkeletonAnimation::Describe(Class<SkeletonAnimation, Component>& c) {
  c.Publish("Engine.SkeletonAnimation");
  c.Property<&SkeletonAnimation::MaterialOverrideCount>("materialOverrideCount");
  c.Method<&SkeletonAnimation::SetMaterialOverride>("SetMaterialOverride");
  c.Method<&SkeletonAnimation::RemoveMaterialOverride>("RemoveMaterialOverride");
  c.Method<&SkeletonAnimation::GetMaterialOverride>("GetMaterialOverride");
}
ENGINE_CLASS(SkeletonAnimation);

}  // namespace Engine
