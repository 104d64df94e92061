/*
 * Loads the main resource of a ground quad, then sizes the quad and fills its material once the
 * template copy is there too. LoadRes starts the request, the answer stores the asset and calls
 * CheckAndShow, and that comes back here through InitEntity and the subclass's InitMaterial.
 * Release drops the asset but leaves the material alone, which is destroyed in Destroy.
 */
#include "worldmap/entities/XSuperMapMesh2DEntity.h"

#include "engine/gfx/Sprite.h"

namespace XFrameWork::SuperMap {

void XSuperMapMesh2DEntity::LoadRes() {
  mMainRequest.Load(mResData->ResId, Engine::Bind<&XSuperMapMesh2DEntity::OnResLoadFinish>(this));
}

void XSuperMapMesh2DEntity::OnResLoadFinish(const ResDataPtr& record, const Handle<Engine::Object>& asset) {
  if (!IsWaitingFor(record)) return;
  mMainRequest.OnAnswer(asset);
  mAsset = asset;
  CheckAndShow();
}

Handle<Engine::Texture> XSuperMapMesh2DEntity::MainTexture() const {
  const auto sprite = mAsset.As<Engine::Sprite>();
  return sprite ? sprite->GetTexture() : mAsset.As<Engine::Texture>();
}

void XSuperMapMesh2DEntity::InitEntity(Transform& transform) {
  const Vector3 scale = mData->Scale;
  transform.SetRotation(mData->Rotation);
  // The second axis is lengthened by the root of two: a 4 by 3 rectangle at scale 1 becomes 4 by
  // about 4.24.
  transform.SetLocalScale(
      {scale.x * mData->Rect.width, scale.y * mData->Rect.height * XSuperMapHelper::SQRT2, scale.z});
  mMaterial = mRender->GetMaterial();
  InitMaterial(*mMaterial);
}

void XSuperMapMesh2DEntity::Show(bool isShow) {
  XSuperMapRendererEntity::Show(isShow);
  if (isShow && mRender) mState = XSuperMapEntityState::Show;
}

void XSuperMapMesh2DEntity::Release() {
  XSuperMapRendererEntity::Release();
  mAsset = nullptr;
}

void XSuperMapMesh2DEntity::Destroy() {
  XSuperMapRendererEntity::Destroy();
  Engine::Destroy(std::exchange(mMaterial, nullptr));
}

}  // namespace XFrameWork::SuperMap
