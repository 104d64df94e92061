/*
 * Pointer events drive a small state machine, and each one also calls the script handler that
 * belongs to it. A press leads to kPressed; letting go or leaving from there leads to kReleased,
 * the one state in which OnPointerClick accepts a click. While isPress is set, a frame loop
 * watches the held press, turns it into a long press and sends the repeats. ShowPress runs beside
 * this and only changes the look, so the effect type has no influence on clicks.
 */
#include "ui/controls/XUIButton.h"

#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

Handle<XUIButton> XUIButton::Get(SceneObject& object) { return object.GetOrAddComponent<XUIButton>(); }

void XUIButton::OnCreate() {
  // Read before a press can scale the object, so that the later tweens return to the size it was
  // created with.
  _baseScaleX = GetTransform()->LocalScale().x;
  if (!customZoom) {
    effectTime = 0.2f;
    upScale = 1.15f;
    downScale = 0.85f;
  }
}

void XUIButton::OnDisable() {
  // The loop would not survive a deactivation either; it starts again with the next press.
  _update.Stop();
  // Set directly, since ChangeState would go through KeepPressLoop and could start the loop that
  // was just stopped.
  _buttonState = kIdle;
  downTime = -1;
  pressCount = 0;
}

void XUIButton::OnDestroy() { KillTween(scaleTween); }

void XUIButton::SetText(std::string text) {
  mButtonText = std::move(text);
  if (uiText) uiText->SetText(mButtonText);
  // Loops over a copy of the list, so a change to uiTexts during a label's update cannot break the
  // iteration.
  for (const Handle<XUIText>& label : std::vector(uiTexts)) {
    if (label) label->SetText(mButtonText);
  }
}

void XUIButton::AddUIText(const Handle<XUIText>& label) {
  // The first added label takes over the labels already in uiTexts; without this the assignment
  // below would drop them.
  if (mUITextList.empty()) mUITextList = uiTexts;
  mUITextList.push_back(label);
  uiTexts = mUITextList;
}

void XUIButton::Call(const PointerHandler& handler, PointerEvent* eventData) {
  // A copy: the handler may replace itself or destroy the button.
  if (const PointerHandler called = handler)
    called(GetSceneObject(), eventData ? eventData->Share() : nullptr);
}

void XUIButton::ExecuteClick(std::shared_ptr<PointerEvent> eventData) {
  Call(OnClickHandler, eventData.get());
}

void XUIButton::OnPointerDown(PointerEvent& eventData) {
  ShowPress(false);
  ChangeState(kPressed);
  // May follow the change of state, because a loop started there waits a frame before it reads
  // downTime.
  downTime = Time::UnscaledNow();
  Call(OnDownHandler, &eventData);
}

void XUIButton::OnPointerUp(PointerEvent& eventData) {
  ShowPress(true);
  // After a long press, or after the pointer has left, the state is no longer kPressed, so the
  // release gives kIdle and a click that follows is ignored.
  ChangeState(_buttonState == kPressed ? kReleased : kIdle);
  Call(OnUpHandler, &eventData);
}

void XUIButton::OnPointerClick(PointerEvent& eventData) {
  if (_buttonState != kReleased) return;
  // Back to kIdle before the handler runs, so one release yields at most one click.
  ChangeState(kIdle);
  Call(OnClickHandler, &eventData);
}

void XUIButton::OnPointerExit(PointerEvent& eventData) {
  // The pressed look stays until the release.
  ChangeState(_buttonState == kPressed ? kReleased : kIdle);
  Call(OnExitHandler, &eventData);
}

void XUIButton::OnPointerEnter(PointerEvent& eventData) { Call(OnEnterHandler, &eventData); }

void XUIButton::OnPointerMove(PointerEvent& eventData) { Call(OnMoveHandler, &eventData); }

void XUIButton::ShowPress(bool released) {
  switch (effectType) {
    case XUIButtonEffectType::Scale: PlayScale(released); break;
    case XUIButtonEffectType::Custom:
      if (const EffectHandler effect = OnEffectHandler) effect(GetSceneObject(), released);
      break;
    case XUIButtonEffectType::None: break;
  }
}

void XUIButton::PlayScale(bool released) {
  // Two running tweens would both write the scale, so the earlier one goes first.
  KillTween(scaleTween);
  Transform& transform = *GetTransform();
  // With a base of 2 and the default factors, a press shrinks to 1.7 in 0.2 seconds. The release
  // grows to 2.3 in 0.08 and settles at 2 in 0.12. All three axes get the same value, derived from
  // x.
  const float rest = resetScale * _baseScaleX;
  const auto sequence = Sequence::New();
  if (released) {
    sequence->Append(
        Tween::Scale(transform, Vector3(upScale * rest), 0.4f * effectTime)->SetEase(Ease::InExpo));
    sequence->Append(Tween::Scale(transform, Vector3(rest), 0.6f * effectTime)->SetEase(Ease::OutExpo));
  } else {
    sequence->Append(Tween::Scale(transform, Vector3(downScale * rest), effectTime)->SetEase(Ease::OutExpo));
  }
  scaleTween = sequence->SetTarget(transform)->SetUnscaled(ignoreTimeScale);
}

void XUIButton::SetIsPress(bool isPress) {
  _isPress = isPress;
  KeepPressLoop();
}

void XUIButton::SetButtonState(int state) { ChangeState(state); }

void XUIButton::ChangeState(int state) {
  _buttonState = state;
  KeepPressLoop();
}

void XUIButton::KeepPressLoop() {
  // A task cannot start on an inactive object; the next change after activation starts it.
  if (_update.IsRunning() || !IsOnActiveObject()) return;
  // Started on any change, whatever the new state: PressLoop ends by itself after its first wait
  // if there is no press to watch.
  _update = StartTask(PressLoop());
}

Task XUIButton::PressLoop() {
  // The step of the change itself only waits.
  co_await NextFrame();
  while (_isPress && (_buttonState == kPressed || _buttonState == kLongPress)) {
    StepPress();
    co_await NextFrame();
  }
}

void XUIButton::StepPress() {
  const float now = Time::UnscaledNow();
  if (_buttonState == kPressed && now - downTime > pressTriggerTime) {
    _buttonState = kLongPress;
    pressCount = 0;
    // Timing from the press makes the first repeat due at once when pressTriggerTime is at least
    // pressInterval, as with 2 and 0.7. With 0.3 and 0.7 it waits until 0.7 seconds after the
    // press.
    pressTime = downTime;
  }
  if (_buttonState != kLongPress) return;
  if (now - pressTime > pressInterval) {
    ++pressCount;
    // Repeats come once an interval, the first in the frame that begins the long press.
    pressTime = now;
    // Count and time are updated before the call, and the state is tested again after it, because
    // the handler may change the state or disable the button. With a pressLoop of 3, the third
    // repeat leads to kLongPressDone, which ends the loop.
    Call(OnPressHandler, nullptr);
  }
  // Only a long press that is still on can finish: a plain press must never inherit the last count.
  if (_buttonState == kLongPress && pressLoop > 0 && pressCount >= pressLoop) _buttonState = kLongPressDone;
}

void XUIButton::Describe(Class<XUIButton, Component>& c) {
  using Self = XUIButton;
  c.Publish("XFrameWork.XUIButton");
  c.Field<&Self::_baseScaleX>("_baseScaleX", Stored);
  c.Field<&Self::uiText>("uiText");
  c.Field<&Self::uiTexts>("uiTexts");
  c.Field<&Self::ignoreTimeScale>("ignoreTimeScale");
  c.Field<&Self::effectType>("effectType");
  c.Field<&Self::effectTime>("effectTime");
  c.Field<&Self::resetScale>("resetScale");
  c.Field<&Self::upScale>("upScale");
  c.Field<&Self::downScale>("downScale");
  c.Field<&Self::customZoom>("customZoom");
  c.Field<&Self::mUITextList>("mUITextList", Scripted);
  c.Field<&Self::mButtonText>("mButtonText", Stored);
  c.Field<&Self::OnEffectHandler>("OnEffectHandler", Scripted);
  c.Field<&Self::OnDownHandler>("OnDownHandler", Scripted);
  c.Field<&Self::OnEnterHandler>("OnEnterHandler", Scripted);
  c.Field<&Self::OnMoveHandler>("OnMoveHandler", Scripted);
  c.Field<&Self::OnUpHandler>("OnUpHandler", Scripted);
  c.Field<&Self::OnClickHandler>("OnClickHandler", Scripted);
  c.Field<&Self::OnExitHandler>("OnExitHandler", Scripted);
  c.Field<&Self::OnPressHandler>("OnPressHandler", Scripted);
  c.Field<&Self::_isPress>("_isPress", Stored);
  c.Field<&Self::pressInterval>("pressInterval");
  c.Field<&Self::pressTriggerTime>("pressTriggerTime");
  c.Field<&Self::pressLoop>("pressLoop");
  c.Property<&Self::GetText, &Self::SetText>("text");
  // Assigning isPress or buttonState runs a setter that calls KeepPressLoop, so a script can begin
  // the watching in the middle of a press.
  c.Property<&Self::IsPress, &Self::SetIsPress>("isPress");
  c.Property<&Self::ButtonState, &Self::SetButtonState>("buttonState");
  c.Method<&Self::Get>("Get");
  c.Method<&Self::ExecuteClick>("ExecuteClick");
  c.Method<&Self::SetText>("SetText");
  c.Method<&Self::SetUIText>("SetUIText");
  c.Method<&Self::AddUIText>("AddUIText");
  c.Method<&Self::SetEffectType>("SetEffectType");
}
ENGINE_CLASS(XUIButton);
ENGINE_ENUM(XUIButtonEffectType, "XFrameWork.XUIButtonEffectType", None, Scale, Custom);

}  // namespace XFrameWork
