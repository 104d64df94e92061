/*
 * Moves the caret and the selection of an input field by character, word, line, page or whole
 * text. Two pairs of positions are kept in step: caret positions count laid-out characters, string
 * positions index m_Text, and in each pair the select member is the moving end. Horizontal moves
 * work out a string index for MoveInString, vertical and edge moves work out a caret position, and
 * both finish in MoveTo, where the other end follows unless shift is held.
 */
#include "engine/base/Unicode.h"
#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr std::u16string_view kSeparators = u" .,\t\r\n";

}  // namespace

int XUIInputFieldBase::FindNextWordBegin() const {
  // The search starts one past the caret, so that repeated calls move on: in "ab cd" position 0
  // finds the space at 2 and gives 3.
  const size_t separator = m_Text.find_first_of(kSeparators, m_StringSelectPosition + 1);
  return separator == m_Text.npos ? TextLength() : static_cast<int>(separator) + 1;
}

int XUIInputFieldBase::FindPrevWordBegin() const {
  // Below 2 the subtraction in the search would go negative and wrap to a huge size_t.
  if (m_StringSelectPosition < 2) return 0;
  // Skips the separator right before the caret, so from 3 in "ab cd" the result is 0 and not 3
  // again.
  const size_t separator = m_Text.find_last_of(kSeparators, m_StringSelectPosition - 2);
  return separator == m_Text.npos ? 0 : static_cast<int>(separator) + 1;
}

int XUIInputFieldBase::UnitsBefore(int position) const {
  return IsLowSurrogate(UnitAt(position - 1)) ? 2 : 1;
}
int XUIInputFieldBase::UnitsAfter(int position) const { return IsHighSurrogate(UnitAt(position)) ? 2 : 1; }

void XUIInputFieldBase::MoveLeft(bool shift, bool ctrl) {
  const int focus = m_StringSelectPosition;
  // Without shift a selection collapses to its lower end and the caret goes no further.
  if (HasSelection() && !shift) return MoveInString(std::min(m_StringPosition, focus), false);
  if (ctrl) return MoveInString(FindPrevWordBegin(), shift);
  // Editing raw tags steps through the string itself, two units for a surrogate pair; otherwise
  // one laid-out character is stepped over.
  if (m_isRichTextEditingAllowed) return MoveInString(focus - UnitsBefore(focus), shift);
  MoveInString(GetStringIndexFromCaretPosition(m_CaretSelectPosition - 1), shift);
}

void XUIInputFieldBase::MoveRight(bool shift, bool ctrl) {
  const int focus = m_StringSelectPosition;
  if (HasSelection() && !shift) return MoveInString(std::max(m_StringPosition, focus), false);
  if (ctrl) return MoveInString(FindNextWordBegin(), shift);
  if (m_isRichTextEditingAllowed) return MoveInString(focus + UnitsAfter(focus), shift);
  MoveInString(EndOfCharacter(m_CaretSelectPosition), shift);
}

// Inside a run of tags every position has the same caret.
void XUIInputFieldBase::MoveInString(int target, bool shift) {
  MoveTo(GetCaretPositionFromStringIndex(ClampString(target)), target, shift);
}

void XUIInputFieldBase::MoveTo(int caretPosition, int stringPosition, bool shift) {
  m_CaretSelectPosition = ClampCaret(caretPosition);
  m_StringSelectPosition = ClampString(stringPosition);
  if (shift) return;
  m_CaretPosition = m_CaretSelectPosition;
  m_StringPosition = m_StringSelectPosition;
}

void XUIInputFieldBase::MoveVertically(int direction, bool shift, bool byPage) {
  if (HasSelection() && !shift) {
    // Only the caret pair is collapsed here, since VerticalTarget starts from it and MoveTo
    // rewrites the string pair.
    const auto [low, high] = std::minmax({m_CaretPosition, m_CaretSelectPosition});
    m_CaretPosition = m_CaretSelectPosition = direction < 0 ? low : high;
  }
  const int target = VerticalTarget(direction, byPage);
  MoveTo(target, GetStringIndexFromCaretPosition(target), shift);
  if (byPage && IsMultiLine()) ShiftByPage(direction);
}

int XUIInputFieldBase::VerticalTarget(int direction, bool byPage) const {
  const std::vector<LineInfo>& lines = Info().lines;
  const auto exists = [&](int line) { return line >= 0 && line < std::ssize(lines); };
  const CharacterInfo from = CharacterAt(m_CaretSelectPosition);
  int line = from.line + direction;
  if (!IsMultiLine() || !exists(line)) return direction < 0 ? 0 : LastCaret();
  const float baseline = LineAt(m_CaretSelectPosition).baseline;
  const float page = ViewportRect().height;
  while (byPage && exists(line + direction) && std::abs(lines[line].baseline - baseline) <= page)
    line += direction;
  return NearestInLine(lines[line], from.origin);
}

int XUIInputFieldBase::NearestInLine(const LineInfo& line, float x) const {
  int nearest = line.lastCharacter;
  float least = 32767;
  for (int i = line.firstCharacter; i < line.lastCharacter; ++i) {
    const CharacterInfo character = CharacterAt(i);
    const float distance = x - character.origin;
    const float width = character.advance - character.origin;
    // For an origin of 10 and an advance of 20, x = 14 gives i and x = 16 gives i + 1.
    const int side = distance < width / 2 ? i : i + 1;
    if (distance >= 0 && distance <= width) return side;
    if (std::abs(distance) < least) std::tie(least, nearest) = std::pair(std::abs(distance), side);
  }
  return nearest;
}

void XUIInputFieldBase::ShiftByPage(int direction) {
  if (!m_TextViewport || !m_TextComponent) return;
  const auto edge = [direction](const Transform& owner, const Rect& rect) {
    return owner.Position().y + (direction < 0 ? rect.YMax() : rect.y);
  };
  const float gap =
      edge(*m_TextViewport, ViewportRect()) - edge(m_TextComponent->GetRectTransform(), Info().bounds);
  ShiftText({0, std::min(gap, ViewportRect().height)});
}

void XUIInputFieldBase::MoveToStartOfLine(bool shift, bool ctrl) {
  ResolveDirtyPositions();
  const int target = ctrl ? 0 : LineAt(m_CaretPosition).firstCharacter;
  // The index right behind the previous character keeps tags that open the line to the right of
  // the caret.
  MoveTo(target, target == 0 ? 0 : EndOfCharacter(target - 1), shift);
  UpdateLabel();
}

void XUIInputFieldBase::MoveToEndOfLine(bool shift, bool ctrl) {
  ResolveDirtyPositions();
  const int target = ctrl ? LastCaret() : LineAt(m_CaretPosition).lastCharacter;
  MoveTo(target, GetStringIndexFromCaretPosition(target), shift);
  UpdateLabel();
}

void XUIInputFieldBase::MoveToTextEdge(bool shift, bool toEnd) {
  ResolveDirtyPositions();
  const int target = toEnd ? LastCaret() : 0;
  const int edge = toEnd ? TextLength() : 0;
  // Tags behind the last character are passed for certain only when raw tags can be edited.
  MoveTo(target, m_isRichTextEditingAllowed ? edge : GetStringIndexFromCaretPosition(target), shift);
  UpdateLabel();
}

}  // namespace XFrameWork
