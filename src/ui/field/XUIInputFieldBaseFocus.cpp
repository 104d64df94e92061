#include "engine/base/ScopeExit.h"
#include "engine/base/Unicode.h"
#include "engine/events/EventSystem.h"
#include "engine/host/Platform.h"
#include "engine/scene/Time.h"
#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

using namespace Engine;

bool XUIInputFieldBase::InPlaceEditing() const {
  return !SoftKeyboard::IsSupported() || ShouldHideSoftKeyboard() || ShouldHideMobileInput();
}

void XUIInputFieldBase::OnSelect(EventData& eventData) {
  Selectable::OnSelect(eventData);
  Raise(m_OnSelect);
  ActivateInputField();
}

void XUIInputFieldBase::OnDeselect(EventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
  Raise(m_OnDeselect);
}

void XUIInputFieldBase::OnPointerClick(PointerEvent& eventData) {
  if (eventData.button == MouseButton::Left) ActivateInputField();
}

void XUIInputFieldBase::OnSubmit(EventData&) {
  if (!IsActive() || !IsInteractable()) return;
  if (!m_AllowInput) m_ShouldActivateNextUpdate = true;
  Raise(m_OnSubmit);
}

void XUIInputFieldBase::ShowState(State state, bool instant) {
  Selectable::ShowState(m_HasDoneFocusTransition ? State::Selected : state, instant);
  m_HasDoneFocusTransition |= state == State::Pressed;
}

void XUIInputFieldBase::OnFocus() {
  if (m_OnFocusSelectAll) SelectAll();
}

void XUIInputFieldBase::ActivateInputField() {
  if (!m_TextComponent || !m_TextComponent->GetFont() || !IsActive() || !IsInteractable()) return;
  if (m_AllowInput && m_SoftKeyboard && !m_SoftKeyboard->IsActive()) {
    m_SoftKeyboard->SetActive(true);
    m_SoftKeyboard->SetText(mUtf8Text);
  } else {
    m_ShouldActivateNextUpdate = true;
  }
}

void XUIInputFieldBase::ActivateInputFieldInternal() {
  const Handle<EventSystem> system = EventSystem::Current();
  if (!system) return;
  if (system->Selected() != GetSceneObject()) system->SetSelected(GetSceneObject());
  if (!IsActive()) return;
  ResolveDirtyPositions();
  if (SoftKeyboard::IsSupported() && !ShouldHideSoftKeyboard()) {
    SoftKeyboard::hideInput = ShouldHideMobileInput();
    if (!m_ReadOnly) OpenSoftKeyboard();
  } else {
    if (!SoftKeyboard::IsSupported() && !m_ReadOnly)
      Keyboard::SetCompositionMode(Keyboard::CompositionMode::On);
    OnFocus();
  }
  m_AllowInput = true;
  m_OriginalText = mUtf8Text;
  m_WasCanceled = false;
  SetCaretVisible();
  UpdateLabelAndTable();
}

void XUIInputFieldBase::OpenSoftKeyboard() {
  m_SoftKeyboard = SoftKeyboard::Open({.text = mUtf8Text,
                                       .layout = m_KeyboardType,
                                       .autocorrect = m_InputType == InputType::AutoCorrect,
                                       .multiLine = IsMultiLine(),
                                       .secure = m_InputType == InputType::Password,
                                       .placeholder = "",
                                       .characterLimit = m_CharacterLimit});
  OnFocus();
  if (!m_SoftKeyboard) return;
  const auto [start, end] = std::minmax(m_StringPosition, m_StringSelectPosition);
  Range range{start, end - start};
  MakeSureRangeValid(range, Utf16Length(m_SoftKeyboard->Text()));
  m_SoftKeyboard->SetSelection(range);
}

void XUIInputFieldBase::CloseSoftKeyboard() {
  if (const auto keyboard = std::exchange(m_SoftKeyboard, nullptr)) keyboard->SetActive(false);
}

void XUIInputFieldBase::UpdateKeyboardText() {
  if (m_SoftKeyboard && InPlaceEditing()) m_SoftKeyboard->SetText(mUtf8Text);
}

void XUIInputFieldBase::DeactivateInputField() {
  if (!m_AllowInput) return;
  m_HasDoneFocusTransition = m_AllowInput = false;
  CloseSoftKeyboard();
  Keyboard::SetCompositionMode(Keyboard::CompositionMode::Auto);
  MarkGeometryAsDirty();
  if (!mLabelComposition.empty()) UpdateLabel();
  if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
  if (!m_TextComponent || !IsInteractable()) return;
  if (m_WasCanceled && m_RestoreOriginalTextOnEscape) SetText(m_OriginalText);
  m_SelectionStillActive = true;
  // A press on the scrollbar takes the focus away, and must not end the edit.
  if ((m_ResetOnDeActivation || m_ReleaseSelection) && !m_VerticalScrollbar) ReleaseSelection();
}

void XUIInputFieldBase::ReleaseSelection() {
  m_SelectionStillActive = m_ReleaseSelection = false;
  m_PreviouslySelectedObject = nullptr;
  MarkGeometryAsDirty();
  Raise(m_OnEndEdit);
  SendOnEndTextSelection();
}

void XUIInputFieldBase::SendOnEndTextSelection() {
  if (std::exchange(m_isSelected, false)) Raise(m_OnEndTextSelection, StringAnchor(), StringFocus());
}

void XUIInputFieldBase::OnLateUpdate() {
  if (m_ShouldActivateNextUpdate) {
    // Being selected asks for the focus once more.
    const ScopeExit answered([this] { m_ShouldActivateNextUpdate = false; });
    if (!m_AllowInput) return ActivateInputFieldInternal();
  }
  if (!m_AllowInput) {
    if (m_SelectionStillActive) WatchShownSelection();
  } else if (IsPhone()) {
    FollowSoftKeyboard();
  }
}

void XUIInputFieldBase::WatchShownSelection() {
  const Handle<EventSystem> system = EventSystem::Current();
  const Handle<SceneObject> selected = system ? system->Selected() : nullptr;
  if (!selected && m_ResetOnDeActivation) return ReleaseSelection();
  if (selected && selected != GetSceneObject()) {
    const bool isScrollbar = m_VerticalScrollbar && selected == m_VerticalScrollbar->GetSceneObject();
    if (Change(m_PreviouslySelectedObject, selected) && !isScrollbar && m_ResetOnDeActivation)
      ReleaseSelection();
  } else if (Input::WasButtonPressed(MouseButton::Left)) {
    const float now = Time::UnscaledNow();
    if (now - std::exchange(m_KeyDownStartTime, now) < m_DoubleClickDelay) ReleaseSelection();
  }
}

void XUIInputFieldBase::FollowSoftKeyboard() {
  AssignPositioningIfNeeded();
  if (const std::shared_ptr<SoftKeyboard> keyboard = m_SoftKeyboard) {
    if (keyboard->IsActive()) {
      FollowVisibleKeyboard(*keyboard);
      if (!m_AllowInput || (m_SoftKeyboard && m_SoftKeyboard->IsActive())) return;
      m_WasCanceled |= keyboard->GetStatus() == SoftKeyboard::Status::Canceled;
    } else {
      FinishWithKeyboard(*keyboard);
    }
  }
  EventData none;
  OnDeselect(none);
}

void XUIInputFieldBase::FollowVisibleKeyboard(SoftKeyboard& keyboard) {
  const std::string typed = keyboard.Text();
  if (typed == mUtf8Text) {
    if (m_HideMobileInput && CurrentPlatform() == Platform::Android)
      UpdateStringPositionFromKeyboard(keyboard);
    return;
  }
  if (m_ReadOnly) return keyboard.SetText(mUtf8Text);
  KeyboardText admitted = AdmitKeyboardText(typed);
  if (admitted.submits) {
    SetText(ToUtf8(admitted.text));
    keyboard.SetText(mUtf8Text);
    EventData none;
    OnSubmit(none);
    return OnDeselect(none);
  }
  StoreText(std::move(admitted.text));
  UpdateStringPositionFromKeyboard(keyboard);
  if (mUtf8Text != typed) keyboard.SetText(mUtf8Text);
  UpdateLabel();
  Raise(m_OnValueChanged);
}

void XUIInputFieldBase::FinishWithKeyboard(SoftKeyboard& keyboard) {
  using Status = SoftKeyboard::Status;
  const Status status = keyboard.GetStatus();
  if (!m_ReadOnly && keyboard.Text() != mUtf8Text) SetText(ToUtf8(AdmitKeyboardText(keyboard.Text()).text));
  m_ReleaseSelection |= status != Status::LostFocus;
  m_WasCanceled |= status == Status::Canceled;
  EventData none;
  if (status == Status::Done) OnSubmit(none);
  if (m_OnTouchScreenKeyboardStatusChanged) (*m_OnTouchScreenKeyboardStatusChanged)(status);
}

void XUIInputFieldBase::UpdateStringPositionFromKeyboard(const SoftKeyboard& keyboard) {
  const Range range = keyboard.Selection();
  const bool anchorMoved = Change(m_StringPosition, ClampString(range.start));
  const bool focusMoved = Change(m_StringSelectPosition, ClampString(range.start + range.length));
  if (!anchorMoved && !focusMoved) return;
  CaretsFollowString();
  m_BlinkStartTime = Time::UnscaledNow();
  UpdateLabel();
}

}  // namespace XFrameWork
