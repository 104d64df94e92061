/*
 * Registers the input field with the engine's script classes: stored fields, scripted settings,
 * live state, methods and the nested enums. Describe publishes the class name and then runs three
 * helpers, which fill the same class object. Many members appear twice, once as stored under an m_
 * name and once for scripts under a camel-case name. A setting registered as a field is assigned
 * directly, while a property is written through its setter, so a member whose change needs further
 * work belongs among the properties.
 */
#include "engine/script/Class.h"
#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using Self = XUIInputFieldBase;

// Returns a copy of the member, so that a property can pair a plain read with a setter that does
// more.
template <auto Member>
auto Get(Self& self) {
  return self.*Member;
}

// One template serves the six layout properties; each read calls Measure along one axis and picks
// one size from the answer.
template <Axis Along, float LayoutSizes::*Size>
float Wish(Self& self) {
  return self.Measure(Along).*Size;
}

void DoNothing(Self&) {}

}  // namespace

// The quoted string is the registered name and does not depend on the member: a member can be
// renamed freely, while a changed string changes the name that stored data goes by. The event
// callbacks and m_InputValidator are not in this list.
void XUIInputFieldBase::DescribeStored(Class<Self, Selectable>& c) {
  // The UTF-8 text is registered under the name m_Text, although the member m_Text is the UTF-16
  // string that editing works on.
  c.Field<&Self::mUtf8Text>("m_Text", Stored);
  c.Field<&Self::mCaret>("mCaret", Stored);
  c.Field<&Self::m_TextComponent>("m_TextComponent", Stored);
  c.Field<&Self::m_TextViewport>("m_TextViewport", Stored);
  c.Field<&Self::m_Placeholder>("m_Placeholder", Stored);
  c.Field<&Self::m_VerticalScrollbar>("m_VerticalScrollbar", Stored);
  c.Field<&Self::m_ScrollSensitivity>("m_ScrollSensitivity", Stored);
  c.Field<&Self::m_ContentType>("m_ContentType", Stored);
  c.Field<&Self::m_InputType>("m_InputType", Stored);
  c.Field<&Self::m_AsteriskChar>("m_AsteriskChar", Stored);
  c.Field<&Self::m_KeyboardType>("m_KeyboardType", Stored);
  c.Field<&Self::m_LineType>("m_LineType", Stored);
  c.Field<&Self::m_HideMobileInput>("m_HideMobileInput", Stored);
  c.Field<&Self::m_HideSoftKeyboard>("m_HideSoftKeyboard", Stored);
  c.Field<&Self::m_CharacterValidation>("m_CharacterValidation", Stored);
  c.Field<&Self::m_RegexValue>("m_RegexValue", Stored);
  c.Field<&Self::m_GlobalPointSize>("m_GlobalPointSize", Stored);
  c.Field<&Self::m_CharacterLimit>("m_CharacterLimit", Stored);
  c.Field<&Self::m_CaretColor>("m_CaretColor", Stored);
  c.Field<&Self::m_CustomCaretColor>("m_CustomCaretColor", Stored);
  c.Field<&Self::m_SelectionColor>("m_SelectionColor", Stored);
  c.Field<&Self::m_CaretBlinkRate>("m_CaretBlinkRate", Stored);
  c.Field<&Self::m_CaretWidth>("m_CaretWidth", Stored);
  c.Field<&Self::m_ReadOnly>("m_ReadOnly", Stored);
  c.Field<&Self::m_RichText>("m_RichText", Stored);
  c.Field<&Self::m_DoubleClickDelay>("m_DoubleClickDelay", Stored);
  c.Field<&Self::m_GlobalFontAsset>("m_GlobalFontAsset", Stored);
  c.Field<&Self::m_OnFocusSelectAll>("m_OnFocusSelectAll", Stored);
  c.Field<&Self::m_ResetOnDeActivation>("m_ResetOnDeActivation", Stored);
  c.Field<&Self::m_RestoreOriginalTextOnEscape>("m_RestoreOriginalTextOnEscape", Stored);
  c.Field<&Self::m_isRichTextEditingAllowed>("m_isRichTextEditingAllowed", Stored);
  c.Field<&Self::m_LineLimit>("m_LineLimit", Stored);
}

void XUIInputFieldBase::DescribeSettings(Class<Self, Selectable>& c) {
  // No setter runs when a script writes one of these fields, so code has to read them afresh at
  // each use, as Append does with m_ReadOnly.
  c.Field<&Self::m_TextViewport>("textViewport", Scripted);
  c.Field<&Self::m_Placeholder>("placeholder", Scripted);
  c.Field<&Self::m_OnFocusSelectAll>("onFocusSelectAll", Scripted);
  c.Field<&Self::m_ResetOnDeActivation>("resetOnDeActivation", Scripted);
  c.Field<&Self::m_RestoreOriginalTextOnEscape>("restoreOriginalTextOnEscape", Scripted);
  c.Field<&Self::m_isRichTextEditingAllowed>("isRichTextEditingAllowed", Scripted);
  c.Field<&Self::m_ReadOnly>("readOnly", Scripted);
  c.Property<&Get<&Self::m_TextComponent>, &Self::SetTextComponent>("textComponent");
  c.Property<&Get<&Self::m_VerticalScrollbar>, &Self::SetVerticalScrollbar>("verticalScrollbar");
  c.Property<&Get<&Self::m_CaretBlinkRate>, &Self::SetCaretBlinkRate>("caretBlinkRate");
  c.Property<&Get<&Self::m_CharacterLimit>, &Self::SetCharacterLimit>("characterLimit");
  c.Property<&Get<&Self::m_LineLimit>, &Self::SetLineLimit>("lineLimit");
  c.Property<&Get<&Self::m_GlobalPointSize>, &Self::SetPointSize>("pointSize");
  c.Property<&Get<&Self::m_GlobalFontAsset>, &Self::SetFontAsset>("fontAsset");
  c.Property<&Get<&Self::m_RichText>, &Self::SetRichText>("richText");
  c.Property<&Get<&Self::m_ContentType>, &Self::SetContentType>("contentType");
  c.Property<&Get<&Self::m_LineType>, &Self::SetLineType>("lineType");
  c.Property<&Get<&Self::m_AsteriskChar>, &Self::SetAsteriskChar>("asteriskChar");
  // SetCaretLook is one setter template shared by several members; the member pointer picks the
  // target, and the type beside it has to follow the type of that member.
  c.Property<&Get<&Self::m_CaretWidth>, &Self::SetCaretLook<&Self::m_CaretWidth, int>>("caretWidth");
  c.Property<&Get<&Self::m_ScrollSensitivity>, &Self::SetCaretLook<&Self::m_ScrollSensitivity, float>>(
      "scrollSensitivity");
  c.Property<&Get<&Self::m_CustomCaretColor>, &Self::SetCaretLook<&Self::m_CustomCaretColor, bool>>(
      "customCaretColor");
  c.Property<&Get<&Self::m_SelectionColor>, &Self::SetCaretLook<&Self::m_SelectionColor, Color>>(
      "selectionColor");
  // Reads ask CaretColor() instead of taking m_CaretColor directly, so whatever that method
  // decides holds for scripts too.
  c.Property<&Self::CaretColor, &Self::SetCaretLook<&Self::m_CaretColor, Color>>("caretColor");
  c.Property<&Get<&Self::m_InputType>, &Self::SetCustomRule<&Self::m_InputType, InputType>>("inputType");
  c.Property<&Get<&Self::m_KeyboardType>, &Self::SetCustomRule<&Self::m_KeyboardType, SoftKeyboard::Layout>>(
      "keyboardType");
  c.Property<&Get<&Self::m_CharacterValidation>,
             &Self::SetCustomRule<&Self::m_CharacterValidation, CharacterValidation>>("characterValidation");
  c.Property<&Get<&Self::m_InputValidator>,
             &Self::SetCustomRule<&Self::m_InputValidator, std::shared_ptr<InputValidator>>>(
      "inputValidator");
  // Read through the same methods that MayDrag asks, so scripts and pointer handling get one
  // answer.
  c.Property<&Self::ShouldHideMobileInput, &Self::SetShouldHideMobileInput>("shouldHideMobileInput");
  c.Property<&Self::ShouldHideSoftKeyboard, &Self::SetShouldHideSoftKeyboard>("shouldHideSoftKeyboard");
  c.Field<&Self::m_OnEndEdit>("onEndEdit", Scripted);
  c.Field<&Self::m_OnSubmit>("onSubmit", Scripted);
  c.Field<&Self::m_OnSelect>("onSelect", Scripted);
  c.Field<&Self::m_OnDeselect>("onDeselect", Scripted);
  c.Field<&Self::m_OnTextSelection>("onTextSelection", Scripted);
  c.Field<&Self::m_OnEndTextSelection>("onEndTextSelection", Scripted);
  c.Field<&Self::m_OnValueChanged>("onValueChanged", Scripted);
  c.Field<&Self::m_OnTouchScreenKeyboardStatusChanged>("onTouchScreenKeyboardStatusChanged", Scripted);
  // Once set, this callback takes the place of the built-in validation: Admit then does not call
  // Validate, and a custom validator is not run.
  c.Field<&Self::m_OnValidateInput>("onValidateInput", Scripted);
}

void XUIInputFieldBase::DescribeState(Class<Self, Selectable>& c) {
  // A null text from a script counts as an empty string, so SetText gets a value either way.
  c.Property<&Self::GetText,
             [](Self& self, std::optional<std::string> text) { self.SetText(text.value_or("")); }>("text");
  c.Property<&Self::IsFocused>("isFocused");
  c.Property<&Self::IsMultiLine>("multiLine");
  c.Property<&Get<&Self::m_WasCanceled>>("wasCanceled");
  // caretPosition and selectionFocusPosition read the same end, CaretFocus, but write through
  // different setters; the other end is read as selectionAnchorPosition.
  c.Property<&Self::CaretFocus, &Self::SetCaretPosition>("caretPosition");
  c.Property<&Self::CaretAnchor, &Self::SetSelectionAnchorPosition>("selectionAnchorPosition");
  c.Property<&Self::CaretFocus, &Self::SetSelectionFocusPosition>("selectionFocusPosition");
  // The string counterparts index the raw text, tags included, while the caret ones count laid-out
  // characters, so the two numbers for one place can differ.
  c.Property<&Self::StringFocus, &Self::SetStringPosition>("stringPosition");
  c.Property<&Self::StringAnchor, &Self::SetSelectionStringAnchorPosition>("selectionStringAnchorPosition");
  c.Property<&Self::StringFocus, &Self::SetSelectionStringFocusPosition>("selectionStringFocusPosition");
  c.Property<&Wish<kAxisX, &LayoutSizes::min>>("minWidth");
  c.Property<&Wish<kAxisX, &LayoutSizes::preferred>>("preferredWidth");
  c.Property<&Wish<kAxisX, &LayoutSizes::flexible>>("flexibleWidth");
  c.Property<&Wish<kAxisY, &LayoutSizes::min>>("minHeight");
  c.Property<&Wish<kAxisY, &LayoutSizes::preferred>>("preferredHeight");
  c.Property<&Wish<kAxisY, &LayoutSizes::flexible>>("flexibleHeight");
  c.Property<&Self::LayoutPriority>("layoutPriority");
}

void XUIInputFieldBase::Describe(Class<Self, Selectable>& c) {
  c.Publish("XUIInputFieldBase");
  DescribeStored(c);
  DescribeSettings(c);
  DescribeState(c);
  // Unlike the text property, this passes false as the second argument of SetText.
  c.Method<[](Self& self, std::optional<std::string> text) { self.SetText(text.value_or(""), false); }>(
      "SetTextWithoutNotify");
  // The argument is accepted, and defaults to false, but is not used: passing true gives the same
  // result.
  c.Method<[](Self& self, bool /*clearSelection*/) { self.DeactivateInputField(); }>("DeactivateInputField",
                                                                                     Defaults(false));
  c.Method<&Self::MoveTextEnd>("MoveTextEnd");
  c.Method<&Self::MoveTextStart>("MoveTextStart");
  c.Method<&Self::MoveToEndOfLine>("MoveToEndOfLine");
  c.Method<&Self::MoveToStartOfLine>("MoveToStartOfLine");
  c.Method<&Self::OnBeginDrag>("OnBeginDrag");
  c.Method<&Self::OnDrag>("OnDrag");
  c.Method<&Self::OnEndDrag>("OnEndDrag");
  c.Method<&Self::OnPointerDown>("OnPointerDown");
  c.Method<&Self::ProcessEvent>("ProcessEvent");
  c.Method<&Self::OnUpdateSelected>("OnUpdateSelected");
  c.Method<&Self::OnScroll>("OnScroll");
  c.Method<&Self::ForceLabelUpdate>("ForceLabelUpdate");
  c.Method<&Self::Rebuild>("Rebuild");
  c.Method<&Self::LayoutComplete>("LayoutComplete");
  c.Method<&Self::GraphicUpdateComplete>("GraphicUpdateComplete");
  c.Method<&Self::ActivateInputField>("ActivateInputField");
  c.Method<&Self::OnSelect>("OnSelect");
  c.Method<&Self::OnPointerClick>("OnPointerClick");
  c.Method<&Self::ReleaseSelection>("ReleaseSelection");
  c.Method<&Self::OnDeselect>("OnDeselect");
  c.Method<&Self::OnSubmit>("OnSubmit");
  c.Method<&Self::SetGlobalPointSize>("SetGlobalPointSize");
  c.Method<&Self::SetGlobalFontAsset>("SetGlobalFontAsset");
  c.Method<&DoNothing>("OnControlClick");
  // Sizes are measured through Wish when a layout property is read, so there is nothing to prepare
  // in advance.
  c.Method<&DoNothing>("CalculateLayoutInputHorizontal");
  c.Method<&DoNothing>("CalculateLayoutInputVertical");
}
ENGINE_CLASS(XUIInputFieldBase);
// The enumerators are listed by hand; one added to the enum has to be added here as well before it
// is registered.
ENGINE_ENUM(Self::ContentType, "XUIInputFieldBase.ContentType", Standard, Autocorrected, IntegerNumber,
            DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom);
ENGINE_ENUM(Self::InputType, "XUIInputFieldBase.InputType", Standard, AutoCorrect, Password);
// Each of these names has its case in Validate, so a new rule needs an entry in both places.
ENGINE_ENUM(Self::CharacterValidation, "XUIInputFieldBase.CharacterValidation", None, Digit, Integer, Decimal,
            Alphanumeric, Name, Regex, EmailAddress, CustomValidator);
// MultiLineSubmit is the one value for which AdmitKeyboardText takes a newline as a submit and
// stops reading.
ENGINE_ENUM(Self::LineType, "XUIInputFieldBase.LineType", SingleLine, MultiLineSubmit, MultiLineNewline);

}  // namespace XFrameWork
