/*
 * Loads a decoration in two steps: when its sprite has arrived, the path of the height texture is
 * derived from the sprite's, and the entity waits for that one too. Release puts it back to
 * waiting for the next use.
 */
#include "worldmap/entities/XSuperMapDCEntity.h"

#include "core/io/PathText.h"
#include "resources/XResourceFinder.h"

namespace XFrameWork::SuperMap {

void XSuperMapDCEntity::OnSpriteArrived() {
  const std::string path = XSuperMapHelper::GenHeightPath(mTexture);
  const std::string name(PathText::FileName(path));
  mHeightName = name;
  const Engine::Callback<void(const std::string&, const Handle<Engine::Object>&)> onLoad =
      Engine::Bind<&XSuperMapDCEntity::OnHeightLoad>(this);
  XResourceFinder::Lua_Async_FindTexture(
      path, name,
      [onLoad, name](const Handle<Engine::Object>& asset, const std::string&) { onLoad(name, asset); });
}

void XSuperMapDCEntity::OnHeightLoad(const std::string& name, const Handle<Engine::Object>& asset) {
  // An answer can come after Release, or after a later use has asked for another texture. Its name
  // then differs from the awaited one, and it is dropped.
  if (name != mHeightName) return;
  mWaitHeight = false;
  mHeightTexture = asset.As<Engine::Texture>();
  CheckAndShow();
}

void XSuperMapDCEntity::InitEntity(Transform& transform) {
  Engine::PropertyBlock block;
  if (mHeightTexture) block.SetTexture("_SecTex", mHeightTexture);
  mRender->SetPropertyBlock(block);
  XSuperMapRectEntity::InitEntity(transform);
}

void XSuperMapDCEntity::SetLodScale(float value) {
  mLodScale = value;
  // In other states the value is just kept, for CalcScale to use later.
  if (mState == XSuperMapEntityState::Show && mRender) mRender->GetTransform()->SetLocalScale(CalcScale());
}

void XSuperMapDCEntity::Release() {
  XSuperMapRectEntity::Release();
  mWaitHeight = true;
  mHeightName.clear();
  mHeightTexture = nullptr;
}

}  // namespace XFrameWork::SuperMap
