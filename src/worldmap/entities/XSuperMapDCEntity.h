#pragma once

#include "worldmap/entities/XSuperMapRectEntity.h"

namespace XFrameWork::SuperMap {

// A decoration as a sprite with a height texture. No pool makes it: maps draw their decorations instanced.
class XSuperMapDCEntity final : public XSuperMapRectEntity, public ISuperMapDCScaler {
 public:
  static constexpr std::string_view DECORATE_PREFAB_PATH = "Map/SuperMap/Prefab/Common/DecorateSprite.prefab";

  void SetLodScale(float value) override;
  void Release() override;

 private:
  std::string_view PREFAB_PATH() const override { return DECORATE_PREFAB_PATH; }
  bool HasResources() const override { return !mWaitHeight && XSuperMapRectEntity::HasResources(); }
  void InitEntity(Transform& transform) override;
  void OnSpriteArrived() override;
  Vector3 CalcScale() const override {
    return mData->Scale * Vector3(1, XSuperMapHelper::SQRT2, 1) * mLodScale;
  }
  void OnHeightLoad(const std::string& name, const Handle<Engine::Object>& asset);

  float mLodScale = 1;
  bool mWaitHeight = true;
  // Of the texture that it waits for.
  std::string mHeightName;
  Handle<Engine::Texture> mHeightTexture;
};

}  // namespace XFrameWork::SuperMap
