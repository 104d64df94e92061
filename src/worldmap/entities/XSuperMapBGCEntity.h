#pragma once

#include "worldmap/entities/XSuperMapBGEntity.h"

namespace XFrameWork::SuperMap {

// A piece that connects two backgrounds. The resource that follows its own is its height texture.
class XSuperMapBGCEntity final : public XSuperMapBGEntity {
 public:
  void Release() override;

 private:
  std::string_view PREFAB_PATH() const override {
    return "Map/SuperMap/Prefab/Common/BGCEntityPrefab.prefab";
  }
  void LoadRes() override;
  bool HasResources() const override { return !mWaitHeight && XSuperMapBGEntity::HasResources(); }
  void InitMaterial(Engine::Material& material) override;
  void OnLoadHeight(const ResDataPtr& record, const Handle<Engine::Object>& texture);

  bool mWaitHeight = false;
  Handle<Engine::Texture> mHeightTexture;
  ResRequest mHeightRequest;
};

}  // namespace XFrameWork::SuperMap
