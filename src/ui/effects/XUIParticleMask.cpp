/*
 * Computes a world rectangle from the scroll views above a particle system and hands it to the
 * shader through material properties. MaskRenderRect walks up the parents, remembers the views
 * that clip and writes. OnUpdate recomputes from the remembered views and writes only on a change,
 * so a view gained by moving to a new parent needs another MaskRenderRect.
 */
#include "ui/effects/XUIParticleMask.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "engine/ui/ScrollView.h"
#include "ui/effects/XUIParticleMaskRect.h"
#include "ui/scroll/XUIScrollRect.h"

namespace XFrameWork {

using namespace Engine;

// Keeps the overlap: -10..10 narrowed by 2..15 becomes 2..10. Ranges that do not meet leave min
// above max, as 0..3 narrowed by 5..8 gives 5..3.
void XUIParticleMask::Extent::Narrow(float from, float to) {
  *this = {std::max(min, from), std::min(max, to), true};
}

// Compares the bounds only; isClipped plays no part.
bool XUIParticleMask::Extent::IsNear(const Extent& other) const {
  return Approximately(min, other.min) && Approximately(max, other.max);
}

void XUIParticleMask::AddParticleMask(const Handle<SceneObject>& object) {
  if (!object) return;
  // Refreshes the masks that exist already; those added below do their own first pass in OnStart.
  ChangeAllRect(object);
  for (const Handle<ParticleSystem>& system : object->GetComponentsInChildren<ParticleSystem>())
    system->GetSceneObject()->GetOrAddComponent<XUIParticleMask>();
}

void XUIParticleMask::ChangeAllRect(const Handle<SceneObject>& object) {
  if (!object) return;
  for (const Handle<ParticleSystem>& system : object->GetComponentsInChildren<ParticleSystem>()) {
    if (const auto mask = system->GetComponent<XUIParticleMask>()) mask->MaskRenderRect();
  }
}

void XUIParticleMask::MaskRenderRect() {
  mRectTransformList.clear();
  mX = mY = Extent();
  // Ends once both axes are clipped, so views further out no longer count. If the innermost view
  // is Horizontal, the walk goes on until one clips vertically.
  for (Handle<Transform> above = GetTransform()->Parent(); above && !IsFullyClipped();
       above = above->Parent()) {
    if (!above->GetComponent<XUIScrollRect>() && !above->GetComponent<ScrollView>()) continue;
    const Handle<RectTransform> view = above->GetComponent<RectTransform>();
    if (ClipBy(view)) mRectTransformList.push_back(view);
  }
  WriteMaterials();
}

// Replaces both extents, which leaves them marked as not clipped. The next refresh in OnUpdate
// starts again from the remembered views.
void XUIParticleMask::ChangeRenderRect(const Handle<RectTransform>& rect) {
  if (!rect) return;
  const std::array<Vector3, 4> corners = rect->WorldCorners();
  mX = {corners[0].x, corners[2].x};
  mY = {corners[0].y, corners[2].y};
}

void XUIParticleMask::OnUpdate() {
  mTickTime += Time::Delta();
  if (mTickTime <= tickRefreshTime) return;
  mTickTime = 0;
  // Narrow can only shrink an extent, so each refresh starts from the full range; otherwise a view
  // that moved could never widen it again.
  mX = mY = Extent();
  for (const Handle<RectTransform>& view : mRectTransformList) {
    if (!IsFullyClipped()) ClipBy(view);
  }
  // Compares with what was last written, which spares the materials when nothing has moved.
  if (!mX.IsNear(mWrittenX) || !mY.IsNear(mWrittenY)) WriteMaterials();
}

bool XUIParticleMask::ClipBy(const Handle<RectTransform>& view) {
  using Type = XUIParticleMaskRect::UIParticleMaskRectType;
  if (!view) return false;
  const auto steering = view->GetComponent<XUIParticleMaskRect>();
  // A view without the steering component clips both axes.
  const Type type = steering ? steering->rectType : Type::Self;
  if (type == Type::Next) return false;

  const std::array<Vector3, 4> corners = view->WorldCorners();
  // Corner 0 supplies the lower bounds and corner 2 the upper ones.
  if (type != Type::Vertical) mX.Narrow(corners[0].x, corners[2].x);
  if (type != Type::Horizontal) mY.Narrow(corners[0].y, corners[2].y);
  return true;
}

void XUIParticleMask::WriteMaterials() {
  static const PropertyId minX("_MinX"), minY("_MinY"), maxX("_MaxX"), maxY("_MaxY");
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  for (const Handle<Material>& material : renderer->GetMaterials()) {
    if (!material) continue;
    material->SetFloat(minX, mX.min);
    material->SetFloat(minY, mY.min);
    material->SetFloat(maxX, mX.max);
    material->SetFloat(maxY, mY.max);
    // Recorded only once a material has taken the values. With no material yet, a differing
    // rectangle is tried again at the next refresh.
    mWrittenX = mX;
    mWrittenY = mY;
  }
}

void XUIParticleMask::Describe(Class<XUIParticleMask, Component>& c) {
  c.Publish("XFrameWork.XUIParticleMask");
  c.Field<&XUIParticleMask::tickRefreshTime>("tickRefreshTime");
  c.Method<&XUIParticleMask::MaskRenderRect>("MaskRenderRect");
  c.Method<&XUIParticleMask::AddParticleMask>("AddParticleMask");
  c.Method<&XUIParticleMask::ChangeAllRect>("ChangeAllRect");
}
ENGINE_CLASS(XUIParticleMask);

}  // namespace XFrameWork
