/*
 * Gives a background tile its prefab and material: the main texture, and the y of its position as
 * _Fix. Release unloads the main request before the base class lets go of the rest.
 */
#pragma once

#include "worldmap/entities/XSuperMapMesh2DEntity.h"

namespace XFrameWork::SuperMap {

// A background tile.
class XSuperMapBGEntity : public XSuperMapMesh2DEntity {
 public:
  void Release() override {
    mMainRequest.Unload();
    XSuperMapMesh2DEntity::Release();
  }

 protected:
  std::string_view PREFAB_PATH() const override {
    return "Map/SuperMap/Prefab/Common/MeshEntityPrefab.prefab";
  }
  void InitMaterial(Engine::Material& material) override {
    static const Engine::PropertyId kFix("_Fix");
    material.SetMainTexture(MainTexture());
    material.SetFloat(kFix, mData->Position.y);
  }
};

}  // namespace XFrameWork::SuperMap
