/*
 * Keeps the value, its label and the caret positions in step. A new value goes from SetText
 * through StoreText, which holds the string positions inside the text, to UpdateLabel, which shows
 * it with any composition. When the text component has rebuilt its character table,
 * OnTextRegenerated derives the caret positions from the string positions. Positions set through
 * the setters raise a dirty flag, and ResolveDirtyPositions converts them later. Listeners on the
 * text and the scrollbar are attached only while the field is active.
 */
#include "ui/field/XUIInputFieldBase.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/Unicode.h"
#include "engine/host/Platform.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Ends the label, so that the character table has a slot for the caret after the last character.
constexpr char16_t kZeroWidthSpace = 0x200B;

// Removing first keeps a repeated call from adding the listener twice.
template <class T, class Listener>
void Listen(T& event, const Listener& listener, bool listens) {
  event.Remove(listener);
  if (listens) event.Add(listener);
}

}  // namespace

bool XUIInputFieldBase::IsPhone() {
  return CurrentPlatform() == Platform::Android || CurrentPlatform() == Platform::Ios;
}

void XUIInputFieldBase::OnCreate() {
  Selectable::OnCreate();
  StoreText(ToUtf16(mUtf8Text));
  // A template names a content type without spelling out what follows from it.
  if (m_ContentType != ContentType::Standard) EnforceContentType();
  SetRichText(m_RichText);
  ApplyWrapMode();
}

void XUIInputFieldBase::OnEnable() {
  Selectable::OnEnable();
  m_IsDrivenByLayoutComponents = static_cast<bool>(GetComponent<ILayoutController>());
  m_LayoutGroup = GetComponent<LayoutGroup>();
  const auto scrollers = GetSceneObject()->GetComponentsInParent<ScrollHandler>();
  // The field handles scrolling too, so it is taken to be the first in the list, and the next one
  // encloses it. If that one is not a ScrollView, the handle stays null.
  mEnclosingScrollView = scrollers.size() > 1 ? scrollers[1].As<ScrollView>() : nullptr;
  CreateCaret();
  ListenToText(true);
  ListenToScrollbar(true);
  UpdateLabel();
}

void XUIInputFieldBase::OnDisable() {
  mBlink.Stop();
  mDragOutside.Stop();
  Guarded([this] { DeactivateInputField(); });
  ListenToText(false);
  ListenToScrollbar(false);
  if (mCaret) mCaret->GetRenderer().Clear();
  // Listeners can have destroyed the object in the course of the steps above.
  if (GetSceneObject()) Selectable::OnDisable();
}

void XUIInputFieldBase::ListenToText(bool listens) {
  // The regeneration event is shared by all texts, whereas onVerticesDirty belongs to this one, so
  // m_TextComponent must still be the old component when listening stops.
  Listen(UIText::RegeneratedEvent(), Bind<&XUIInputFieldBase::OnTextRegenerated>(this), listens);
  if (m_TextComponent)
    Listen(m_TextComponent->onVerticesDirty, Bind<&XUIInputFieldBase::UpdateLabel>(this), listens);
}

void XUIInputFieldBase::ListenToScrollbar(bool listens) {
  if (!m_VerticalScrollbar) return;
  Listen(m_VerticalScrollbar->onValueChanged, Bind<&XUIInputFieldBase::OnScrollbarValueChange>(this),
         listens);
}

void XUIInputFieldBase::SetTextComponent(const Handle<UIText>& text) {
  if (text == m_TextComponent) return;
  ListenToText(false);
  m_TextComponent = text;
  ApplyWrapMode();
  // An inactive field stops here, and OnEnable does the rest.
  if (!IsActive()) return;
  ListenToText(true);
  CreateCaret();
}

void XUIInputFieldBase::SetVerticalScrollbar(const Handle<Scrollbar>& scrollbar) {
  ListenToScrollbar(false);
  m_VerticalScrollbar = scrollbar;
  ListenToScrollbar(IsActive());
}

void XUIInputFieldBase::SetCaretBlinkRate(float rate) {
  if (Change(m_CaretBlinkRate, rate)) SetCaretActive();
}

Color XUIInputFieldBase::CaretColor() const {
  return m_CustomCaretColor || !m_TextComponent ? m_CaretColor : m_TextComponent->GetColor();
}

void XUIInputFieldBase::SetCharacterLimit(int limit) {
  if (!Change(m_CharacterLimit, std::max(limit, 0))) return;
  UpdateLabel();
  if (m_SoftKeyboard) m_SoftKeyboard->SetCharacterLimit(limit);
}

void XUIInputFieldBase::SetPointSize(float size) {
  if (!Change(m_GlobalPointSize, std::max(0.f, size))) return;
  SetGlobalPointSize(m_GlobalPointSize);
  UpdateLabel();
}

void XUIInputFieldBase::SetFontAsset(const Handle<FontAsset>& font) {
  if (!Change(m_GlobalFontAsset, font)) return;
  SetGlobalFontAsset(font);
  UpdateLabel();
}

void XUIInputFieldBase::SetGlobalPointSize(float size) {
  if (const auto placeholder = m_Placeholder.As<UIText>()) placeholder->SetFontSize(size);
  if (m_TextComponent) m_TextComponent->SetFontSize(size);
}

void XUIInputFieldBase::SetGlobalFontAsset(const Handle<FontAsset>& font) {
  if (const auto placeholder = m_Placeholder.As<UIText>()) placeholder->SetFont(font);
  if (m_TextComponent) m_TextComponent->SetFont(font);
}

void XUIInputFieldBase::SetRichText(bool rich) {
  m_RichText = rich;
  if (m_TextComponent) m_TextComponent->SetRichText(rich);
}

void XUIInputFieldBase::SetContentType(ContentType type) {
  if (!Change(m_ContentType, type)) return;
  EnforceContentType();
  ApplyWrapMode();
}

void XUIInputFieldBase::EnforceContentType() {
  using Keys = SoftKeyboard::Layout;
  using Rule = CharacterValidation;
  // In the order of ContentType, without Custom.
  static constexpr std::tuple<InputType, Keys, Rule> kRows[] = {
      {InputType::Standard, Keys::Default, Rule::None},
      {InputType::AutoCorrect, Keys::Default, Rule::None},
      {InputType::Standard, Keys::NumberPad, Rule::Integer},
      {InputType::Standard, Keys::NumbersAndPunctuation, Rule::Decimal},
      {InputType::Standard, Keys::ASCIICapable, Rule::Alphanumeric},
      {InputType::Standard, Keys::Default, Rule::Name},
      {InputType::Standard, Keys::EmailAddress, Rule::EmailAddress},
      {InputType::Password, Keys::Default, Rule::None},
      {InputType::Password, Keys::NumberPad, Rule::Digit}};
  const auto row = static_cast<size_t>(m_ContentType);
  // Custom is 9 and the table has nine rows, so Custom keeps the settings as they are.
  if (row >= std::size(kRows)) return;
  std::tie(m_InputType, m_KeyboardType, m_CharacterValidation) = kRows[row];
  if (m_ContentType >= ContentType::IntegerNumber) m_LineType = LineType::SingleLine;
}

void XUIInputFieldBase::SetLineType(LineType type) {
  if (!Change(m_LineType, type)) return;
  if (m_ContentType >= ContentType::IntegerNumber) m_ContentType = ContentType::Custom;
  ApplyWrapMode();
}

void XUIInputFieldBase::ApplyWrapMode() {
  if (m_TextComponent) m_TextComponent->SetWraps(IsMultiLine());
}

void XUIInputFieldBase::SetAsteriskChar(uint16_t unit) {
  if (Change(m_AsteriskChar, unit)) UpdateLabel();
}

void XUIInputFieldBase::SetShouldHideSoftKeyboard(bool hide) {
  m_HideSoftKeyboard = !IsPhone() || hide;
  if (m_HideSoftKeyboard && m_SoftKeyboard && m_SoftKeyboard->IsActive()) CloseSoftKeyboard();
}

LayoutSizes XUIInputFieldBase::Measure(Axis axis) {
  if (!m_TextComponent) return {.min = 0, .preferred = 0};
  float size = m_TextComponent->Measure(axis).preferred;
  if (m_LayoutGroup) size += m_LayoutGroup->GetPadding().Total(axis);
  // Adds the viewport's margins: offsets of 10 and -10 widen a text of 100 to 120.
  if (m_TextViewport) size += m_TextViewport->OffsetMin()[axis] - m_TextViewport->OffsetMax()[axis];
  return {.min = 0, .preferred = size};
}

void XUIInputFieldBase::StoreText(std::u16string text) {
  m_Text = std::move(text);
  mUtf8Text = ToUtf8(m_Text);
  // Anchor 5 and focus 2 both go to 3 when the new text has 3 units, while anchor 1 and focus 5
  // become 1 and 3.
  if (m_StringPosition > TextLength()) CollapseStringTo(TextLength());
  m_StringSelectPosition = ClampString(m_StringSelectPosition);
}

void XUIInputFieldBase::SetText(std::string_view value, bool sendCallback) {
  std::u16string text = ToUtf16(value);
  if (text == m_Text) return;
  std::erase(text, u'\0');
  StoreText(std::move(text));
  if (m_SoftKeyboard) m_SoftKeyboard->SetText(mUtf8Text);
  m_forceRectTransformAdjustment = true;
  UpdateLabelAndTable();
  if (sendCallback) Raise(m_OnValueChanged);
}

void XUIInputFieldBase::UpdateLabelAndTable() {
  m_IsTextComponentUpdateRequired = true;
  UpdateLabel();
}

void XUIInputFieldBase::UpdateLabel() {
  // Writing the label can mark the text dirty, and that event calls this method again; the flag
  // stops the recursion.
  if (m_PreventCallback || !m_TextComponent || !m_TextComponent->GetFont()) return;
  const ScopedValue updating(m_PreventCallback, true);
  // Taken once, so that the label and its line cut work with the same composition even if the
  // keyboard's changes meanwhile.
  mLabelComposition = Composition();
  if (mLabelComposition.empty()) {
    m_ShouldUpdateIMEWindowPosition = true;
  } else {
    Delete();
  }
  ShowText();
  if (m_IsDrivenByLayoutComponents) MarkForLayout();
  if (m_LineLimit > 0) CutToLineLimit();
  // The exchange stands first in the condition, so the request is cleared even when the scrollbar
  // alone would force the rebuild.
  const bool regenerates = std::exchange(m_IsTextComponentUpdateRequired, false) || m_VerticalScrollbar;
  if (regenerates && m_TextComponent) m_TextComponent->Regenerate();
  MarkGeometryAsDirty();
}

// Under rich text two composed units take nine in the label, 3 for the opening tag and 4 for the
// closing one. A password gets no tags, since they would show as asterisks.
std::u16string XUIInputFieldBase::ShownComposition() const {
  const bool isUnderlined = m_RichText && m_InputType != InputType::Password && !mLabelComposition.empty();
  return isUnderlined ? u"<u>" + mLabelComposition + u"</u>" : mLabelComposition;
}

void XUIInputFieldBase::ShowText() {
  std::u16string shown = m_Text;
  shown.insert(m_StringPosition, ShownComposition());
  // One asterisk per UTF-16 unit, so label indexes still match the text.
  if (m_InputType == InputType::Password) shown.assign(shown.size(), m_AsteriskChar);
  // Decided before the closing space is added, which would make every label count as filled.
  if (m_Placeholder) m_Placeholder->SetEnabled(shown.empty() && IsPlaceholderEnabled());
  if (!shown.empty() && !m_ReadOnly) SetCaretVisible();
  if (m_TextComponent) m_TextComponent->SetText(ToUtf8(shown + kZeroWidthSpace));
}

void XUIInputFieldBase::CutToLineLimit() {
  // The line count is valid only after a rebuild with the text just shown. That rebuild can run
  // listeners, hence the second test of the limit.
  if (m_TextComponent) m_TextComponent->Regenerate();
  if (m_LineLimit <= 0 || Info().LineCount() <= m_LineLimit) return;
  // With the anchor at 4 and a composition that takes 9 units, a label end of 15 is 6 in the text,
  // and an end of 9, inside the composition, is 4.
  const CharacterInfo last = CharacterAt(Info().lines[m_LineLimit - 1].lastCharacter);
  int end = last.index + last.length;
  // The label's indexes count the composition, and the text's do not.
  if (end > m_StringPosition)
    end = std::max(m_StringPosition, end - static_cast<int>(ShownComposition().size()));
  if (end >= TextLength()) return;
  // When UpdateLabel is the caller, the nested update returns at once and leaves its rebuild
  // request set. The label is therefore written again here, and the outer update rebuilds it.
  SetText(ToUtf8(m_Text.substr(0, end)));
  ShowText();
}

void XUIInputFieldBase::OnTextRegenerated(Handle<UIText> text) {
  if (text != m_TextComponent) return;
  // Caret positions that a script has just set wait to be turned into string positions.
  if (CompositionLength() == 0 && !m_IsStringPositionDirty) CaretsFollowString();
  UpdateScrollbar();
}

std::u16string XUIInputFieldBase::Composition() const {
  return m_AllowInput && !m_ReadOnly ? ToUtf16(Keyboard::Composition()) : std::u16string();
}

const TextInfo& XUIInputFieldBase::Info() const {
  static const TextInfo none;
  return m_TextComponent ? m_TextComponent->Info() : none;
}

CharacterInfo XUIInputFieldBase::CharacterAt(int caretPosition) const {
  return Info().characters.empty() ? CharacterInfo() : Info().characters[ClampCaret(caretPosition)];
}

LineInfo XUIInputFieldBase::LineAt(int caretPosition) const {
  const int line = CharacterAt(caretPosition).line;
  // A stale table can name a line that is gone; a blank line is given then.
  return line < Info().LineCount() ? Info().lines[line] : LineInfo();
}

// Finds the first slot at or after the index. If a and b stand between a three-unit and a
// four-unit tag, the slots start at 3, 4 and, for the closing space, 9, so index 1 gives slot 0
// and index 5 gives slot 2. Past the last slot the result is the table's size, which
// CaretsFollowString clamps.
int XUIInputFieldBase::GetCaretPositionFromStringIndex(int stringIndex) const {
  const std::vector<CharacterInfo>& table = Info().characters;
  return static_cast<int>(std::ranges::lower_bound(table, stringIndex, {}, &CharacterInfo::index) -
                          table.begin());
}

int XUIInputFieldBase::GetStringIndexFromCaretPosition(int caretPosition) const {
  return ClampString(CharacterAt(caretPosition).index);
}

// For a surrogate pair at index 2, with length 2, this gives 4, where
// GetStringIndexFromCaretPosition gives 2.
int XUIInputFieldBase::EndOfCharacter(int caretPosition) const {
  const CharacterInfo character = CharacterAt(caretPosition);
  return ClampString(character.index + character.length);
}

void XUIInputFieldBase::SetCaretPosition(int position) {
  SetSelectionAnchorPosition(position);
  SetSelectionFocusPosition(position);
}

void XUIInputFieldBase::SetStringPosition(int position) {
  SetSelectionStringAnchorPosition(position);
  SetSelectionStringFocusPosition(position);
}

void XUIInputFieldBase::SetCaretEnd(int& end, int position) {
  // The composition's units are in the label but not in the value, so positions are not accepted
  // meanwhile.
  if (CompositionLength() > 0) return;
  // Finishes an earlier change first. With both flags set, ResolveDirtyPositions would derive the
  // string positions from the carets and lose a string position set before.
  ResolveDirtyPositions();
  end = ClampCaret(position);
  m_IsStringPositionDirty = true;
  MarkGeometryAsDirty();
}

void XUIInputFieldBase::SetStringEnd(int& end, int position) {
  if (CompositionLength() > 0) return;
  // A pending caret change is converted first, or it would later overwrite the position set here.
  ResolveDirtyPositions();
  end = ClampString(position);
  m_IsCaretPositionDirty = true;
  MarkGeometryAsDirty();
}

void XUIInputFieldBase::CaretsFollowString() {
  m_CaretPosition = ClampCaret(GetCaretPositionFromStringIndex(m_StringPosition));
  m_CaretSelectPosition = ClampCaret(GetCaretPositionFromStringIndex(m_StringSelectPosition));
}

void XUIInputFieldBase::ResolveDirtyPositions() {
  // Both ends are converted, even if just one of them was set. Clearing the flag in the same step
  // keeps a later call from converting again.
  if (std::exchange(m_IsStringPositionDirty, false)) {
    m_StringPosition = GetStringIndexFromCaretPosition(m_CaretPosition);
    m_StringSelectPosition = GetStringIndexFromCaretPosition(m_CaretSelectPosition);
  }
  if (std::exchange(m_IsCaretPositionDirty, false)) CaretsFollowString();
}

}  // namespace XFrameWork
