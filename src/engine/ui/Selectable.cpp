/*
 * Tracks whether a control is disabled, pressed, selected or under the pointer, and tints its
 * target graphic to match. Pointer events, canvas groups and the interactable switch change flags
 * through SetFlag, which refreshes the tint only on a real change. CurrentState reduces the flags
 * to one state, and ShowState fades to its colour. Enabling reads the selection and the groups
 * afresh, because disabling clears the pointer and selection flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/events/EventSystem.h"
#include "engine/script/Class.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
  SetFlag(mInteractable, interactable);
  const Handle<EventSystem> events = EventSystem::Current();
  // A control that can no longer be used gives up the selection, unless the event system is in the
  // middle of changing it.
  if (!interactable && events && !events->IsSelecting() && events->Selected() == Owner())
    events->SetSelected(nullptr);
}

Selectable::State Selectable::CurrentState() const {
  // The order of the tests is the precedence: a selected control under the pointer shows as
  // selected, and a disabled one shows nothing else.
  if (!IsInteractable()) return State::Disabled;
  if (mPointerDown) return State::Pressed;
  if (mSelected) return State::Selected;
  return mPointerInside ? State::Highlighted : State::Normal;
}

void Selectable::SetTargetGraphic(const Handle<Graphic>& graphic) {
  // The old graphic goes back to white, or it would keep the tint of a control that no longer
  // drives it.
  if (mTargetGraphic && IsActive()) mTargetGraphic->CrossFadeColor(kWhite, 0);
  mTargetGraphic = graphic;
  Refresh(true);
}

Color Selectable::*Selectable::TintField(State state) {
  // The state's number is the index, so the order here must match the enum's.
  static constexpr std::array kFields{&Selectable::mNormalColor, &Selectable::mHighlightedColor,
                                      &Selectable::mPressedColor, &Selectable::mSelectedColor,
                                      &Selectable::mDisabledColor};
  return At(kFields, static_cast<int>(state));
}

Color Selectable::TintOf(State state) const { return this->*TintField(state); }

void Selectable::SetTint(State state, Color tint) {
  this->*TintField(state) = tint;
  Refresh(true);
}

void Selectable::Select() {
  const Handle<EventSystem> events = EventSystem::Current();
  if (events && !events->IsSelecting()) events->SetSelected(GetSceneObject());
}

bool Selectable::Accepts(const PointerEvent& event) const {
  return IsActive() && IsInteractable() && event.button == MouseButton::Left;
}

void Selectable::OnPointerDown(PointerEvent& event) {
  if (!Accepts(event)) return;
  if (const Handle<EventSystem> events = EventSystem::Current())
    events->SetSelected(GetSceneObject(), &event);
  // Selecting can run other code that disables this control. Asking again keeps a press from being
  // recorded after OnDisable has cleared the flags.
  SetFlag(mPointerDown, IsActive());
}

void Selectable::OnPointerUp(PointerEvent& event) {
  // Only the button is tested, so a control that was disabled during the press still lets go of
  // it.
  if (event.button == MouseButton::Left) SetFlag(mPointerDown, false);
}

void Selectable::OnCreate() {
  UIComponent::OnCreate();
  // A graphic that is already set is kept.
  if (!mTargetGraphic) mTargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  const Handle<EventSystem> events = EventSystem::Current();
  mSelected = events && events->Selected() == Owner();
  mGroupsAllow = GroupsAllow();
  Refresh(true);
}

void Selectable::OnDisable() {
  // The flags are cleared directly, since SetFlag could start a fade to another state's tint.
  mPointerInside = mPointerDown = mSelected = false;
  if (mTargetGraphic) mTargetGraphic->CrossFadeColor(kWhite, 0);
}

void Selectable::OnCanvasGroupChanged() {
  // An inactive control can skip this, as OnEnable asks the groups again.
  if (IsActive()) SetFlag(mGroupsAllow, GroupsAllow());
}

bool Selectable::GroupsAllow() const {
  // With no governing group the answer is true.
  return std::ranges::all_of(CanvasGroup::Governing(*Owner()), &CanvasGroup::IsInteractable);
}

void Selectable::SetFlag(bool& flag, bool value) {
  if (Change(flag, value)) Refresh(false);
}

void Selectable::Refresh(bool instant) {
  if (IsActive()) ShowState(CurrentState(), instant);
}

void Selectable::ShowState(State state, bool instant) {
  // A duration of zero applies the tint at once, as enabling and a changed tint or graphic
  // require.
  if (mTargetGraphic) mTargetGraphic->CrossFadeColor(TintOf(state), instant ? 0 : fadeDuration);
}

void Selectable::Describe(Class<Selectable, UIComponent>& c) {
  c.Publish("Engine.Selectable");
  c.Field<&Selectable::mInteractable>("interactable", Stored);
  c.Field<&Selectable::mTargetGraphic>("targetGraphic", Stored);
  c.Field<&Selectable::mNormalColor>("normalColor", Stored);
  c.Field<&Selectable::mHighlightedColor>("highlightedColor", Stored);
  c.Field<&Selectable::mPressedColor>("pressedColor", Stored);
  c.Field<&Selectable::mSelectedColor>("selectedColor", Stored);
  c.Field<&Selectable::mDisabledColor>("disabledColor", Stored);
  c.Field<&Selectable::fadeDuration>("fadeDuration");

  // The property reads the control's own switch, while IsInteractable is published separately as a
  // method.
  c.Property<[](Selectable& self) { return self.mInteractable; }, &Selectable::SetInteractable>(
      "interactable");
  c.Property<&Selectable::TargetGraphic, &Selectable::SetTargetGraphic>("targetGraphic");
  c.Property<&Selectable::CurrentState>("state");
  c.Method<&Selectable::IsInteractable>("IsInteractable");
  c.Method<&Selectable::TintOf>("GetTint");
  c.Method<&Selectable::SetTint>("SetTint");
  c.Method<&Selectable::Select>("Select");
}
ENGINE_CLASS(Selectable);
ENGINE_ENUM(Selectable::State, "Engine.Selectable.State", Normal, Highlighted, Pressed, Selected, Disabled);

}  // namespace Engine
