/*
 * Decides which characters enter the text and puts them there. Typed input goes through Append,
 * which has each character judged by Admit before it is inserted, while AdmitKeyboardText rebuilds
 * the whole text of a soft keyboard with the same check. Admit asks the callback if one is set and
 * otherwise Validate; the answer is the character to use, perhaps changed, or 0 for refused. A
 * custom validator stores the text itself, and ValidatorWrites tells callers about that case.
 */
#include "engine/base/Regex.h"
#include "engine/base/Unicode.h"
#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr std::u16string_view kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";

bool Has(std::u16string_view text, char16_t ch) { return text.find(ch) != text.npos; }
bool IsAsciiDigit(char16_t ch) { return ch >= '0' && ch <= '9'; }
// Only ASCII letters count, so an accented letter is refused.
bool IsAlphanumeric(char16_t ch) { return IsAsciiDigit(ch) || (ch < 128 && IsLetter(ch)); }

// The index is clamped, so one past the end reads the last character: 4 in "Anna" gives 'a'.
char16_t Nearest(std::u16string_view text, int index, char16_t whenEmpty) {
  return text.empty() ? whenEmpty : text[std::clamp(index, 0, static_cast<int>(text.size()) - 1)];
}

bool FitsNumber(std::u16string_view text, int pos, char16_t ch, bool isDecimal) {
  // Nothing goes in front of a minus sign, not even a digit.
  if (pos == 0 && text.starts_with(u'-')) return false;
  if (IsAsciiDigit(ch) || (ch == '-' && pos == 0)) return true;
  return isDecimal && ch == Keyboard::DecimalSeparator() && !Has(text, ch);
}

bool FitsEmailAddress(std::u16string_view text, int pos, char16_t ch) {
  if (ch == '@') return !Has(text, ch);
  // At the end of the text both reads are clamped to the last character, so "a." takes no second
  // dot.
  if (ch == '.') return Nearest(text, pos, ' ') != '.' && Nearest(text, pos + 1, ' ') != '.';
  return IsAlphanumeric(ch) || Has(kEmailSpecialCharacters, ch);
}

char16_t ValidateName(std::u16string_view text, int pos, char16_t ch) {
  const char16_t previous = Nearest(text, pos - 1, ' ');
  const char16_t current = Nearest(text, pos, ' ');
  const char16_t next = Nearest(text, pos + 1, '\n');
  const auto isJoint = [](char16_t unit) { return Has(u" '-", unit); };
  if (IsLetter(ch)) {
    if (IsLower(ch) && (pos == 0 || previous == ' ' || previous == '-')) return ToUpper(ch);
    // A capital typed after a capital is lowered, "A" and B giving "Ab", while "Mc" and D keep the
    // D.
    if (IsUpper(ch) && pos > 0 && !isJoint(previous) && !IsLower(previous)) return ToLower(ch);
    return IsUpper(ch) && IsUpper(current) ? 0 : ch;
  }
  if (ch == '\'') return current != ' ' && !Has(text, ch) ? ch : 0;
  if (ch == '-' && IsLetter(previous) && current != '-') return ch;
  // After "Anna" a space passes; after "Anna " the previous character is a space and a second one
  // is refused.
  const bool standsAlone = pos > 0 && !isJoint(previous) && !isJoint(current) && !isJoint(next);
  return isJoint(ch) && standsAlone ? ch : 0;
}

}  // namespace

char16_t XUIInputFieldBase::Validate(const std::u16string& text, int pos, char16_t ch) {
  if (!IsEnabled()) return ch;
  const auto passIf = [ch](bool passes) -> char16_t { return passes ? ch : 0; };
  switch (m_CharacterValidation) {
    case CharacterValidation::None: return ch;
    case CharacterValidation::Digit: return passIf(IsAsciiDigit(ch));
    case CharacterValidation::Integer: return passIf(FitsNumber(text, pos, ch, false));
    case CharacterValidation::Decimal: return passIf(FitsNumber(text, pos, ch, true));
    case CharacterValidation::Alphanumeric: return passIf(IsAlphanumeric(ch));
    case CharacterValidation::Name: return ValidateName(text, pos, ch);
    // The pattern sees one character at a time and cannot judge the text around it.
    case CharacterValidation::Regex: return passIf(Regex(m_RegexValue).IsMatch({&ch, 1}));
    case CharacterValidation::EmailAddress: return passIf(FitsEmailAddress(text, pos, ch));
    case CharacterValidation::CustomValidator: return RunValidator(text, pos, ch);
  }
  return 0;
}

char16_t XUIInputFieldBase::RunValidator(std::u16string text, int pos, char16_t ch) {
  // The copied pointer keeps the validator alive should its own code replace m_InputValidator.
  const std::shared_ptr<InputValidator> validator = m_InputValidator;
  if (!validator) return 0;
  const char16_t result = validator->Validate(text, pos, ch);
  // Text and position are stored even when the validator answers 0.
  StoreText(std::move(text));
  CollapseStringTo(pos);
  return result;
}

bool XUIInputFieldBase::ValidatorWrites() const {
  return !m_OnValidateInput && m_CharacterValidation == CharacterValidation::CustomValidator;
}

char16_t XUIInputFieldBase::Admit(const std::u16string& text, int pos, char16_t ch) {
  if (!m_OnValidateInput) return Validate(text, pos, ch);
  return static_cast<char16_t>(m_OnValidateInput(ToUtf8(text), pos, ch));
}

void XUIInputFieldBase::Append(std::u16string_view input) {
  for (const char16_t ch : input) {
    if (ch >= ' ' || Has(u"\t\r\n", ch)) Append(ch);
  }
}

void XUIInputFieldBase::Append(char16_t input) {
  if (m_ReadOnly || !InPlaceEditing()) return;
  const Range selected = SelectedRange();
  std::u16string rest = m_Text;
  rest.erase(selected.start, selected.length);
  const bool isWritten = ValidatorWrites();
  // Judged against a copy without the selection, since Insert deletes the selection first.
  const char16_t ch = Admit(rest, selected.start, input);
  if (ch == 0) return;
  if (!isWritten) return Insert(ch);
  UpdateKeyboardText();
  Raise(m_OnValueChanged);
  UpdateLabel();
}

void XUIInputFieldBase::Insert(char16_t c) {
  if (m_ReadOnly) return;
  Delete();
  // A pair goes in whole or not at all.
  if (m_CharacterLimit > 0 && TextLength() + (IsHighSurrogate(c) ? 2 : 1) > m_CharacterLimit) return;
  // With a limit of 5 and 4 units present the high half is refused above, and this line then
  // refuses its low half.
  if (IsLowSurrogate(c) && !IsHighSurrogate(UnitAt(m_StringPosition - 1))) return;
  StoreText(std::u16string(m_Text).insert(m_StringPosition, 1, c));
  CollapseStringTo(m_StringPosition + 1);
  UpdateKeyboardText();
  // The caret moves and the change is reported once the low half is in, so a pair counts as one
  // character.
  if (IsHighSurrogate(c)) return;
  m_CaretSelectPosition = ++m_CaretPosition;
  Raise(m_OnValueChanged);
}

// The keyboard holds the whole text, so all of it is judged anew.
XUIInputFieldBase::KeyboardText XUIInputFieldBase::AdmitKeyboardText(std::string_view typed) {
  const std::u16string before = m_Text;
  KeyboardText result;
  std::u16string& text = result.text;
  for (char16_t ch : ToUtf16(typed)) {
    if (ch == '\r' || ch == 3) ch = '\n';
    ch = Admit(text, static_cast<int>(text.size()), ch);
    result.submits = ch == '\n' && m_LineType == LineType::MultiLineSubmit;
    if (result.submits) break;
    // A text that the validator changed already holds its result, so ch is not added again.
    if (ValidatorWrites() && m_InputValidator && m_Text != text) {
      text = m_Text;
    } else if (ch != 0) {
      text += ch;
    }
  }
  // Undoes what a custom validator stored while the loop ran.
  StoreText(before);
  // With a limit of 5, a high half at index 4 is dropped too, leaving 4 units.
  if (m_CharacterLimit > 0 && std::ssize(text) > m_CharacterLimit)
    text.resize(m_CharacterLimit - IsHighSurrogate(text[m_CharacterLimit - 1]));
  return result;
}

}  // namespace XFrameWork
