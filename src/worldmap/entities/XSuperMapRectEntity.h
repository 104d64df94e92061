#pragma once

#include "engine/gfx/Sprite.h"
#include "worldmap/entities/XSuperMapRendererEntity.h"

namespace XFrameWork::SuperMap {

// A sprite. It never hands its resource back, so that stays loaded for the life of the map.
class XSuperMapRectEntity : public XSuperMapRendererEntity {
 public:
  void Release() override;
  void Destroy() final;

 protected:
  std::string_view PREFAB_PATH() const override { return "Map/SuperMap/Prefab/Common/CommonSprite.prefab"; }
  bool HasResources() const override { return static_cast<bool>(mTexture); }
  void InitEntity(Transform& transform) override;
  virtual void OnSpriteArrived() { CheckAndShow(); }
  virtual Vector3 CalcScale() const;

  Handle<Engine::Sprite> mTexture;

 private:
  void LoadRes() final;
  void OnMainTexLoad(const ResDataPtr& record, const Handle<Engine::Object>& asset);
  // Details are turned to face the camera, and so need no stretching.
  bool IsDetail() const { return mResData->Layer == XSuperMapLayerType::Detail; }
};

}  // namespace XFrameWork::SuperMap
