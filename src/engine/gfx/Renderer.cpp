/*
 * Keeps a renderer's materials, telling shared ones from its own copies, and turns the renderer
 * into draw items. mMaterials is what gets drawn; mOwnMaterials records which of those may be
 * changed without affecting other users. The getters that hand out own materials copy on first
 * access through MakeOwn, and Adopt keeps the record in step. Collect filters by layer and bounds
 * before the subclass adds its items.
 */
#include "engine/gfx/Renderer.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

bool Holds(const std::vector<Handle<Material>>& materials, const Handle<Material>& material) {
  return std::find(materials.begin(), materials.end(), material) != materials.end();
}

}  // namespace

Handle<Material> Renderer::SharedMaterial() const {
  return mMaterials.empty() ? DefaultMaterial() : mMaterials[0];
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
  if (mMaterials.empty()) mMaterials.emplace_back();
  mMaterials[0] = std::move(material);
}

Handle<Material> Renderer::GetMaterial() {
  // The default goes into the list first so that MakeOwn copies it; the shared default itself is
  // not handed out.
  if (mMaterials.empty()) mMaterials.push_back(DefaultMaterial());
  MakeOwn(mMaterials[0]);
  return mMaterials[0];
}

std::vector<Handle<Material>> Renderer::GetMaterials() {
  // Fills an empty list. A material listed twice ends as two copies: {A, A} becomes {A1, A} here,
  // then {A1, A2} in the loop.
  GetMaterial();
  for (Handle<Material>& material : mMaterials) MakeOwn(material);
  return mMaterials;
}

void Renderer::SetMaterial(Handle<Material> material) {
  SetSharedMaterial(std::move(material));
  Adopt(mMaterials[0]);
}

void Renderer::SetMaterials(std::vector<Handle<Material>> materials) {
  // The right-hand assignment runs first, so both lists end up with the same handles.
  mOwnMaterials = mMaterials = std::move(materials);
}

// Also drops entries that have left mMaterials, since SetSharedMaterials changes that list without
// touching this one. Call it after the material is in mMaterials.
void Renderer::Adopt(const Handle<Material>& material) {
  std::erase_if(mOwnMaterials,
                [&](const Handle<Material>& own) { return own == material || !Holds(mMaterials, own); });
  mOwnMaterials.push_back(material);
}

void Renderer::MakeOwn(Handle<Material>& material) {
  // An empty slot stays empty, and a material that is already its own is not copied again.
  if (!material || Holds(mOwnMaterials, material)) return;
  material = material->Copy();
  material->SetName(material->Name() + " (Instance)");
  Adopt(material);
}

void Renderer::SetSortingLayerName(std::string_view name) {
  mSortingLayer = SortingLayer::Find(name);
  // Stores the name of the layer that was found, so an unknown name does not linger. `name` may
  // view mSortingLayerName itself, as in OnCreate, so it is read before this overwrites it.
  mSortingLayerName = SortingLayer::NameOf(mSortingLayer);
}

void Renderer::Collect(DrawList& list) {
  if (!Owner() || !list.SeesLayer(Owner()->Layer())) return;
  const Bounds bounds = WorldBounds();
  if (!list.Sees(bounds)) return;
  AddItems(list, {.material = SharedMaterial().Get(),
                  .block = mBlock.IsEmpty() ? nullptr : &mBlock,
                  .layer = Owner()->Layer(),
                  .sortingLayer = mSortingLayer,
                  .sortingOrder = sortingOrder,
                  .center = bounds.center});
}

void Renderer::Describe(Class<Renderer, Component>& c) {
  c.Publish("Engine.Renderer");
  c.Field<&Renderer::mMaterials>("materials", Stored);
  // The layer's number is not registered; OnCreate looks it up again from this name.
  c.Field<&Renderer::mSortingLayerName>("sortingLayerName", Stored);
  c.Field<&Renderer::sortingOrder>("sortingOrder");
  c.Property<&Renderer::SortingLayerName, &Renderer::SetSortingLayerName>("sortingLayerName");
  c.Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial");
  c.Property<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials");
  c.Property<&Renderer::GetMaterial, &Renderer::SetMaterial>("material");
  c.Property<&Renderer::GetMaterials, &Renderer::SetMaterials>("materials");
  c.Property<&Renderer::WorldBounds>("bounds");
  c.Method<&Renderer::GetPropertyBlock>("GetPropertyBlock");
  c.Method<[](Renderer& self, const std::shared_ptr<PropertyBlock>& block) {
    self.SetPropertyBlock(block ? *block : PropertyBlock());
  }>("SetPropertyBlock");
}
ENGINE_CLASS(Renderer);

}  // namespace Engine
