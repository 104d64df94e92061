/*
 * Loads a connecting piece's height texture beside its main one, and holds the piece back through
 * HasResources until the height request has been answered.
 */
#include "worldmap/entities/XSuperMapBGCEntity.h"

#include "engine/base/Log.h"

namespace XFrameWork::SuperMap {

void XSuperMapBGCEntity::LoadRes() {
  // Set before the base loads, so that an answer during that call cannot find the piece ready too
  // early.
  mWaitHeight = true;
  XSuperMapBGEntity::LoadRes();
  mHeightRequest.Load(mData->ResId + 1, Engine::Bind<&XSuperMapBGCEntity::OnLoadHeight>(this));
}

void XSuperMapBGCEntity::OnLoadHeight(const ResDataPtr& record, const Handle<Engine::Object>& texture) {
  if (!texture) Engine::Log::Error("BGConnect height load error:" + (record ? record->Path : ""));
  mHeightRequest.OnAnswer(texture);
  // Cleared after a failed load as well: the piece then goes on with a null height texture.
  mWaitHeight = false;
  mHeightTexture = texture.As<Engine::Texture>();
  CheckAndShow();
}

void XSuperMapBGCEntity::InitMaterial(Engine::Material& material) {
  static const Engine::PropertyId kSecTex("_SecTex");
  material.SetTexture(kSecTex, mHeightTexture);
  XSuperMapBGEntity::InitMaterial(material);
}

void XSuperMapBGCEntity::Release() {
  XSuperMapBGEntity::Release();
  mHeightRequest.Unload();
  mHeightTexture = nullptr;
}

}  // namespace XFrameWork::SuperMap
