/*
 * Turns changes to a drawable component into dirty flags, and those into a new mesh or material
 * for its renderer. The setters mark and queue through CanvasUpdates; Rebuild does the work in the
 * PreRender stage and clears the flags. Colour fades bypass this path and write to the renderer
 * directly. Pointer hits are decided by a walk from the object to the root that asks the filters
 * on the way.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// The walk from a graphic up to the root, in which groups and masks lose their say at some point.
class FilterWalk {
 public:
  FilterWalk(Vector2 screenPoint, Handle<Camera> camera) : mPoint(screenPoint), mCamera(std::move(camera)) {}

  bool Passes(const SceneObject& object) {
    for (const Component* component : object.ComponentsInPlace()) {
      const auto* filter = dynamic_cast<const IRaycastFilter*>(component);
      if (filter && HasSay(*component) && !filter->IsRaycastLocationValid(mPoint, mCamera)) return false;
    }
    // The flags change only after this object's own filters were asked, so a group that ignores
    // its parents still has its say and silences only the groups above it. A canvas that overrides
    // sorting does the same to the masks above it.
    const Handle<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    const Handle<Canvas> canvas = object.GetComponent<Canvas>();
    if (group && group->IsActive() && group->IgnoresParentGroups()) mAsksGroups = false;
    if (canvas && canvas->OverridesSorting()) mAsksMasks = false;
    return true;
  }

 private:
  bool HasSay(const Component& filter) const {
    return filter.IsActiveAndEnabled() && (mAsksGroups || !dynamic_cast<const CanvasGroup*>(&filter)) &&
           (mAsksMasks || !dynamic_cast<const RectMask*>(&filter));
  }

  Vector2 mPoint;
  Handle<Camera> mCamera;
  bool mAsksGroups = true;
  bool mAsksMasks = true;
};

}  // namespace

Handle<Material> Graphic::DefaultMaterial() { return BuiltinAssets::Find<Material>("Builtin/UI.mat"); }

void Graphic::SetColor(Color color) {
  if (Change(mColor, color)) SetVerticesDirty();
}

Handle<Material> Graphic::GetMaterial() const { return mMaterial ? mMaterial : DefaultMaterial(); }

void Graphic::SetMaterial(const Handle<Material>& material) {
  mMaterial = material;
  SetMaterialDirty();
}

Handle<Canvas> Graphic::GetCanvas() const {
  // The cached canvas is used only while the graphic is active and enabled; otherwise each call
  // searches again.
  if (!mCanvas || !IsActiveAndEnabled()) mCanvas = GetComponentInParent<Canvas>(true);
  return mCanvas;
}

Handle<Canvas> Graphic::GetRootCanvas() const {
  // GetCanvas refreshes mCanvas, which the same expression then reads, so the test has to come
  // first.
  if (!mRootCanvas || !IsActiveAndEnabled()) mRootCanvas = GetCanvas() ? mCanvas->RootCanvas() : nullptr;
  return mRootCanvas;
}

Rect Graphic::PixelAdjustedRect() const {
  const RectTransform& transform = GetRectTransform();
  const Rect rect = transform.GetRect();
  const Handle<Canvas> root = GetRootCanvas();
  if (!root || !root->IsPixelPerfect() || root->GetRenderMode() == Canvas::RenderMode::World) return rect;

  const RectTransform& space = root->GetRectTransform();
  const auto snap = [&](Vector2 corner) -> Vector2 {
    const Vector3 origin(space.GetRect().Min(), 0);
    // Measured from the canvas's minimum corner, so that the pixel grid starts there and not at
    // the pivot.
    const Vector3 inCanvas =
        space.InverseTransformPoint(transform.TransformPoint(Vector3(corner, 0))) - origin;
    // With a scale factor of 2, 10.3 units are 20.6 pixels, which round to 21 and come back as
    // 10.5 units.
    const Vector3 snapped = glm::round(inCanvas * root->ScaleFactor()) / root->ScaleFactor();
    return transform.InverseTransformPoint(space.TransformPoint(snapped + origin));
  };
  return Rect::FromMinMax(snap(rect.Min()), snap(rect.Max()));
}

void Graphic::SetVerticesDirty() {
  if (!IsActive()) return;
  mVerticesDirty = true;
  CanvasUpdates::RequestGraphicRebuild(*this);
  onVerticesDirty();
}

void Graphic::SetMaterialDirty() {
  if (!IsActive()) return;
  mMaterialDirty = true;
  CanvasUpdates::RequestGraphicRebuild(*this);
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetMaterialDirty();
  SetVerticesDirty();
}

void Graphic::CrossFadeColor(Color target, float seconds) {
  mFade.Stop();
  // Stored before the task starts, since Fade reads its target from this member.
  mFadeTarget = target;
  if (seconds > 0 && IsActive() && target != mRenderer.GetColor()) {
    mFade = StartTask(Fade(seconds));
  } else {
    SetTint(target);
  }
}

Task Graphic::Fade(float seconds) {
  const Color from = mRenderer.GetColor();
  // The current frame counts at once: a fade of 1 second with frames of 0.25 shows the shares
  // 0.25, 0.5 and 0.75, then leaves the loop, and the line after it sets the exact target.
  for (float passed = Time::UnscaledDelta(); passed < seconds; passed += Time::UnscaledDelta()) {
    SetTint(Lerp(from, mFadeTarget, passed / seconds));
    co_await NextFrame();
  }
  SetTint(mFadeTarget);
}

bool Graphic::Raycast(Vector2 screenPoint, const Handle<Camera>& camera) const {
  FilterWalk walk(screenPoint, camera);
  for (Handle<Transform> at = GetTransform(); at; at = at->Parent()) {
    if (!walk.Passes(*at->GetSceneObject())) return false;
  }
  return true;
}

void Graphic::Rebuild(CanvasStage stage) {
  if (stage != CanvasStage::PreRender || !IsActive()) return;
  // Each flag is cleared before its work, so a mark made during the work is kept. The second check
  // of IsActive is there because filling the mesh can run overrides that deactivate the graphic.
  if (std::exchange(mVerticesDirty, false)) UpdateGeometry();
  if (std::exchange(mMaterialDirty, false) && IsActive()) UpdateMaterial();
}

void Graphic::OnPopulateMesh(VertexCollector& mesh) { mesh.AddQuad(PixelAdjustedRect(), Color32(mColor)); }

void Graphic::UpdateGeometry() {
  // The reset comes first, so a rectangle with a negative width or height ends up with an empty
  // mesh and not its old one.
  VertexCollector& mesh = mRenderer.ResetMesh();
  const Vector2 size = GetRectTransform().Size();
  if (size.x >= 0 && size.y >= 0) OnPopulateMesh(mesh);
}

void Graphic::UpdateMaterial() { mRenderer.SetMaterial(GetMaterial(), MainTexture()); }

void Graphic::Resize(Vector2 size) {
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point the parent's size adds nothing, and the size delta is the whole
  // size.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(size);
}

void Graphic::OnEnable() {
  mCanvas = mRootCanvas = nullptr;
  GetRectTransform().MarkStructureChanged();
  // Marks asked for while it was inactive were dropped, so everything has to be built again.
  SetAllDirty();
}

void Graphic::OnDisable() {
  // Ends a running fade at its target. FadeTarget is evaluated before the call stops the task;
  // afterwards it would give the colour reached so far.
  CrossFadeColor(FadeTarget(), 0);
  CanvasUpdates::Withdraw(*this);
  mRenderer.Clear();
  GetRectTransform().MarkStructureChanged();
  Layout::MarkForRebuild(GetRectTransform());
}

void Graphic::OnRectChanged() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnParentChanged() {
  mCanvas = mRootCanvas = nullptr;
  if (IsActive()) GetRectTransform().MarkStructureChanged();
}

void Graphic::OnCanvasChanged() {
  mCanvas = mRootCanvas = nullptr;
  SetVerticesDirty();
}

void Graphic::Describe(Class<Graphic, UIComponent>& c) {
  c.Publish("Engine.Graphic");
  c.Field<&Graphic::mColor>("color", Stored);
  c.Field<&Graphic::mMaterial>("material", Stored);
  c.Field<&Graphic::mRaycastTarget>("raycastTarget");

  c.Property<&Graphic::GetColor, &Graphic::SetColor>("color");
  c.Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material");
  c.Property<&Graphic::GetCanvas>("canvas");
  c.Method<&Graphic::SetNativeSize>("SetNativeSize");
  c.Method<&Graphic::SetAllDirty>("SetAllDirty");
  c.Method<&Graphic::CrossFadeColor>("CrossFadeColor");
  c.Method<&Graphic::CrossFadeAlpha>("CrossFadeAlpha");
}
ENGINE_CLASS(Graphic);

}  // namespace Engine
