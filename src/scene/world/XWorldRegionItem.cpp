#include "scene/world/XWorldRegionItem.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {
const PropertyId kMainColor("_MainColor");
const PropertyId kMaskAlphaScale("_MaskAlphaScale");
}  // namespace

void XWorldRegionItem::OnCreate() {
  mImage = GetComponent<UIImage>();
  if (!mImage) return;
  mMat = mImage->GetMaterial()->Copy();
  mImage->SetMaterial(mMat);
}

void XWorldRegionItem::OnDestroy() {
  if (mMat) Destroy(mMat);
}

void XWorldRegionItem::SetColor(Color color, int32_t gridStyle) {
  Material& material = Require(mMat, "the region item's image");
  material.SetColor(kMainColor, color);
  material.SetFloat(kMaskAlphaScale, static_cast<float>(gridStyle));
  mImage->SetMaterialDirty();
}

void XWorldRegionItem::Describe(Class<XWorldRegionItem, Component>& c) {
  c.Publish("XFrameWork.XWorldRegionItem");
  c.Method<&XWorldRegionItem::SetColor>("SetColor");
}
ENGINE_CLASS(XWorldRegionItem);

}  // namespace XFrameWork
