/*
 * Holds an on/off value that clicks and submits flip, and fades a check mark to match. Both inputs
 * go through SetOn, which tells the listeners after the value and the effect are up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/script/Class.h"

namespace Engine {

void Toggle::SetOn(bool on) {
  // Checked here as well, since SetOnWithoutNotify does not report whether anything changed.
  if (mIsOn == on) return;
  SetOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  if (Change(mIsOn, on)) PlayEffect(false);
}

void Toggle::SetCheckMark(const Handle<Graphic>& graphic) {
  mCheckMark = graphic;
  PlayEffect(true);
}

void Toggle::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) SetOn(!mIsOn);
}

void Toggle::OnSubmit(EventData&) {
  if (IsActive() && IsInteractable()) SetOn(!mIsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // The mark takes its alpha at once, with no fade each time the control is enabled.
  PlayEffect(true);
}

void Toggle::PlayEffect(bool instant) {
  if (mCheckMark) mCheckMark->CrossFadeAlpha(mIsOn ? 1 : 0, instant ? 0 : kEffectSeconds);
}

void Toggle::Describe(Class<Toggle, Selectable>& c) {
  c.Publish("Engine.Toggle");
  c.Field<&Toggle::mIsOn>("isOn", Stored);
  c.Field<&Toggle::mCheckMark>("checkMark", Stored);
  c.Field<&Toggle::onValueChanged>("onValueChanged", Scripted);
  c.Property<&Toggle::IsOn, &Toggle::SetOn>("isOn");
  c.Property<&Toggle::CheckMark, &Toggle::SetCheckMark>("checkMark");
  c.Method<&Toggle::SetOnWithoutNotify>("SetOnWithoutNotify");
}
ENGINE_CLASS(Toggle);

}  // namespace Engine
