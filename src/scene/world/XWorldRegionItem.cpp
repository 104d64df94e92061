/*
 * Gives a UI image a material of its own and writes a colour and a grid style into it. TakeImage
 * makes the copy at creation or else at the first SetColor, and OnDestroy destroys it.
 */
#include "scene/world/XWorldRegionItem.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {
const PropertyId kMainColor("_MainColor");
const PropertyId kMaskAlphaScale("_MaskAlphaScale");
}  // namespace

void XWorldRegionItem::OnCreate() {
  if (!TakeImage()) Log::Warning(LacksImage());
}

bool XWorldRegionItem::TakeImage() {
  mImage = GetComponent<UIImage>();
  if (!mImage) return false;
  // Without the copy, a tint would show on whatever else uses the same material.
  mMat = mImage->GetMaterial()->Copy();
  mImage->SetMaterial(mMat);
  return true;
}

std::string XWorldRegionItem::LacksImage() const {
  return Concat("XWorldRegionItem on '", Name(),
                "' has no UIImage on its object, and tints nothing until one is added there");
}

void XWorldRegionItem::OnDestroy() {
  // Empty when no image was ever found.
  if (mMat) Destroy(mMat);
}

void XWorldRegionItem::SetColor(Color color, int32_t gridStyle) {
  // An image added after the item is taken at its first use.
  if (!mMat && !TakeImage()) throw NullError(LacksImage());
  Material& material = *mMat;
  material.SetColor(kMainColor, color);
  material.SetFloat(kMaskAlphaScale, static_cast<float>(gridStyle));
  // The image still holds the same material object, so it has to be told that the values in it
  // have changed.
  mImage->SetMaterialDirty();
}

void XWorldRegionItem::Describe(Class<XWorldRegionItem, Component>& c) {
  c.Publish("XFrameWork.XWorldRegionItem");
  c.Method<&XWorldRegionItem::SetColor>("SetColor");
}
ENGINE_CLASS(XWorldRegionItem);

}  // namespace XFrameWork
