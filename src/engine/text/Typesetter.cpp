/*
 * Sets a text in a box. Load turns the string into sorts, one for each displayed character, with
 * its glyph and width. BreakLines groups them into lines whose depths count downwards from the
 * text's top; Measure needs no more than that. Generate goes on to drop what overflows, places the
 * lines with y up, and fills the tables and meshes. Load must come first; Measure and Generate
 * each break the lines anew, so neither depends on what the other left behind.
 */
#include "engine/text/Typesetter.h"

#include "engine/base/Unicode.h"
#include "engine/text/LineBreaks.h"

namespace Engine {
namespace {

// So that a text fits the box that was sized for it, whatever was rounded on the way.
constexpr float kFitTolerance = 0.01f;
// In ems.
constexpr float kBoldSpacing = 0.04f;
constexpr int kSpacesToTab = 4;
constexpr char32_t kEllipsis = U'…';

// Tries the character, then a box, then a question mark. Null if the font finds none of them; the
// character then keeps its slot but has no width and no picture.
const Glyph* GlyphOrStandIn(FontAsset& font, char32_t code) {
  for (char32_t candidate : {code, U'□', U'?'}) {
    if (const Glyph* glyph = font.FindGlyph(candidate)) return glyph;
  }
  return nullptr;
}

// With y up, the bottom margin moves the origin, while the top one only takes from the height.
Rect Inside(const Rect& box, Vector4 margin) {
  return {box.x + margin.x, box.y + margin.w, box.width - margin.x - margin.z,
          box.height - margin.y - margin.w};
}

float ShareOf(HorizontalAlignment alignment) {
  return alignment == HorizontalAlignment::Center ? 0.5f : alignment == HorizontalAlignment::Right ? 1 : 0;
}

// A word is a run of letters and digits. An apostrophe or hyphen joins it only when a letter or
// digit follows at once: "don't" is one word, "a--b" is two, and the last mark of "dogs'" stays
// outside.
void FindWords(TextInfo& info) {
  const auto isWordy = [&](int slot) {
    return slot < info.CharacterCount() &&
           (IsLetter(info.characters[slot].code) || IsDigit(info.characters[slot].code));
  };
  const auto joins = [&](int slot) {
    return isWordy(slot + 1) &&
           std::u32string_view(U"'’-").find(info.characters[slot].code) != std::string::npos;
  };
  info.words.clear();
  for (int slot = 0; slot < info.CharacterCount(); ++slot) {
    if (!isWordy(slot)) continue;
    const int first = slot;
    while (isWordy(slot + 1) || joins(slot + 1)) ++slot;
    info.words.push_back({first, slot});
  }
}

// The links hold slots of the whole text, of which the end may have been dropped. With 5
// characters shown, a link over 3 to 8 becomes 3 to 4, and one over 6 to 8 goes. Without
// characters all go, those left from an earlier parse too.
void CopyShownLinks(const std::vector<LinkInfo>& links, TextInfo& info) {
  info.links = links;
  std::erase_if(info.links,
                [&](const LinkInfo& link) { return link.firstCharacter >= info.CharacterCount(); });
  for (LinkInfo& link : info.links)
    link.lastCharacter = std::min(link.lastCharacter, info.CharacterCount() - 1);
}

// Reaches to the last character's advance, so a blank that hangs at a wrapped line's end counts
// here, though not in Line::width.
Rect BoundsOfLines(const TextInfo& info) {
  if (info.lines.empty()) return {};
  float left = kInfinity, right = -kInfinity;
  for (const LineInfo& line : info.lines) {
    left = std::min(left, info.characters[line.firstCharacter].origin);
    right = std::max(right, info.characters[line.lastCharacter].advance);
  }
  return Rect::FromMinMax({left, info.lines.back().descender}, {right, info.lines.front().ascender});
}

}  // namespace

// Without a font there are no sorts, and the later steps then yield an empty text.
void Typesetter::Load(std::string_view text, const Handle<FontAsset>& font, float fontSize, bool readsTags) {
  mFont = font;
  mSorts.clear();
  if (!font) return;
  mMetrics = font->GetMetrics();
  mRichText.Parse(ToUtf16(text), fontSize, readsTags);
  for (const StyledCharacter& character : mRichText.characters) mSorts.push_back(MakeSort(character, *font));
}

// A tab is a space with four times the advance: at 0.25 em and size 24 it is 24 wide. Bold adds
// 0.04 em, which is 2 at size 50. A character without width gets no glyph, yet keeps its slot so
// that the slots match the parsed characters.
Typesetter::Sort Typesetter::MakeSort(const StyledCharacter& character, FontAsset& font) {
  const bool isTab = character.code == '\t';
  const Glyph* glyph =
      LineBreaks::HasNoWidth(character.code) ? nullptr : GlyphOrStandIn(font, isTab ? ' ' : character.code);
  if (!glyph) return {character};
  const float ems = glyph->advance * (isTab ? kSpacesToTab : 1) + (character.isBold ? kBoldSpacing : 0);
  return {character, *glyph, ems * character.size};
}

// The given width includes the margins, and so does the result. An empty text measures zero,
// without margins.
Vector2 Typesetter::Measure(const TextStyle& style, float width) {
  const Vector2 margins(style.margin.x + style.margin.z, style.margin.y + style.margin.w);
  BreakLines(style, width - margins.x);
  if (mLines.empty()) return {};
  return Vector2(std::ranges::max(mLines, {}, &Line::width).width, BottomOf(mLines.back())) + margins;
}

void Typesetter::Generate(const TextStyle& style, const Rect& box, const Ink& ink, TextInfo& info) {
  const Rect area = Inside(box, style.margin);
  BreakLines(style, area.width);
  if (style.overflow == TextOverflow::Ellipsis || style.overflow == TextOverflow::Truncate)
    DropOverflow(style, area.Size());
  // TopFor may use `info` for a trial placement, so it has to run before the final one, which
  // starts the tables afresh. The words, links and bounds below read the characters placed here.
  PlaceLines(style, area, TopFor(style, area, info), info);
  FindWords(info);
  CopyShownLinks(mRichText.links, info);
  info.bounds = BoundsOfLines(info);
  info.geometryBounds = GeometryBounds(info);
  // The cut is at the whole box, not the area inside the margins, so glyphs that reach into a
  // margin still show.
  const bool cuts = ink.cutsAtBox || style.overflow == TextOverflow::Masking;
  FillMeshes(ink, cuts ? std::optional(box) : std::nullopt, info);
}

void Typesetter::BreakLines(const TextStyle& style, float width) {
  mLines.clear();
  mEllipsisSlot = -1;
  for (int first = 0; first < std::ssize(mSorts); first = mLines.back().end) {
    Line line{first, FindLineEnd(first, style.wraps ? width : kInfinity)};
    const bool isWrapped = line.end < std::ssize(mSorts) && !LineBreaks::EndsLine(mSorts[line.end - 1].code);
    float pen = 0;
    for (const Sort& sort : std::span(mSorts).subspan(first, line.end - first)) {
      pen += sort.width;
      // Blanks at the end of a wrapped line move the pen but do not widen the line, which would
      // shift centred and right-aligned text. With widths 10, 10 and 5, "ab " is 20 wide when
      // wrapped, and 25 when it ends the text.
      if (!isWrapped || !LineBreaks::Hangs(sort.code)) line.width = pen;
      line.size = std::max(line.size, sort.size);
    }
    const float top =
        mLines.empty() ? 0 : BottomOf(mLines.back()) + mMetrics.lineGap * line.size + style.lineSpacing;
    // The distance from the text's top down to the baseline. The largest size in the line decides
    // it, so mixed sizes share one baseline.
    line.depth = top + mMetrics.ascender * line.size;
    mLines.push_back(line);
  }
}

// A word that is wider than the line is broken anywhere. A line takes at least one character.
int Typesetter::FindLineEnd(int first, float width) const {
  // While it equals `first`, no place to break has been found. Say each character is 10 wide and
  // the width is 35. "ab cd" passes it at the c, where a break is allowed, so the line is "ab ".
  // "abcd" passes it at the d without such a place and is broken right there, after "abc".
  int lastChance = first;
  float pen = 0;
  for (int slot = first; slot < std::ssize(mSorts); ++slot) {
    const Sort& sort = mSorts[slot];
    if (LineBreaks::EndsLine(sort.code)) return slot + 1;
    pen += sort.width;
    // The first character is taken even if too wide, or BreakLines would not advance. A hanging
    // blank does not end a line, though its width counts for what follows.
    if (slot == first || LineBreaks::Hangs(sort.code)) continue;
    if (LineBreaks::MayBreakBetween(mSorts[slot - 1].code, sort.code)) lastChance = slot;
    if (pen > width + kFitTolerance) return lastChance > first ? lastChance : slot;
  }
  return static_cast<int>(mSorts.size());
}

// The text ends in the first line that is too wide, or the last that is not too low. The first line stays,
// however low the box is.
void Typesetter::DropOverflow(const TextStyle& style, Vector2 room) {
  if (mLines.empty()) return;
  // Wrapped lines are already held to the width by FindLineEnd.
  const auto isTooWide = [&](const Line& line) {
    return !style.wraps && line.width > room.x + kFitTolerance;
  };
  size_t last = 0;
  while (last + 1 < mLines.size() && !isTooWide(mLines[last]) &&
         BottomOf(mLines[last + 1]) <= room.y + kFitTolerance)
    ++last;
  if (last + 1 == mLines.size() && !isTooWide(mLines[last])) return;

  mLines.resize(last + 1);
  Line& line = mLines.back();
  if (style.overflow == TextOverflow::Truncate) {
    Shorten(line, room.x);
    // PlaceLines stores end - 1 as the last slot, so a line must not be left empty.
    if (line.end == line.first) mLines.pop_back();
    return;
  }
  // The ellipsis takes the style of the line's last character before shortening. It stands for no
  // part of the string, hence the length of zero.
  StyledCharacter dots = mSorts[line.end - 1];
  dots.code = kEllipsis;
  dots.length = 0;
  mEllipsis = MakeSort(dots, *mFont);
  Shorten(line, room.x - mEllipsis.width);
  // It takes the slot after the last one kept, and the index of the character that was there.
  // "Hello world" cut after "Hello" has it in slot 5 with index 5. If no character fits beside it,
  // it stands alone.
  mEllipsisSlot = line.end++;
  mEllipsis.index = mEllipsisSlot < std::ssize(mSorts) ? mSorts[mEllipsisSlot].index : dots.index;
  line.width += mEllipsis.width;
}

// Keeps what fits from the line's start, without blanks at the end. With 10 for each character and
// a width of 30, "ab cd" becomes "ab" with a width of 20: the blank fits, but nothing after it
// does.
void Typesetter::Shorten(Line& line, float width) const {
  const int end = std::exchange(line.end, line.first);
  float pen = line.width = 0;
  for (int slot = line.first; slot < end && (pen += mSorts[slot].width) <= width + kFitTolerance; ++slot) {
    if (LineBreaks::Hangs(mSorts[slot].code)) continue;
    line.end = slot + 1;
    line.width = pen;
  }
}

// Returns the y from which PlaceLines subtracts each line's depth. For Middle, a text 40 high
// around y = 100 gets 120 and ends at 80. For Capline, a cap height of 0.7 at size 20 puts the
// first baseline 7 below the middle.
float Typesetter::TopFor(const TextStyle& style, const Rect& area, TextInfo& info) const {
  if (mLines.empty()) return area.YMax();
  const Line& first = mLines.front();
  const float middle = area.Center().y;
  switch (style.verticalAlignment) {
    case VerticalAlignment::Middle: return middle + BottomOf(mLines.back()) / 2;
    case VerticalAlignment::Bottom: return area.y + BottomOf(mLines.back());
    case VerticalAlignment::Baseline: return middle + first.depth;
    case VerticalAlignment::Capline: return middle + first.depth - mMetrics.capHeight * first.size / 2;
    case VerticalAlignment::Geometry:
      // The shapes' bounds are known only after placing, so it places once with the top at 0 and
      // returns the shift that centres them.
      PlaceLines(style, area, 0, info);
      return middle - GeometryBounds(info).Center().y;
    default: return area.YMax();
  }
}

void Typesetter::PlaceLines(const TextStyle& style, const Rect& area, float top, TextInfo& info) const {
  info.characters.clear();
  info.lines.clear();
  for (const Line& line : mLines) {
    const float baseline = top - line.depth;
    // A line of 60 in an area of 100 starts 20 in when centred. One that is wider than the area
    // gives a negative rest and sticks out on both sides.
    float pen = area.x + (area.width - line.width) * ShareOf(style.horizontalAlignment);
    for (int slot = line.first; slot < line.end; ++slot) {
      const Sort& sort = SortAt(slot);
      // The lines follow each other from slot 0 without gaps, so each character lands at the index
      // of its slot, on which ShapeOf relies. LineCount is the index of the present line, which is
      // added only after its characters.
      info.characters.push_back({sort.code, sort.index, sort.length, info.LineCount(), pen, pen + sort.width,
                                 baseline + mMetrics.ascender * sort.size,
                                 baseline + mMetrics.descender * sort.size,
                                 static_cast<bool>(sort.glyph.atlas)});
      pen += sort.width;
    }
    info.lines.push_back({line.first, line.end - 1, baseline + mMetrics.ascender * line.size, baseline,
                          baseline + mMetrics.descender * line.size});
  }
}

Rect Typesetter::ShapeOf(int slot, const TextInfo& info) const {
  const Sort& sort = SortAt(slot);
  const CharacterInfo& character = info.characters[slot];
  const Vector2 pen(character.origin, info.lines[character.line].baseline);
  return Rect::FromMinMax(pen + sort.glyph.box.Min() * sort.size, pen + sort.glyph.box.Max() * sort.size);
}

// A text without shapes has those of its lines.
Rect Typesetter::GeometryBounds(const TextInfo& info) const {
  // Starts inside out, so that without a visible glyph min stays above max and the lines' bounds
  // are taken.
  Vector2 min(kInfinity), max(-kInfinity);
  for (int slot = 0; slot < info.CharacterCount(); ++slot) {
    if (!info.characters[slot].isVisible) continue;
    const Rect shape = ShapeOf(slot, info);
    min = glm::min(min, shape.Min());
    max = glm::max(max, shape.Max());
  }
  return min.x <= max.x ? Rect::FromMinMax(min, max) : BoundsOfLines(info);
}

}  // namespace Engine
