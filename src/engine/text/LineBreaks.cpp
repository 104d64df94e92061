/*
 * Judges from two neighbouring characters whether a line may wrap between them. The rules are
 * tried in order: spaces and hyphens decide first, and the tables of signs matter only next to an
 * ideograph.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace Engine::LineBreaks {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kNeverStartLine = U"!%),.:;?]}’”…、。々〉》」』】〕ー！％），．：；？］｝～";
constexpr std::u32string_view kNeverEndLine = U"([{‘“〈《「『【〔（［｛￥";

constexpr bool IsWithin(char32_t code, char32_t first, char32_t last) {
  return code >= first && code <= last;
}

// The no-break space 0xA0 is not among them, so it keeps Latin words together.
bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }

// Ideographs, kana and their full-width signs, which are written without spaces.
bool IsIdeographic(char32_t code) {
  return IsWithin(code, 0x2E80, 0x9FFF) || IsWithin(code, 0xF900, 0xFAFF) || IsWithin(code, 0xFF00, 0xFFEF) ||
         IsWithin(code, 0x20000, 0x3FFFF);
}

}  // namespace

bool HasNoWidth(char32_t code) {
  return (code < ' ' && code != '\t') || IsWithin(code, 0x7F, 0x9F) ||
         IsWithin(code, kZeroWidthSpace, 0x200F) || IsWithin(code, 0x2028, 0x202E) || code == 0x2060 ||
         IsWithin(code, 0xFE00, 0xFE0F) || code == 0xFEFF;
}

bool Hangs(char32_t code) { return IsSpace(code) || HasNoWidth(code); }

bool MayBreakBetween(char32_t before, char32_t after) {
  // A run of spaces stays on the line before, so "a  b" can break only in front of the b.
  if (Hangs(after)) return false;
  if (IsSpace(before) || before == kZeroWidthSpace) return true;
  // Keeps "-5" and "10-20" whole, while "well-known" may break after the hyphen.
  if (before == '-') return !IsWithin(after, '0', '9');
  return (IsIdeographic(before) || IsIdeographic(after)) &&
         kNeverEndLine.find(before) == kNeverEndLine.npos &&
         kNeverStartLine.find(after) == kNeverStartLine.npos;
}

}  // namespace Engine::LineBreaks
