#pragma once

#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Engine {

// Sets a text from left to right, without shaping. Lines have the height of the main font, whatever fallbacks
// supply their glyphs.
class Typesetter {
 public:
  // How glyphs become vertices.
  struct Ink {
    Color color = kWhite;
    // Around each shape, in atlas pixels.
    float glyphMargin = 0;
    bool cutsAtBox = false;
  };

  // Finds the glyphs. Without a font there are no characters.
  void Load(std::string_view text, const Handle<FontAsset>& font, float fontSize, bool readsTags);
  const Handle<FontAsset>& Font() const { return mFont; }
  // With the margins, in a box of that width. Zero for an empty text.
  Vector2 Measure(const TextStyle& style, float width);
  void Generate(const TextStyle& style, const Rect& box, const Ink& ink, TextInfo& info);

 private:
  struct Sort : StyledCharacter {
    Glyph glyph;
    float width = 0;
  };

  // Of mSorts.
  struct Line {
    int first = 0;
    int end = 0;
    // Without the blanks at which it was wrapped.
    float width = 0;
    float size = 0;
    // Of its baseline, below the top of the text.
    float depth = 0;
  };

  static Sort MakeSort(const StyledCharacter& character, FontAsset& font);
  void BreakLines(const TextStyle& style, float width);
  int FindLineEnd(int first, float width) const;
  float BottomOf(const Line& line) const { return line.depth - mMetrics.descender * line.size; }
  void DropOverflow(const TextStyle& style, Vector2 room);
  void Shorten(Line& line, float width) const;
  const Sort& SortAt(int slot) const { return slot == mEllipsisSlot ? mEllipsis : mSorts[slot]; }
  void PlaceLines(const TextStyle& style, const Rect& area, float top, TextInfo& info) const;
  Rect ShapeOf(int slot, const TextInfo& info) const;
  Rect GeometryBounds(const TextInfo& info) const;
  float TopFor(const TextStyle& style, const Rect& area, TextInfo& info) const;
  void FillMeshes(const Ink& ink, const std::optional<Rect>& clip, TextInfo& info) const;

  Handle<FontAsset> mFont;
  FontFace::Metrics mMetrics;
  RichText mRichText;
  std::vector<Sort> mSorts;
  std::vector<Line> mLines;
  // Stands in for the sort of one slot while a text is cut short.
  Sort mEllipsis;
  int mEllipsisSlot = -1;
};

}  // namespace Engine
