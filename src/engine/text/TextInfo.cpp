/*
 * Finds the character, word or link at a point by scanning the tables of a laid-out text, and
 * describes those tables to scripts. NearestCharacter finds something wherever the point is, as
 * long as there is a line, whereas WordAt and LinkAt need the point inside a character's cell. The
 * searches rely on the slots in lines, words and links being valid indexes of `characters`.
 */
#include "engine/text/TextInfo.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

// Zero between the two, else the distance to the nearer one: for 0 to 10, a value of 13 gives 3
// and -2 gives 2.
float DistanceOutside(float value, float min, float max) { return std::max({min - value, value - max, 0.f}); }

// The first of the spans, words or links, with a character whose cell holds the point.
template <class Span>
std::optional<int> SpanAt(const TextInfo& info, const std::vector<Span>& spans, Vector2 point) {
  for (int index = 0; index < std::ssize(spans); ++index) {
    for (int slot = spans[index].firstCharacter; slot <= spans[index].lastCharacter; ++slot) {
      const CharacterInfo& character = info.characters[slot];
      // Looked up for each character, since a link can run over several lines. The cell has the
      // line's full height, not the glyph's.
      const LineInfo& line = info.lines[character.line];
      if (Rect::FromMinMax({character.origin, line.descender}, {character.advance, line.ascender})
              .Contains(point))
        return index;
    }
  }
  return std::nullopt;
}

void DescribeCharacter(Class<CharacterInfo>& c) {
  c.Property<[](const CharacterInfo& self) { return static_cast<int>(self.code); }>("code");
  c.Field<&CharacterInfo::index>("index", ReadOnly);
  c.Field<&CharacterInfo::length>("length", ReadOnly);
  c.Field<&CharacterInfo::line>("line", ReadOnly);
  c.Field<&CharacterInfo::origin>("origin", ReadOnly);
  c.Field<&CharacterInfo::advance>("advance", ReadOnly);
  c.Field<&CharacterInfo::ascender>("ascender", ReadOnly);
  c.Field<&CharacterInfo::descender>("descender", ReadOnly);
  c.Field<&CharacterInfo::isVisible>("isVisible", ReadOnly);
}

}  // namespace

std::optional<CharacterHit> TextInfo::NearestCharacter(Vector2 point) const {
  if (lines.empty()) return std::nullopt;
  // Of two lines equally near, the earlier one wins, as min_element returns the first.
  const LineInfo& line = *std::ranges::min_element(lines, {}, [&](const LineInfo& each) {
    return DistanceOutside(point.y, each.descender, each.ascender);
  });
  // Stops at the line's last slot, so a point beyond the right end gets the last character, and
  // one left of the line the first.
  int slot = line.firstCharacter;
  while (slot < line.lastCharacter && point.x >= characters[slot].advance) ++slot;

  const CharacterInfo& character = characters[slot];
  // The right side of such a blank is the same place in the text as the start of the next line.
  // Staying on its left keeps the hit on the line that was pointed at. The last line has no next
  // one, so its blank has both sides.
  const bool isWrappedAtBlank = slot == line.lastCharacter && &line != &lines.back() && !character.isVisible;
  // With the pen going from 10 to 20, x = 16 is right, while 14 and the exact middle, 15, are
  // left.
  const bool isRight = character.advance > character.origin && !isWrappedAtBlank &&
                       point.x > (character.origin + character.advance) / 2;
  return CharacterHit{slot, isRight ? CharacterHit::Side::Right : CharacterHit::Side::Left};
}

std::optional<int> TextInfo::WordAt(Vector2 point) const { return SpanAt(*this, words, point); }

std::optional<int> TextInfo::LinkAt(Vector2 point) const { return SpanAt(*this, links, point); }

void TextInfo::Describe(Class<TextInfo>& c) {
  c.Publish("Engine.TextInfo");
  c.Property<&TextInfo::CharacterCount>("characterCount");
  c.Property<&TextInfo::LineCount>("lineCount");
  c.Property<&TextInfo::WordCount>("wordCount");
  c.Field<&TextInfo::bounds>("bounds", ReadOnly);
  // The script gets a copy, which later regenerations do not change.
  c.Method<[](const TextInfo& self, int slot) {
    return std::make_shared<CharacterInfo>(At(self.characters, slot));
  }>("GetCharacter");
}
ENGINE_CLASS(TextInfo);
ENGINE_CLASS_WITH(CharacterInfo, DescribeCharacter);

}  // namespace Engine
