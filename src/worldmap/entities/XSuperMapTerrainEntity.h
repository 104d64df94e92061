#pragma once

#include <array>

#include "worldmap/entities/XSuperMapMesh2DEntity.h"

namespace XFrameWork::SuperMap {

// Ground that mixes up to four textures by a splat map. It hands no resource back.
class XSuperMapTerrainEntity final : public XSuperMapMesh2DEntity, public ISuperMapTerrainScaler {
 public:
  XSuperMapTerrainEntity();

  // Sets the splat intensity: its own, and that of every terrain shown later.
  void SetLodScale(float value) override;

 private:
  // Loads one of the mixed textures, and keeps it from one use of the entity to the next.
  class TextureSetter : public std::enable_shared_from_this<TextureSetter> {
   public:
    explicit TextureSetter(Engine::PropertyId property) : propId(property) {}

    // Calls back once, when the answer for that id is in. -1 is no texture.
    void Init(int32_t resId, Engine::Callback<void()> callback);
    void InitMat(Engine::Material& material) const { material.SetTexture(propId, texture); }

   private:
    void OnTextureLoad(const ResDataPtr& record, const Handle<Engine::Object>& asset);

    Engine::PropertyId propId;
    Handle<Engine::Texture> texture;
    int32_t mResId = -1;
    bool mHasAnswer = true;
    Engine::Callback<void()> mCallback;
  };

  std::string_view PREFAB_PATH() const override { return "Map/SuperMap/Prefab/Common/TerrainPrefab.prefab"; }
  void LoadRes() override;
  bool HasResources() const override { return mWaitNums <= 0 && XSuperMapMesh2DEntity::HasResources(); }
  void InitMaterial(Engine::Material& material) override;
  void OnSetterLoad();

  int32_t mWaitNums = 0;
  std::vector<std::shared_ptr<TextureSetter>> mPropSetterArray;
};

}  // namespace XFrameWork::SuperMap
