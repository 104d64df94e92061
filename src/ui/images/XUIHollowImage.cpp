/*
 * Each late update converts two opposite corners of the target into the space of the canvas and
 * writes them to the material as one vector, but only when they differ from those it wrote last.
 */
#include "ui/images/XUIHollowImage.h"

#include "engine/script/Class.h"
#include "ui/images/Pictures.h"

namespace XFrameWork {

using namespace Engine;

Vector4 XUIHollowImage::GetTargetRect(const Handle<RectTransform>& target) const {
  if (!m_Canvas || !target) return Vector4(0);
  const auto corners = target->WorldCorners();
  // Corners 0 and 2 are the bottom left and the top right.
  return {Vector2(m_Canvas->InverseTransformPoint(corners[0])),
          Vector2(m_Canvas->InverseTransformPoint(corners[2]))};
}

void XUIHollowImage::SetClipRect(Vector4 rect) {
  if (m_Material) m_Material->SetVector("_Area", rect);
}

void XUIHollowImage::OnCreate() { m_Material = Pictures::MaterialBeside(*this); }

void XUIHollowImage::OnLateUpdate() {
  const Vector4 rect = GetTargetRect(m_Target);
  // A rectangle given straight to SetClipRect is not recorded in `oldRect`, so it stays until the
  // target's own rectangle changes.
  if (NearlyEqual(rect, oldRect)) return;
  oldRect = rect;
  SetClipRect(rect);
}

void XUIHollowImage::Describe(Class<XUIHollowImage, Component>& c) {
  c.Publish("XFrameWork.XUIHollowImage");
  c.Field<&XUIHollowImage::m_Target>("m_Target");
  c.Field<&XUIHollowImage::m_Canvas>("m_Canvas");
  c.Method<&XUIHollowImage::OnCreate>("OnCreate");
  c.Method<&XUIHollowImage::GetTargetRect>("GetTargetRect");
}
ENGINE_CLASS(XUIHollowImage);

}  // namespace XFrameWork
