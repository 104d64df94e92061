/*
 * Declares the editable text field: the value, its label, the positions in both, and the handling
 * of keys, pointer, scrolling, focus and the soft keyboard. The value is held in UTF-16 for
 * editing and in UTF-8 for callers. Two pairs of positions, one in the value and one in the
 * character table, describe the same selection, and two flags tell which pair has to be derived
 * from the other. A derived class adapts the field through the protected virtual methods.
 */
#pragma once

#include "engine/host/Keyboard.h"
#include "engine/text/SelectionCaret.h"
#include "engine/text/UIText.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "ui/field/FieldEvents.h"

namespace XFrameWork {

// An editable text. A string position counts UTF-16 units of the value; a caret position counts slots of the
// text component's character table, where tags have none and a surrogate pair has one. The table can be stale
// or empty, and any listener can change or destroy the field, so no index is trusted.
class XUIInputFieldBase : public Engine::Selectable,
                          public Engine::UpdateSelectedHandler,
                          public Engine::BeginDragHandler,
                          public Engine::DragHandler,
                          public Engine::EndDragHandler,
                          public Engine::PointerClickHandler,
                          public Engine::SubmitHandler,
                          public Engine::ScrollHandler,
                          public Engine::ILayoutElement {
 public:
  // The order matters. EnforceContentType uses the value as a row number, so Pin, which is 8,
  // takes the ninth row, and the types from IntegerNumber to Pin force a single line. Custom stays
  // last, past the end of the table, and means that the settings do not follow from a type.
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
  };
  enum class InputType { Standard, AutoCorrect, Password };
  // EnforceContentType never chooses Regex or CustomValidator; no content type stands for them.
  enum class CharacterValidation {
    None,
    Digit,
    Integer,
    Decimal,
    Alphanumeric,
    Name,
    Regex,
    EmailAddress,
    CustomValidator
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
  enum class EditState { Continue, Finish };

  // The reference shows later changes too, and a listener can cause one; copy the string to keep
  // it.
  const std::string& GetText() const { return mUtf8Text; }
  // Neither validates nor limits the text.
  void SetText(std::string_view value, bool sendCallback = true);
  bool IsFocused() const { return m_AllowInput; }
  bool IsMultiLine() const { return m_LineType != LineType::SingleLine; }
  void ForceLabelUpdate() { UpdateLabel(); }

  void SetTextComponent(const Engine::Handle<Engine::UIText>& text);
  void SetVerticalScrollbar(const Engine::Handle<Engine::Scrollbar>& scrollbar);
  void SetCaretBlinkRate(float rate);
  // The text's own colour, unless a custom colour is on or there is no text component.
  Engine::Color CaretColor() const;
  // Does not shorten a text that is already longer than the limit.
  void SetCharacterLimit(int limit);
  // On a single-line field the stored limit is 1 whatever is asked, so set the line type first.
  // The text is cut at the label's next update, not here.
  void SetLineLimit(int limit) { m_LineLimit = IsMultiLine() ? limit : 1; }
  void SetPointSize(float size);
  void SetFontAsset(const Engine::Handle<Engine::FontAsset>& font);
  // Applies the size without storing it as the field's own, which SetPointSize does. A placeholder
  // that is not a UIText is passed over.
  void SetGlobalPointSize(float size);
  void SetGlobalFontAsset(const Engine::Handle<Engine::FontAsset>& font);
  void SetRichText(bool rich);
  // Resets the input type, keyboard and validation, and for the types from IntegerNumber to Pin
  // the line type as well. Custom leaves all of them alone.
  void SetContentType(ContentType type);
  // A different line type turns IntegerNumber and the types after it into Custom, since they no
  // longer describe the field.
  void SetLineType(LineType type);
  void SetAsteriskChar(uint16_t unit);
  // Off phones both the mobile input and the soft keyboard count as hidden, whatever is asked or
  // stored.
  bool ShouldHideMobileInput() const { return !IsPhone() || m_HideMobileInput; }
  void SetShouldHideMobileInput(bool hide) { m_HideMobileInput = !IsPhone() || hide; }
  bool ShouldHideSoftKeyboard() const { return !IsPhone() || m_HideSoftKeyboard; }
  void SetShouldHideSoftKeyboard(bool hide);

  // These four include the length of a composition.
  int CaretAnchor() const { return m_CaretPosition + CompositionLength(); }
  int CaretFocus() const { return m_CaretSelectPosition + CompositionLength(); }
  int StringAnchor() const { return m_StringPosition + CompositionLength(); }
  int StringFocus() const { return m_StringSelectPosition + CompositionLength(); }
  void SetCaretPosition(int position);
  // Moves one end and leaves the other; ignored during a composition. The string positions catch
  // up later, through ResolveDirtyPositions.
  void SetSelectionAnchorPosition(int position) { SetCaretEnd(m_CaretPosition, position); }
  void SetSelectionFocusPosition(int position) { SetCaretEnd(m_CaretSelectPosition, position); }
  void SetStringPosition(int position);
  // Here the string position is exact at once, and the caret position is the one that follows.
  void SetSelectionStringAnchorPosition(int position) { SetStringEnd(m_StringPosition, position); }
  void SetSelectionStringFocusPosition(int position) { SetStringEnd(m_StringSelectPosition, position); }

  void ProcessEvent(const Engine::KeyEvent& e);
  void MoveTextStart(bool shift) { MoveToTextEdge(shift, false); }
  void MoveTextEnd(bool shift) { MoveToTextEdge(shift, true); }
  void MoveToStartOfLine(bool shift, bool ctrl);
  void MoveToEndOfLine(bool shift, bool ctrl);

  // The focus comes in the next late update.
  void ActivateInputField();
  void DeactivateInputField();
  void ReleaseSelection();

  void OnUpdateSelected(Engine::EventData& eventData) override;
  void OnPointerDown(Engine::PointerEvent& eventData) override;
  void OnPointerClick(Engine::PointerEvent& eventData) override;
  void OnBeginDrag(Engine::PointerEvent& eventData) override;
  void OnDrag(Engine::PointerEvent& eventData) override;
  void OnEndDrag(Engine::PointerEvent& eventData) override;
  void OnScroll(Engine::PointerEvent& eventData) override;
  void OnSelect(Engine::EventData& eventData) override;
  void OnDeselect(Engine::EventData& eventData) override;
  void OnSubmit(Engine::EventData& eventData) override;

  // The minimum is 0, so the field itself sets no lower bound for a layout. The preferred size is
  // that of the text with padding and margins.
  Engine::LayoutSizes Measure(Engine::Axis axis) override;
  int LayoutPriority() const override { return 1; }
  void Rebuild(Engine::CanvasStage update) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  static void Describe(Engine::Class<XUIInputFieldBase, Engine::Selectable>& c);

 protected:
  using Range = Engine::SoftKeyboard::Range;

  virtual void OnFocus();
  virtual Engine::Handle<Engine::Transform> GetCareParent() const;
  // By default any caret is accepted; XUIInputField tests it against the character table.
  virtual bool IsTextLengthInRange() const { return true; }
  virtual void MakeSureRangeValid(Range&, int /*textLength*/) const {}
  // Matters only while the shown text is empty, since a filled field hides its placeholder anyway.
  virtual bool IsPlaceholderEnabled() const { return true; }
  // Refuses only NUL and the ASCII delete character; line breaks and tabs pass here.
  virtual bool IsValidChar(char16_t ch) const { return ch != 0 && ch != 127; }
  virtual void Append(std::u16string_view input);
  virtual void Append(char16_t input);
  void ShowState(State state, bool instant) override;

  int TextLength() const { return static_cast<int>(m_Text.size()); }
  const Engine::TextInfo& Info() const;
  // Drops the selection in the value only. The caret positions follow later, through
  // CaretsFollowString.
  void CollapseStringTo(int position) { m_StringPosition = m_StringSelectPosition = ClampString(position); }

  Engine::Handle<Engine::Graphic> m_Placeholder;
  bool m_OnFocusSelectAll = true;
  std::shared_ptr<SubmitEvent> m_OnEndEdit = std::make_shared<SubmitEvent>();
  std::shared_ptr<OnChangeEvent> m_OnValueChanged = std::make_shared<OnChangeEvent>();

 private:
  static bool IsPhone();
  static void DescribeStored(Engine::Class<XUIInputFieldBase, Engine::Selectable>& c);
  static void DescribeSettings(Engine::Class<XUIInputFieldBase, Engine::Selectable>& c);
  static void DescribeState(Engine::Class<XUIInputFieldBase, Engine::Selectable>& c);

  // The value goes first, in UTF-8, then any extra arguments. The list may be null, and nothing is
  // called then.
  template <class List, class... More>
  void Raise(const std::shared_ptr<List>& listeners, More... more) const {
    if (listeners) (*listeners)(mUtf8Text, more...);
  }
  template <auto Setting, class T>
  void SetCaretLook(T value) {
    if (Engine::Change(this->*Setting, value)) MarkGeometryAsDirty();
  }
  // A rule set on its own no longer matches the row of a content type. With m_CharacterValidation
  // as the setting, a Pin field given another rule becomes Custom, but setting Digit again leaves
  // it a Pin.
  template <auto Setting, class T>
  void SetCustomRule(T value) {
    if (Engine::Change(this->*Setting, value)) m_ContentType = ContentType::Custom;
  }

  // The text and its label.
  void StoreText(std::u16string text);
  void EnforceContentType();
  void ApplyWrapMode();
  void ListenToText(bool listens);
  void ListenToScrollbar(bool listens);
  void UpdateLabel();
  // Also rebuilds the character table in the same update, so that positions can be converted
  // against the new text; UpdateLabel alone may leave the table stale.
  void UpdateLabelAndTable();
  std::u16string ShownComposition() const;
  void ShowText();
  void CutToLineLimit();
  void OnTextRegenerated(Engine::Handle<Engine::UIText> text);

  // Positions.
  std::u16string Composition() const;
  // Read live from the keyboard and without markup, so it can differ from mLabelComposition, which
  // belongs to the last update. It is 0 without focus or in a read-only field.
  int CompositionLength() const { return static_cast<int>(Composition().size()); }
  // Compares string positions, so caret positions that were just set count only after
  // ResolveDirtyPositions.
  bool HasSelection() const { return m_StringPosition != m_StringSelectPosition; }
  // The label ends in an extra slot: abc has 4 slots and a last caret of 3. An empty table gives
  // 0.
  int LastCaret() const { return std::max(Info().CharacterCount() - 1, 0); }
  int ClampCaret(int position) const { return std::clamp(position, 0, LastCaret()); }
  // The length itself is allowed, for a caret after the last unit.
  int ClampString(int position) const { return std::clamp(position, 0, TextLength()); }
  // The 0 outside the text lets a caller look at a neighbour without a range check.
  char16_t UnitAt(int index) const { return index >= 0 && index < TextLength() ? m_Text[index] : 0; }
  // The nearest one; a blank one when the table is empty.
  Engine::CharacterInfo CharacterAt(int caretPosition) const;
  Engine::LineInfo LineAt(int caretPosition) const;
  int GetCaretPositionFromStringIndex(int stringIndex) const;
  int GetStringIndexFromCaretPosition(int caretPosition) const;
  int EndOfCharacter(int caretPosition) const;
  // The end has to be one of the two caret positions, because ResolveDirtyPositions works on those
  // members.
  void SetCaretEnd(int& end, int position);
  void SetStringEnd(int& end, int position);
  void CaretsFollowString();
  void ResolveDirtyPositions();

  // Validation and insertion.
  char16_t Validate(const std::u16string& text, int pos, char16_t ch);
  char16_t RunValidator(std::u16string text, int pos, char16_t ch);
  char16_t Admit(const std::u16string& text, int pos, char16_t ch);
  bool ValidatorWrites() const;
  void Insert(char16_t c);

  // Keys.
  EditState KeyPressed(const Engine::KeyEvent& evt);
  bool RunEditingKey(const Engine::KeyEvent& evt);
  bool RunShortcut(Engine::Key key);
  void Type(char16_t ch, bool shift);
  void SelectAll();
  std::u16string GetSelectedString() const;
  Range SelectedRange() const;
  void Erase(int start, int end);
  void Delete();
  void Backspace();
  void DeleteKey();
  void AnnounceEdit();

  // Caret movement.
  int FindNextWordBegin() const;
  int FindPrevWordBegin() const;
  int UnitsBefore(int position) const;
  int UnitsAfter(int position) const;
  void MoveLeft(bool shift, bool ctrl);
  void MoveRight(bool shift, bool ctrl);
  void MoveInString(int target, bool shift);
  void MoveTo(int caretPosition, int stringPosition, bool shift);
  // The direction is -1 for up and 1 for down.
  void MoveVertically(int direction, bool shift, bool byPage);
  int VerticalTarget(int direction, bool byPage) const;
  int NearestInLine(const Engine::LineInfo& line, float x) const;
  void ShiftByPage(int direction);
  void MoveToTextEdge(bool shift, bool toEnd);

  // Pointer and scrolling.
  bool MayDrag(const Engine::PointerEvent& eventData) const;
  int StringTarget(const Engine::CharacterHit& hit) const;
  void PlaceCaret(const Engine::PointerEvent& eventData, bool isDoubleClick);
  Engine::Task DragOutside(std::shared_ptr<Engine::PointerEvent> pointer);
  void SelectTowards(const Engine::PointerEvent& pointer);
  Engine::Rect ViewportRect() const;
  void ShiftText(Engine::Vector2 offset);
  float GetScrollPositionRelativeToViewport() const;
  void AdjustTextPositionRelativeToViewport(float relativePosition);
  void UpdateScrollbar();
  void OnScrollbarValueChange(float value);
  void AdjustRectTransformRelativeToViewport(Engine::Vector2 startPosition, float height, bool isCharVisible);
  void CloseGapAfterDeletion();

  // Drawing.
  void CreateCaret();
  void AssignPositioningIfNeeded();
  void MarkGeometryAsDirty();
  void OnFillVBO(Engine::VertexCollector& mesh);
  void GenerateCaret(Engine::VertexCollector& mesh);
  void GenerateHightlight(Engine::VertexCollector& mesh);
  void PlaceCandidateWindow(Engine::Vector2 caret, int line);
  void SetCaretVisible();
  void SetCaretActive();
  Engine::Task Blink();

  // Focus and the soft keyboard.
  bool InPlaceEditing() const;
  void ActivateInputFieldInternal();
  void OpenSoftKeyboard();
  void CloseSoftKeyboard();
  void UpdateKeyboardText();
  void WatchShownSelection();
  void FollowSoftKeyboard();
  void FollowVisibleKeyboard(Engine::SoftKeyboard& keyboard);
  void FinishWithKeyboard(Engine::SoftKeyboard& keyboard);
  struct KeyboardText {
    std::u16string text;
    bool submits = false;
  };
  KeyboardText AdmitKeyboardText(std::string_view typed);
  void UpdateStringPositionFromKeyboard(const Engine::SoftKeyboard& keyboard);
  void SendOnEndTextSelection();

  Engine::Handle<Engine::UIText> m_TextComponent;
  Engine::Handle<Engine::RectTransform> m_TextViewport;
  Engine::Handle<Engine::Scrollbar> m_VerticalScrollbar;
  float m_ScrollSensitivity = 1;
  // Unless this is Standard or Custom, OnCreate sets the input type, keyboard and validation from
  // it again, over whatever the template stored.
  ContentType m_ContentType = ContentType::Standard;
  InputType m_InputType = InputType::Standard;
  uint16_t m_AsteriskChar = u'*';
  Engine::SoftKeyboard::Layout m_KeyboardType = Engine::SoftKeyboard::Layout::Default;
  LineType m_LineType = LineType::SingleLine;
  bool m_HideMobileInput = false;
  bool m_HideSoftKeyboard = false;
  CharacterValidation m_CharacterValidation = CharacterValidation::None;
  std::string m_RegexValue;
  float m_GlobalPointSize = 14;
  int m_CharacterLimit = 0;
  Engine::Color m_CaretColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
  bool m_CustomCaretColor = false;
  Engine::Color m_SelectionColor{168 / 255.f, 206 / 255.f, 1, 192 / 255.f};
  float m_CaretBlinkRate = 0.85f;
  int m_CaretWidth = 1;
  bool m_ReadOnly = false;
  bool m_RichText = true;
  float m_DoubleClickDelay = 0.5f;
  Engine::Handle<Engine::FontAsset> m_GlobalFontAsset;
  bool m_ResetOnDeActivation = true;
  bool m_RestoreOriginalTextOnEscape = true;
  bool m_isRichTextEditingAllowed = false;
  // At 0 or below, lines are not cut.
  int m_LineLimit = 0;
  std::shared_ptr<InputValidator> m_InputValidator;

  std::shared_ptr<SubmitEvent> m_OnSubmit = std::make_shared<SubmitEvent>();
  std::shared_ptr<SelectionEvent> m_OnSelect = std::make_shared<SelectionEvent>();
  std::shared_ptr<SelectionEvent> m_OnDeselect = std::make_shared<SelectionEvent>();
  std::shared_ptr<TextSelectionEvent> m_OnTextSelection = std::make_shared<TextSelectionEvent>();
  std::shared_ptr<TextSelectionEvent> m_OnEndTextSelection = std::make_shared<TextSelectionEvent>();
  std::shared_ptr<TouchScreenKeyboardEvent> m_OnTouchScreenKeyboardStatusChanged =
      std::make_shared<TouchScreenKeyboardEvent>();
  OnValidateInput m_OnValidateInput;

  // Only StoreText writes these two. The second is what templates and scripts see.
  std::u16string m_Text;
  std::string mUtf8Text;
  std::string m_OriginalText;
  // Always within the text.
  int m_StringPosition = 0;
  int m_StringSelectPosition = 0;
  // Belong to the table they were derived from; CharacterAt clamps them again in case a newer one
  // is shorter.
  int m_CaretPosition = 0;
  int m_CaretSelectPosition = 0;
  // The caret positions were set last, and the string positions have to be derived from them.
  bool m_IsStringPositionDirty = false;
  // The reverse: the string positions are the newer ones. SetCaretEnd and SetStringEnd resolve a
  // pending flag before they set their own, so neither change overwrites the other.
  bool m_IsCaretPositionDirty = false;
  bool m_isSelectAll = false;
  // A selection has been reported, and its end has not.
  bool m_isSelected = false;

  // On while the label is being updated. It blocks a nested UpdateLabel, not the listeners of the
  // value.
  bool m_PreventCallback = false;
  // Asks the next update to rebuild the character table; a refused nested update leaves it set for
  // the outer one.
  bool m_IsTextComponentUpdateRequired = false;
  bool m_forceRectTransformAdjustment = false;
  bool m_isLastKeyBackspace = false;
  // Determined in OnEnable; each label update then calls MarkForLayout, because the text's size
  // may have changed.
  bool m_IsDrivenByLayoutComponents = false;
  Engine::Handle<Engine::LayoutGroup> m_LayoutGroup;
  // As of the label's last update.
  std::u16string mLabelComposition;
  bool m_ShouldUpdateIMEWindowPosition = false;
  int m_PreviousIMEInsertionLine = 0;

  // Backs IsFocused. While it is off, what the keyboard is composing is not taken as this field's.
  bool m_AllowInput = false;
  bool m_ShouldActivateNextUpdate = false;
  bool m_WasCanceled = false;
  bool m_ReleaseSelection = false;
  // The focus has gone, but the caret or the selection is still drawn.
  bool m_SelectionStillActive = false;
  bool m_HasDoneFocusTransition = false;
  Engine::Handle<Engine::SceneObject> m_PreviouslySelectedObject;
  std::shared_ptr<Engine::SoftKeyboard> m_SoftKeyboard;
  // Starts at minus infinity, so that no moment counts as shortly after it until a real time is
  // stored.
  float m_KeyDownStartTime = -Engine::kInfinity;

  float m_PointerDownClickStartTime = -Engine::kInfinity;
  bool m_UpdateDrag = false;
  bool m_DragPositionOutOfBounds = false;
  Engine::Task mDragOutside;
  // Looked up in OnEnable; null if the next scroll handler above the field is not a ScrollView.
  Engine::Handle<Engine::ScrollView> mEnclosingScrollView;

  // Stored, so that a copy of the field takes over the copy of it.
  Engine::Handle<Engine::SelectionCaret> mCaret;
  Engine::VertexCollector m_Mesh;
  bool m_CaretVisible = false;
  // Like mDragOutside, it is stopped in OnDisable before the field detaches from its text.
  Engine::Task mBlink;
  float m_BlinkStartTime = 0;
  Engine::Vector2 m_LastPosition;
};

}  // namespace XFrameWork
