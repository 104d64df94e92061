/*
 * Shows ground whose material mixes four textures by a splat map, the main resource. LoadRes sets
 * a counter to four and starts the main request and the four setters; each setter lowers the
 * counter when its answer is in, and the terrain can show once the counter is down and the splat
 * map is there. InitMaterial then writes everything into the material. The splat intensity is one
 * value shared by all terrains.
 */
#include "worldmap/entities/XSuperMapTerrainEntity.h"

#include "engine/scene/Frame.h"

namespace XFrameWork::SuperMap {
namespace {

// Shared by all terrains.
float gSplatIntensity = 1;
// Puts the shared value back to 1 in the release phase, so that a scale set earlier does not carry
// over.
const Engine::FrameHook kResetIntensity(Engine::Phase::Release, [] { gSplatIntensity = 1; });

void WriteIntensity(Engine::Material& material) {
  static const Engine::PropertyId kSplatIntensity("_SplatIntensity");
  material.SetFloat(kSplatIntensity, gSplatIntensity);
}

// A terrain resource can be placed by a chunk of another kind, whose records name no textures.
std::array<int32_t, 4> TextureIdsOf(const XSuperMapEntityData& data) {
  const auto* terrain = dynamic_cast<const XSuperMapTerrainEntityData*>(&data);
  if (!terrain) return {-1, -1, -1, -1};
  return {terrain->Tex1Id, terrain->Tex2Id, terrain->Tex3Id, terrain->Tex4Id};
}

}  // namespace

// A new id drops the old texture and loads, except for -1, which counts as answered at once. The
// same id again reuses the texture; if that is still loading, only the callback is replaced, and
// the pending answer will call the new one.
void XSuperMapTerrainEntity::TextureSetter::Init(int32_t resId, Engine::Callback<void()> callback) {
  mCallback = std::move(callback);
  if (resId != mResId) {
    mResId = resId;
    texture = nullptr;
    mHasAnswer = resId == -1;
    if (!mHasAnswer)
      return XSuperMapHelper::LoadRes(resId, Engine::Bind<&TextureSetter::OnTextureLoad>(this));
  }
  if (mHasAnswer) std::exchange(mCallback, {})();
}

void XSuperMapTerrainEntity::TextureSetter::OnTextureLoad(const ResDataPtr& record,
                                                          const Handle<Engine::Object>& asset) {
  // An answer for an id that has since been replaced is ignored. One without a record still
  // counts, or the terrain would wait for it forever.
  if (record && record->ResId != mResId) return;
  texture = asset.As<Engine::Texture>();
  mHasAnswer = true;
  std::exchange(mCallback, {})();
}

XSuperMapTerrainEntity::XSuperMapTerrainEntity() {
  // The order matches TextureIdsOf: the first texture goes to _MainTex, the fourth to _Texture4.
  for (const char* property : {"_MainTex", "_Texture2", "_Texture3", "_Texture4"})
    mPropSetterArray.push_back(std::make_shared<TextureSetter>(property));
}

void XSuperMapTerrainEntity::LoadRes() {
  const std::array<int32_t, 4> ids = TextureIdsOf(*mData);
  // Set before the setters start, because they may call back from within Init. For ids 5, -1, -1,
  // -1 the three empty ones bring it from 4 to 1, and texture 5 brings it to 0.
  mWaitNums = ids.size();
  XSuperMapMesh2DEntity::LoadRes();
  for (size_t i = 0; i < ids.size(); ++i)
    mPropSetterArray[i]->Init(ids[i], Engine::Bind<&XSuperMapTerrainEntity::OnSetterLoad>(this));
}

void XSuperMapTerrainEntity::OnSetterLoad() {
  --mWaitNums;
  CheckAndShow();
}

void XSuperMapTerrainEntity::InitMaterial(Engine::Material& material) {
  static const Engine::PropertyId kSplatMap("_SplatMap");
  material.SetTexture(kSplatMap, mAsset.As<Engine::Texture>());
  for (const auto& setter : mPropSetterArray) setter->InitMat(material);
  WriteIntensity(material);
}

void XSuperMapTerrainEntity::SetLodScale(float value) {
  // While the terrain is not shown the call changes nothing, not even the shared value.
  if (mState != XSuperMapEntityState::Show || !mMaterial) return;
  gSplatIntensity = value;
  WriteIntensity(*mMaterial);
}

}  // namespace XFrameWork::SuperMap
