/*
 * Feeds the renderers below it in two ways: a property block with directions and factors, sent in
 * each OnLateUpdate, and material lists with covers appended, sent only when the covers change.
 * CollectRenderers has to run first, because it records the renderers and their base materials
 * that both ways rely on. The cover strength travels in the block, while the cover materials
 * travel in the lists.
 */
#include "render/toon/XToonPropertySetting.h"

#include "engine/host/Platform.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

const PropertyId kForwardId = "_FollowForward", kRightId = "_FollowRight", kIntensity = "_FollowIntensity",
                 kOutlineScale = "_FollowOutlineScale", kCoverMap = "_CoverMap", kCoverValue = "_CoverValue";

// The result becomes initMaterials, the base list to which HandOutMaterials appends the covers.
std::vector<Handle<Material>> MaterialsOf(Renderer& renderer) {
  if (CurrentPlatform() == Platform::Editor) return renderer.GetMaterials();
  // A cover must not take the place of the default material.
  return renderer.SharedMaterials().empty() ? std::vector{renderer.SharedMaterial()}
                                            : renderer.SharedMaterials();
}

}  // namespace

void XToonPropertySetting::OnCreate() {
  coverMap = nullptr;
  coverValue = 0;
  intensity = outlineScale = 1;
}

void XToonPropertySetting::CollectRenderers() {
  mCoverMaterials.clear();
  // This drops the cover texture from the block as well, until SetCorverMap passes one again. The
  // directions and factors return with the next OnLateUpdate.
  mPropertyBlock.Clear();
  mRendererInfos.clear();
  for (const auto& renderer : GetComponentsInChildren<Renderer>())
    mRendererInfos.push_back({renderer, MaterialsOf(*renderer)});
  if (!followNode) followNode = GetTransform();
}

void XToonPropertySetting::OnLateUpdate() {
  // The node may have been destroyed since the renderers were collected, so the fallback is
  // repeated here.
  if (!followNode) followNode = GetTransform();
  const Quaternion rotation = followNode->Rotation();
  // The vector is normalised, so only its direction matters: with no rotation, (0, 0, 2) reaches
  // the shader as (0, 0, 1, 0).
  mPropertyBlock.SetVector(kForwardId, {Normalized(rotation * FollowForwardVector), 0});
  mPropertyBlock.SetVector(kRightId, {Normalized(rotation * FollowRightVector), 0});
  mPropertyBlock.SetFloat(kIntensity, intensity);
  mPropertyBlock.SetFloat(kOutlineScale, outlineScale);
  HandOutBlock();
}

void XToonPropertySetting::AddCorverMat(const std::string& key, const Handle<Material>& mat, float coverVal) {
  // The strength changes even if the key is already there. It reaches the renderers with the next
  // block, not with the material lists.
  coverValue = coverVal;
  if (mCoverMaterials.try_emplace(key, mat).second) HandOutMaterials();
}

void XToonPropertySetting::RemoveCorverMat(const std::string& key) {
  mCoverMaterials.erase(key);
  // The lists are rebuilt even if the key was unknown, which leaves the covers as they were.
  HandOutMaterials();
}

void XToonPropertySetting::ClearCorverMat() {
  mCoverMaterials.clear();
  HandOutMaterials();
}

void XToonPropertySetting::SetCorverMap(const Handle<Texture>& coverTex, float coverVal) {
  coverMap = coverTex;
  coverValue = coverVal;
  if (coverTex) mPropertyBlock.SetTexture(kCoverMap, coverTex);
  HandOutBlock();
}

void XToonPropertySetting::HandOutMaterials() const {
  for (const CToonRendererInfo& info : mRendererInfos) {
    if (!info.renderer) continue;
    // Each rebuild starts from a copy of the base list, so covers do not pile up. A base of A and
    // B with cover C gives A, B, C, and after C is removed it gives A, B again.
    std::vector<Handle<Material>> curMaterials = info.initMaterials;
    for (const auto& [key, cover] : mCoverMaterials) curMaterials.push_back(cover);
    info.renderer->SetSharedMaterials(std::move(curMaterials));
  }
}

void XToonPropertySetting::HandOutBlock() {
  // Set here and not in OnLateUpdate, so that SetCorverMap sends the new strength at once.
  mPropertyBlock.SetFloat(kCoverValue, coverValue);
  for (const CToonRendererInfo& info : mRendererInfos) {
    if (info.renderer) info.renderer->SetPropertyBlock(mPropertyBlock);
  }
}

void XToonPropertySetting::Describe(Class<XToonPropertySetting, Component>& c) {
  using Self = XToonPropertySetting;
  c.Publish("XFrameWork.XToonPropertySetting");
  c.Field<&Self::followNode>("followNode");
  c.Field<&Self::coverMap>("coverMap");
  c.Field<&Self::coverValue>("coverValue");
  c.Field<&Self::intensity>("intensity");
  c.Field<&Self::outlineScale>("outlineScale");
  c.Field<&Self::FollowForwardVector>("FollowForwardVector", Stored);
  c.Field<&Self::FollowRightVector>("FollowRightVector", Stored);
  c.Method<&Self::HasCorverMat>("HasCorverMat");
  c.Method<&Self::HasAnyCorverMat>("HasAnyCorverMat");
  c.Method<&Self::AddCorverMat>("AddCorverMat");
  c.Method<&Self::RemoveCorverMat>("RemoveCorverMat");
  c.Method<&Self::ClearCorverMat>("ClearCorverMat");
  c.Method<&Self::SetCorverMap>("SetCorverMap");
}
ENGINE_CLASS(XToonPropertySetting);

}  // namespace XFrameWork
