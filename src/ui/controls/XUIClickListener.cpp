/*
 * A press records its time and position, and those two values decide what follows: OnUpdate
 * compares the time to detect a long click, OnPointerClick compares the position to reject a click
 * that strayed. Two flags carry the press between the events, one for a press still being timed
 * and one for a press that has become long. An object with an XUIDrag accepts neither presses nor
 * clicks while that drag is running.
 */
#include "ui/controls/XUIClickListener.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "ui/controls/XUIDrag.h"
#include "ui/effects/XUITouchEffect.h"

namespace XFrameWork {

using namespace Engine;

Handle<XUIClickListener> XUIClickListener::Get(SceneObject& object) {
  return object.GetOrAddComponent<XUIClickListener>();
}

bool XUIClickListener::CheckValid() const {
  const Handle<XUIDrag> drag = GetComponent<XUIDrag>();
  return !drag || !drag->isDraging;
}

bool XUIClickListener::CheckDistance(float x, float y) const {
  // The limit itself still counts: with a limit of 10 and a press at (100, 100), a click at (106,
  // 108) is exactly 10 away and passes.
  return clickDisLimit < 0 || glm::distance(startPos, Vector2(x, y)) <= clickDisLimit;
}

void XUIClickListener::Call(const VoidDelegate& handler) {
  // A copy: the handler may replace itself or destroy the object.
  if (const VoidDelegate called = handler) called(GetSceneObject());
}

// Runs the handler directly, with none of the drag, distance or long-press checks of
// OnPointerClick.
void XUIClickListener::ExecuteClick(std::shared_ptr<PointerEvent>) { Call(onClick ? onClick : onLongClick); }

void XUIClickListener::OnPointerDown(PointerEvent& eventData) {
  if (!CheckValid()) return;
  pointerDownTime = Time::Now();
  isPointerDown = true;
  startPos = eventData.position;
  Call(onPointerDown);
}

void XUIClickListener::OnUpdate() {
  if (!isPointerDown || longPressThreshold <= 0) return;
  if (Time::Now() - pointerDownTime > longPressThreshold) LongClick();
}

void XUIClickListener::LongClick() {
  bLongClick = true;
  if (onLongClick) {
    XUITouchEffect::DoPlayTouchEffect();
    Call(onLongClick);
  }
  if (longPressRepeat) {
    // Restarts the clock, so with a threshold of 0.5 the next long click comes more than 0.5
    // seconds after this one.
    pointerDownTime = Time::Now();
  } else {
    // With the press ended here, OnPointerUp returns early. That leaves bLongClick set to block a
    // click after the release, and onPointerUp is not called for this press.
    isPointerDown = false;
  }
}

void XUIClickListener::OnPointerUp(PointerEvent&) {
  if (!isPointerDown) return;
  isPointerDown = false;
  bLongClick = false;
  Call(onPointerUp);
}

// Leaving ends the press like a release; the real release then finds no press and does not call
// onPointerUp twice.
void XUIClickListener::OnPointerExit(PointerEvent& eventData) { OnPointerUp(eventData); }

void XUIClickListener::OnPointerClick(PointerEvent& eventData) {
  if (!CheckValid() || (longPressThreshold > 0 && bLongClick)) return;
  if (!CheckDistance(eventData.position.x, eventData.position.y)) return;
  Call(onClick);
}

void XUIClickListener::OnDisable() {
  // Clears the press without calling a handler, so no long click fires from an old press after the
  // object is enabled again.
  isPointerDown = false;
  bLongClick = false;
}

void XUIClickListener::Describe(Class<XUIClickListener, Component>& c) {
  using Self = XUIClickListener;
  c.Publish("XFrameWork.XUIClickListener");
  c.Field<&Self::onClick>("onClick", Scripted);
  c.Field<&Self::onPointerUp>("onPointerUp", Scripted);
  c.Field<&Self::onPointerDown>("onPointerDown", Scripted);
  c.Field<&Self::onLongClick>("onLongClick", Scripted);
  c.Field<&Self::longPressRepeat>("longPressRepeat");
  c.Field<&Self::longPressThreshold>("longPressThreshold");
  c.Field<&Self::clickDisLimit>("clickDisLimit");
  c.Method<&Self::Get>("Get");
  c.Method<&Self::CheckValid>("CheckValid");
  c.Method<&Self::CheckDistance>("CheckDistance");
  c.Method<&Self::ExecuteClick>("ExecuteClick");
  c.Method<&Self::OnPointerClick>("OnPointerClick");
  c.Method<&Self::OnPointerDown>("OnPointerDown");
  c.Method<&Self::OnPointerUp>("OnPointerUp");
  c.Method<&Self::OnPointerExit>("OnPointerExit");
}
ENGINE_CLASS(XUIClickListener);

}  // namespace XFrameWork
