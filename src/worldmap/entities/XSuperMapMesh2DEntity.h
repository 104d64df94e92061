#pragma once

#include "engine/gfx/Material.h"
#include "worldmap/entities/XSuperMapRendererEntity.h"
#include "worldmap/resources/ResRequest.h"

namespace XFrameWork::SuperMap {

// A textured piece of ground: a unit quad, stretched over the record's rectangle, with a material of its own.
class XSuperMapMesh2DEntity : public XSuperMapRendererEntity {
 public:
  void Show(bool isShow) final;
  void Release() override;
  void Destroy() final;

 protected:
  void LoadRes() override;
  bool HasResources() const override { return static_cast<bool>(mAsset); }
  virtual void InitMaterial(Engine::Material& material) = 0;

  // The main resource when that is a texture, or the whole texture of a sprite.
  Handle<Engine::Texture> MainTexture() const;

  Handle<Engine::Object> mAsset;
  ResRequest mMainRequest;
  // Null until it is first shown.
  Handle<Engine::Material> mMaterial;

 private:
  void InitEntity(Transform& transform) final;
  void OnResLoadFinish(const ResDataPtr& record, const Handle<Engine::Object>& asset);
};

}  // namespace XFrameWork::SuperMap
