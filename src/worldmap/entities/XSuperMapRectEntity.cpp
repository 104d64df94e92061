/*
 * Shows a sprite on a copy of the common sprite template. The answer to LoadRes stores the sprite
 * and, by way of OnSpriteArrived, tries to show the entity; InitEntity then sets rotation, scale
 * and sprite on the renderer. Both Release and Destroy let go of the sprite.
 */
#include "worldmap/entities/XSuperMapRectEntity.h"

#include "engine/gfx/SpriteRenderer.h"

namespace XFrameWork::SuperMap {

void XSuperMapRectEntity::LoadRes() {
  XSuperMapHelper::LoadRes(mData->ResId, Engine::Bind<&XSuperMapRectEntity::OnMainTexLoad>(this));
}

void XSuperMapRectEntity::OnMainTexLoad(const ResDataPtr& record, const Handle<Engine::Object>& asset) {
  if (!IsWaitingFor(record)) return;
  mTexture = asset.As<Engine::Sprite>();
  // An asset that is not a sprite leaves the entity waiting and hidden, since HasResources stays
  // false.
  if (mTexture) OnSpriteArrived();
}

void XSuperMapRectEntity::InitEntity(Transform& transform) {
  transform.SetLocalRotation(IsDetail() ? XSuperMapHelper::ENTITY_QUA45 * mData->Rotation : mData->Rotation);
  transform.SetLocalScale(CalcScale());
  mRender.As<Engine::SpriteRenderer>()->SetSprite(mTexture);
}

Vector3 XSuperMapRectEntity::CalcScale() const {
  // Outside the detail layer a scale of (2, 3, 1) becomes about (2, 4.24, 1); a detail keeps (2,
  // 3, 1).
  return mData->Scale * Vector3(1, IsDetail() ? 1 : XSuperMapHelper::SQRT2, 1);
}

void XSuperMapRectEntity::Release() {
  XSuperMapRendererEntity::Release();
  mTexture = nullptr;
}

void XSuperMapRectEntity::Destroy() {
  XSuperMapRendererEntity::Destroy();
  mTexture = nullptr;
}

}  // namespace XFrameWork::SuperMap
