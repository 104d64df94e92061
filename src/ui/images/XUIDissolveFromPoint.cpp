/*
 * On start, sets "_MaxDistance" to the longer side of the object's rectangle and "_StartPoint" to
 * its corner; later calls move that point or set the threshold, which is kept between 0 and 1.
 */
#include "ui/images/XUIDissolveFromPoint.h"

#include "engine/script/Class.h"
#include "ui/images/Pictures.h"

namespace XFrameWork {

using namespace Engine;

void XUIDissolveFromPoint::OnStart() {
  m_Material = Pictures::MaterialBeside(*this);
  Material& material = Require(m_Material, "the image on the object of an XUIDissolveFromPoint");
  const Vector2 size = GetComponent<RectTransform>()->SizeDelta();
  material.SetFloat("_MaxDistance", std::max(size.x, size.y));
  // A size of 101 by 50 gives (-50, 25), to which CalculateStartPoint adds the anchored position.
  SetStartPoint(-std::floor(size.x * 0.5f), std::floor(size.y * 0.5f));
}

void XUIDissolveFromPoint::SetStartPoint(float x, float y) {
  if (m_Material) m_Material->SetVector("_StartPoint", CalculateStartPoint(x, y));
}

void XUIDissolveFromPoint::SetThreshold(float t) {
  if (m_Material) m_Material->SetFloat("_Threshold", Clamp01(t));
}

Vector4 XUIDissolveFromPoint::CalculateStartPoint(float x, float y) const {
  return {GetComponent<RectTransform>()->AnchoredPosition() + Vector2(x, y), 0, 1};
}

ENGINE_CLASS(XUIDissolveFromPoint);

}  // namespace XFrameWork
