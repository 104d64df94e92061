#pragma once

#include "engine/gfx/DrawSource.h"

namespace Engine {

// A component that cameras draw while it is enabled. A subclass gives its bounds and adds its items; one that
// overrides OnCreate, OnEnable or OnDisable calls the inherited step too.
class Renderer : public Component, public DrawSource {
 public:
  virtual Bounds WorldBounds() const = 0;

  const std::vector<Handle<Material>>& SharedMaterials() const { return mMaterials; }
  void SetSharedMaterials(std::vector<Handle<Material>> materials) { mMaterials = std::move(materials); }
  // The first of them, or the default of its kind when it has none.
  Handle<Material> SharedMaterial() const;
  void SetSharedMaterial(Handle<Material> material);
  // These first replace each material that is not yet its own by a copy, named "<name> (Instance)".
  Handle<Material> GetMaterial();
  std::vector<Handle<Material>> GetMaterials();
  // What is set so counts as its own.
  void SetMaterial(Handle<Material> material);
  void SetMaterials(std::vector<Handle<Material>> materials);

  const PropertyBlock& GetPropertyBlock() const { return mBlock; }
  // Keeps a copy; an empty block removes it.
  void SetPropertyBlock(const PropertyBlock& block) { mBlock = block; }

  int GetSortingLayer() const { return mSortingLayer; }
  const std::string& SortingLayerName() const { return mSortingLayerName; }
  // An unknown name gives the default layer.
  void SetSortingLayerName(std::string_view name);

  void Collect(DrawList& list) final;
  void OnCreate() override { SetSortingLayerName(mSortingLayerName); }
  void OnEnable() override { StartDrawing(); }
  void OnDisable() override { StopDrawing(); }

  static void Describe(Class<Renderer, Component>& c);

  int sortingOrder = 0;

 protected:
  // Called when it is seen. `item` is filled in but for the texture, and has the first material.
  virtual void AddItems(DrawList& list, DrawItem item) = 0;
  virtual Handle<Material> DefaultMaterial() const { return Material::DefaultSprite(); }

 private:
  void Adopt(const Handle<Material>& material);
  void MakeOwn(Handle<Material>& material);

  std::vector<Handle<Material>> mMaterials;
  // Those of them that are its own.
  std::vector<Handle<Material>> mOwnMaterials;
  PropertyBlock mBlock;
  std::string mSortingLayerName = "Default";
  int mSortingLayer = 0;
};

}  // namespace Engine
