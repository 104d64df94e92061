/*
 * Turns pointer events into a scale animation and a click call. A press marks the coming click as
 * valid and, in the ScaleInOut style, starts the squeeze; Bounce then brings the scale back to 1.
 * Dragging too far clears mIsClickBuild, which stays false until the next press, so a click that
 * still follows only bounces.
 */
#include "scene/world/BuildingClick.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

Handle<BuildingClick> BuildingClick::Get(SceneObject& go) { return go.GetOrAddComponent<BuildingClick>(); }

void BuildingClick::excuteClick() {
  // Calls a copy, so a handler that replaces ClickDelegate does not destroy the function being
  // run.
  if (const OnClick call = ClickDelegate) call(GetSceneObject());
}

void BuildingClick::OnPointerDown(PointerEvent& /*event*/) {
  mIsClickBuild = true;
  isPointDown = true;
  if (clickStyle != CTClickStyle::ScaleInOut) return;
  KillTween(tween);
  tween = Tween::Scale(*GetTransform(), Vector3(clickScaleVal), clickScaleTime)->SetEase(Ease::OutExpo);
}

void BuildingClick::OnPointerUp(PointerEvent& /*event*/) {
  // A release does not bounce when a drag or a click has already ended the press.
  if (!std::exchange(isPointDown, false)) return;
  Bounce();
}

void BuildingClick::OnPointerClick(PointerEvent& /*event*/) {
  isPointDown = false;
  Bounce();
  if (mIsClickBuild) excuteClick();
}

void BuildingClick::OnBeginDrag(PointerEvent& event) { mBeginDragPos = event.position; }

void BuildingClick::OnDrag(PointerEvent& event) {
  // The distance is measured from where the drag began; at exactly 20 pixels, the default limit,
  // it still counts as a click.
  if (glm::distance(event.position, mBeginDragPos) <= ignoreDestance) return;
  mIsClickBuild = false;
  isPointDown = false;
  Bounce();
}

// Made after the squeeze, so that it steps later in each frame and wins over it.
void BuildingClick::Bounce() {
  KillTween(seq);
  Transform& transform = *GetTransform();
  // With the default 0.12 seconds, 0.06 go to the rise to 1.02 and 0.06 to the return to 1.
  const float half = clickScaleTime * 0.5f;
  seq = Sequence::New()
            ->Append(Tween::Scale(transform, Vector3(clickScaleUp), half)->SetEase(Ease::InExpo))
            ->Append(Tween::Scale(transform, Vector3(1), half)->SetEase(Ease::OutExpo));
}

void BuildingClick::OnDestroy() {
  // Both animations work on this object's transform, so they must not run on after it.
  KillTween(seq);
  KillTween(tween);
}

void BuildingClick::Describe(Class<BuildingClick, Component>& c) {
  c.Publish("XApp.BuildingClick");
  c.Field<&BuildingClick::clickStyle>("clickStyle");
  c.Field<&BuildingClick::ClickDelegate>("ClickDelegate", Scripted);
  c.Field<&BuildingClick::clickScaleTime>("clickScaleTime");
  c.Field<&BuildingClick::clickScaleVal>("clickScaleVal");
  c.Field<&BuildingClick::clickScaleUp>("clickScaleUp");
  c.Field<&BuildingClick::ignoreDestance>("ignoreDestance");
  c.Field<&BuildingClick::isPointDown>("isPointDown");
  c.Method<&BuildingClick::Get>("Get");
  c.Method<&BuildingClick::excuteClick>("excuteClick");
  c.Method<&BuildingClick::OnPointerDown>("OnPointerDown");
  c.Method<&BuildingClick::OnPointerUp>("OnPointerUp");
  c.Method<&BuildingClick::OnPointerClick>("OnPointerClick");
  c.Method<&BuildingClick::OnBeginDrag>("OnBeginDrag");
  c.Method<&BuildingClick::OnDrag>("OnDrag");
  c.Method<&BuildingClick::OnEndDrag>("OnEndDrag");
}
ENGINE_CLASS(BuildingClick);
ENGINE_ENUM(BuildingClick::CTClickStyle, "XApp.BuildingClick.CTClickStyle", None, ScaleInOut);

}  // namespace XFrameWork
