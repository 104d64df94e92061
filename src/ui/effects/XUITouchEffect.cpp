/*
 * Plays a pooled effect where the user presses, and moves a drag object along while the press
 * lasts. OnUpdate reads the first touch, or the mouse if there is none, and turns it into Press,
 * MoveDragEffect and CancelDragEffect. Each played effect is listed in effectList and has a task
 * that returns it to the pool after effectWaitTime. The drag object is not pooled; it is only
 * shown, moved and hidden.
 */
#include "ui/effects/XUITouchEffect.h"

#include "engine/host/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUITouchEffect::OnCreate() {
  // The instance created last is the one DoPlayTouchEffect uses.
  gInstance = this;
  UpdateDragTrailList();
  Application::events.focus.Add(Bind<&XUITouchEffect::OnApplicationFocus>(this));
}

void XUITouchEffect::OnDestroy() {
  effectList.clear();
  if (effectPool) effectPool->ClearPool();
  // A newer instance may have taken the place, and must keep it.
  if (gInstance == this) gInstance = nullptr;
}

void XUITouchEffect::OnApplicationFocus(bool hasFocus) {
  // The release may go unseen while the application is in the background, which would leave the
  // drag object showing.
  if (!hasFocus) CancelDragEffect();
}

// Further fingers are ignored, and the mouse is read only while there is no touch.
void XUITouchEffect::OnUpdate() { Input::TouchCount() > 0 ? FollowTouch(Input::GetTouch(0)) : FollowMouse(); }

void XUITouchEffect::FollowTouch(Touch touch) {
  if (touch.phase == TouchPhase::Began) Press({touch.position, 0});
  if (touch.phase == TouchPhase::Moved) MoveDragEffect({touch.position, 0});
  if (touch.IsOver()) CancelDragEffect();
}

void XUITouchEffect::FollowMouse() {
  const Vector3 position(Input::MousePosition(), 0);
  if (Input::WasButtonPressed(MouseButton::Left)) Press(position);
  if (Input::IsButtonHeld(MouseButton::Left)) {
    MoveDragEffect(position);
  } else if (isDragActive || Input::WasButtonReleased(MouseButton::Left)) {
    CancelDragEffect();
  }
}

void XUITouchEffect::Press(Vector3 position) {
  PlayTouchEffect(position);
  StartDragEffect(position);
  // A copy, since the handler may replace itself.
  if (const OnTouchDelegate handler = TouchDelegate) handler();
}

// Takes screen coordinates. Object and camera are used unchecked, so callers test first.
void XUITouchEffect::Place(const Handle<SceneObject>& object, Vector3 position) const {
  object->GetTransform()->SetPosition(uiCamera->ScreenToWorldPoint(position));
}

// Plays at the finger's position for exactly one touch; with none, as with a mouse, or with
// several it does nothing.
void XUITouchEffect::DoPlayTouchEffect() {
  if (gInstance && Input::TouchCount() == 1) gInstance->PlayTouchEffect({Input::GetTouch(0).position, 0});
}

void XUITouchEffect::PlayTouchEffect(Vector3 position) {
  // On an inactive object no task could bring the effect back.
  if (!CanPlay() || !IsOnActiveObject()) return;
  const Handle<SceneObject> effect = effectPool->GetObjectFromPool(false);
  if (!effect) return;
  // Placed before it is activated, so that it does not show up where it was last used.
  Place(effect, position);
  effect->SetActive(true);
  effectList.push_back(effect);
  StartTask(ReturnLater(effect));
}

// Takes the handle by value, because the task outlives the call that started it. Effect and pool
// may both be gone after the wait, so each is tested again.
Task XUITouchEffect::ReturnLater(Handle<SceneObject> effect) {
  co_await Seconds(effectWaitTime);
  if (!effectPool) co_return;
  // Also drops the entries of effects destroyed in the meantime.
  std::erase_if(effectList, [&](const Handle<SceneObject>& out) { return !out || out == effect; });
  if (effect) effectPool->ReturnObjectToPool(*effect->GetTransform());
}

// Stops the particle systems in either case; `show` decides only whether the objects are active.
// The effects stay listed until their tasks return them.
void XUITouchEffect::ShowTouchEffect(bool show) {
  // Walks a copy, since switching objects on or off can run code that changes effectList.
  for (const Handle<SceneObject>& effect : std::vector(effectList)) {
    if (!effect) continue;
    for (const Handle<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>(true))
      system->Stop();
    effect->SetActive(show);
  }
}

void XUITouchEffect::StartDragEffect(Vector3 position) {
  if (!CanDrag()) return;
  _dragObject->SetActive(true);
  isDragActive = true;
  MoveDragEffect(position);
  // Comes after the move; otherwise the trails would draw a streak from the last position to the
  // new one.
  ClearDragTail();
}

void XUITouchEffect::MoveDragEffect(Vector3 position) {
  if (CanDrag()) Place(_dragObject, position);
}

// Does nothing while dragging is disabled, so isDragActive keeps its value then.
void XUITouchEffect::CancelDragEffect() {
  if (!_enableDrag || !_dragObject) return;
  isDragActive = false;
  _dragObject->SetActive(false);
}

void XUITouchEffect::UpdateDragTrailList() {
  dragTrailList.clear();
  // True includes inactive trails, as the drag object is hidden between drags.
  if (_dragObject) dragTrailList = _dragObject->GetComponentsInChildren<TrailRenderer>(true);
}

void XUITouchEffect::ClearDragTail() {
  for (const Handle<TrailRenderer>& trail : dragTrailList) {
    if (trail) trail->Clear();
  }
}

// Enabling also goes through ShowTouchEffect, so effects still waiting for their return are
// activated again with their particle systems stopped.
void XUITouchEffect::SetEnableTouchEffect(bool enable) {
  _enableTouchEffect = enable;
  ShowTouchEffect(enable);
}

void XUITouchEffect::SetDragObject(const Handle<SceneObject>& object) {
  _dragObject = object;
  // ClearDragTail works from the stored list, which must belong to the present object. Trails
  // added to it later need another call of UpdateDragTrailList.
  UpdateDragTrailList();
}

void XUITouchEffect::SetEnableDrag(bool enable) {
  _enableDrag = enable;
  // Hides the object directly, because CancelDragEffect returns early once _enableDrag is false.
  if (!enable && _dragObject) _dragObject->SetActive(false);
}

void XUITouchEffect::Describe(Class<XUITouchEffect, Component>& c) {
  using Self = XUITouchEffect;
  c.Publish("XFrameWork.XUITouchEffect");
  c.Field<&Self::uiCamera>("uiCamera");
  c.Field<&Self::effectWaitTime>("effectWaitTime");
  c.Field<&Self::isDragActive>("isDragActive");
  c.Field<&Self::TouchDelegate>("TouchDelegate", Scripted);
  c.Field<&Self::effectPool>("effectPool");
  c.Field<&Self::_enableTouchEffect>("_enableTouchEffect", Stored);
  c.Field<&Self::_dragObject>("_dragObject", Stored);
  c.Field<&Self::_enableDrag>("_enableDrag", Stored);

  c.Property<&Self::Instance>("Instance");
  // These properties assign through the setters, so a script's change also updates the shown
  // effects, the trail list or the drag object.
  c.Property<[](Self& self) { return self._enableTouchEffect; }, &Self::SetEnableTouchEffect>(
      "enableTouchEffect");
  c.Property<[](Self& self) { return self._dragObject; }, &Self::SetDragObject>("dragObject");
  c.Property<[](Self& self) { return self._enableDrag; }, &Self::SetEnableDrag>("enableDrag");

  c.Method<&Self::DoPlayTouchEffect>("DoPlayTouchEffect");
  c.Method<&Self::PlayTouchEffect>("PlayTouchEffect");
  c.Method<&Self::ShowTouchEffect>("ShowTouchEffect");
  c.Method<&Self::StartDragEffect>("StartDragEffect");
  c.Method<&Self::MoveDragEffect>("MoveDragEffect");
  c.Method<&Self::UpdateDragTrailList>("UpdateDragTrailList");
  c.Method<&Self::ClearDragTail>("ClearDragTail");
  // Scripts may pass a position or leave it out; it is ignored.
  c.Method<[](Self& self, std::optional<Vector3> /*position*/) { self.CancelDragEffect(); }>(
      "CancelDragEffect");
}
ENGINE_CLASS(XUITouchEffect);

}  // namespace XFrameWork
