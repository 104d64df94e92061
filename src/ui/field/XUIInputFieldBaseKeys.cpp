#include "engine/base/Unicode.h"
#include "engine/host/Clipboard.h"
#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

using namespace Engine;

void XUIInputFieldBase::OnUpdateSelected(EventData& eventData) {
  if (!m_AllowInput) return;
  eventData.Use();
  bool isConsumed = false;
  while (m_AllowInput) {
    const std::optional<KeyEvent> event = Keyboard::PopEvent();
    if (!event) break;
    if (event->type == KeyEvent::Type::Command && event->commandName == "SelectAll") {
      SelectAll();
      isConsumed = true;
    }
    if (event->type != KeyEvent::Type::KeyDown) continue;
    isConsumed = true;
    const bool endsComposition = !mLabelComposition.empty() && CompositionLength() == 0;
    if (endsComposition && event->character == 0 && !event->HasModifiers()) continue;
    if (KeyPressed(*event) == EditState::Continue) {
      UpdateLabelAndTable();
    } else {
      if (!m_WasCanceled) Raise(m_OnSubmit);
      DeactivateInputField();
    }
  }
  if (isConsumed || Composition() != mLabelComposition) UpdateLabel();
}

void XUIInputFieldBase::ProcessEvent(const KeyEvent& e) {
  KeyPressed(e);
  // The next key finds its character through the table.
  UpdateLabelAndTable();
}

XUIInputFieldBase::EditState XUIInputFieldBase::KeyPressed(const KeyEvent& evt) {
  ResolveDirtyPositions();
  const bool isReturn = evt.key == Key::Return || evt.key == Key::KeypadEnter;
  if (evt.key == Key::Escape || (isReturn && m_LineType != LineType::MultiLineNewline)) {
    m_ReleaseSelection = true;
    m_WasCanceled |= !isReturn;
    return EditState::Finish;
  }
  // While the label holds a composition its indexes are not the text's, and such keys are the input method's.
  if (CompositionLength() > 0 || !RunEditingKey(evt)) Type(evt.character, evt.shift);
  return EditState::Continue;
}

bool XUIInputFieldBase::RunEditingKey(const KeyEvent& evt) {
  switch (evt.key) {
    case Key::Backspace: Backspace(); break;
    case Key::Delete: DeleteKey(); break;
    case Key::Home: MoveToStartOfLine(evt.shift, evt.control); break;
    case Key::End: MoveToEndOfLine(evt.shift, evt.control); break;
    case Key::LeftArrow: MoveLeft(evt.shift, evt.control); break;
    case Key::RightArrow: MoveRight(evt.shift, evt.control); break;
    case Key::UpArrow: MoveVertically(-1, evt.shift, false); break;
    case Key::DownArrow: MoveVertically(1, evt.shift, false); break;
    case Key::PageUp: MoveVertically(-1, evt.shift, true); break;
    case Key::PageDown: MoveVertically(1, evt.shift, true); break;
    default: return evt.control && !evt.alt && !evt.shift && RunShortcut(evt.key);
  }
  return true;
}

bool XUIInputFieldBase::RunShortcut(Key key) {
  if (key == Key::C || key == Key::X)
    Clipboard::SetText(m_InputType == InputType::Password ? "" : ToUtf8(GetSelectedString()));
  switch (key) {
    case Key::A: SelectAll(); break;
    case Key::C: break;
    case Key::V: Append(ToUtf16(Clipboard::Text())); break;
    case Key::X:
      Delete();
      AnnounceEdit();
      break;
    default: return false;
  }
  return true;
}

void XUIInputFieldBase::Type(char16_t ch, bool shift) {
  constexpr char16_t kEndOfText = 3;
  if (!IsMultiLine() && (ch == '\t' || ch == '\r' || ch == '\n')) return;
  if (ch == '\r' || ch == kEndOfText) ch = '\n';
  if (ch == '\n' && shift) ch = '\v';
  if (IsValidChar(ch)) Append(ch);
}

void XUIInputFieldBase::SelectAll() {
  m_isSelectAll = true;
  m_IsStringPositionDirty = false;
  m_StringPosition = TextLength();
  m_StringSelectPosition = 0;
}

std::u16string XUIInputFieldBase::GetSelectedString() const {
  const auto [start, end] = std::minmax(m_StringPosition, m_StringSelectPosition);
  return m_Text.substr(start, end - start);
}

// What an edit replaces. Going by the carets spares the tags at its two ends.
XUIInputFieldBase::Range XUIInputFieldBase::SelectedRange() const {
  if (!HasSelection() || m_isRichTextEditingAllowed || m_isSelectAll ||
      m_CaretPosition == m_CaretSelectPosition) {
    const auto [start, end] = std::minmax(m_StringPosition, m_StringSelectPosition);
    return {start, end - start};
  }
  const auto [first, after] = std::minmax(m_CaretPosition, m_CaretSelectPosition);
  const int start = GetStringIndexFromCaretPosition(first);
  return {start, std::max(EndOfCharacter(after - 1) - start, 0)};
}

void XUIInputFieldBase::Erase(int start, int end) {
  StoreText(std::u16string(m_Text).erase(start, end - start));
  CollapseStringTo(start);
  CaretsFollowString();
}

void XUIInputFieldBase::Delete() {
  if (m_ReadOnly || !HasSelection()) return;
  const Range selected = SelectedRange();
  Erase(selected.start, selected.start + selected.length);
  m_isSelectAll = false;
}

void XUIInputFieldBase::Backspace() {
  if (m_ReadOnly) return;
  if (HasSelection()) {
    Delete();
  } else if (m_isRichTextEditingAllowed) {
    if (m_StringPosition == 0) return;
    Erase(ClampString(m_StringPosition - UnitsBefore(m_StringPosition)), m_StringPosition);
  } else if (m_CaretPosition > 0 && IsTextLengthInRange()) {
    Erase(GetStringIndexFromCaretPosition(m_CaretPosition - 1), EndOfCharacter(m_CaretPosition - 1));
  }
  m_isLastKeyBackspace = true;
  AnnounceEdit();
}

void XUIInputFieldBase::DeleteKey() {
  if (m_ReadOnly) return;
  if (HasSelection()) {
    Delete();
  } else if (m_isRichTextEditingAllowed) {
    if (m_StringPosition == TextLength()) return;
    Erase(m_StringPosition, m_StringPosition + UnitsAfter(m_StringPosition));
  } else {
    if (m_CaretPosition >= LastCaret()) return;
    Erase(GetStringIndexFromCaretPosition(m_CaretPosition), EndOfCharacter(m_CaretPosition));
  }
  m_isLastKeyBackspace = true;
  AnnounceEdit();
}

void XUIInputFieldBase::AnnounceEdit() {
  UpdateKeyboardText();
  UpdateLabel();
  Raise(m_OnValueChanged);
}

}  // namespace XFrameWork
