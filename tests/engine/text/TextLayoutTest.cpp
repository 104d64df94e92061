/*
 * Checks how a string becomes placed characters, lines, links and meshes, mostly without drawing.
 * Set assigns the string and regenerates at once, so a test can read the result without running a
 * frame, and Shown turns that result into a string with its line breaks visible. The tests share
 * one text whose size makes six characters fill a line and five lines fill its height, and the
 * expected numbers build on that.
 */
#include "engine/base/Unicode.h"
#include "engine/text/PlainText.h"
#include "engine/text/TextSettings.h"
#include "engine/text/UIText.h"
#include "engine/ui/ContentSizeFitter.h"
#include "support/FixedFont.h"
#include "support/UITest.h"

namespace Engine {
namespace {

using namespace Testing;

// Characters are 10 wide and lines 20 high. Local space is the screen's.
class TextLayoutTest : public UITest {
 public:
  TextLayoutTest() {
    text->GetRectTransform().SetPivot({});
    text->GetRectTransform().SetOffsets({}, {60, 100});
    text->SetFontSize(20);
  }

  // SetText alone leaves the old info in place until the next regeneration, hence the explicit
  // call. The result is a reference to the text's own info, not a snapshot.
  const TextInfo& Set(std::string value) {
    text->SetText(std::move(value));
    text->Regenerate();
    return text->Info();
  }

  // The displayed characters, with "|" between lines.
  std::string Shown(std::string value) {
    std::u16string shown;
    int line = 0;
    for (const CharacterInfo& character : Set(std::move(value)).characters) {
      // The exchange stores the new line and yields the old one, so a bar appears just where the
      // number changes and none comes before the first line.
      if (std::exchange(line, character.line) != character.line) shown += u'|';
      // One UTF-16 unit per character: a code above 0xFFFF would be cut, so such strings are
      // compared by their slots instead.
      shown += static_cast<char16_t>(character.code);
    }
    return ToUtf8(shown);
  }

  // Declared before the text, so that the font is in place when the text is created.
  Handle<FontAsset> font = UseFixedFont();
  Handle<UIText> text = Add<UIText>(AddRect(*canvas, {}));
};

TEST_F(TextLayoutTest, SlotsKeepTheirPlacesInTheString) {
  // Places count UTF-16 units and include the tags: the emoji starts at 4, after "a" and "<u>",
  // and takes two units, so the line feed stands at 10.
  const TextInfo& info = Set("a<u>😀</u>\n\u200B");
  const auto slot = [&](int i) {
    const CharacterInfo& c = info.characters.at(i);
    // The advance is the x at which the character ends, not its width: the emoji runs from 10 to
    // 20.
    return std::tuple(static_cast<int>(c.code), c.index, c.length, c.line, c.origin, c.advance, c.isVisible);
  };
  ASSERT_EQ(info.CharacterCount(), 4);
  EXPECT_EQ(slot(1), std::tuple(0x1F600, 4, 2, 0, 10.f, 20.f, true));
  EXPECT_EQ(slot(2), std::tuple(10, 10, 1, 0, 20.f, 20.f, false));
  EXPECT_EQ(slot(3), std::tuple(0x200B, 11, 1, 1, 0.f, 0.f, false));
  const LineInfo& second = info.lines.at(1);
  EXPECT_EQ(std::tuple(second.ascender, second.baseline, second.descender), std::tuple(80.f, 65.f, 60.f));
}

TEST_F(TextLayoutTest, BreaksLines) {
  // Six characters fit on a line. Blanks at a break stay on the upper line even beyond its width,
  // and a zero-width character never needs a new one. A full stop may not begin a line, so it
  // takes the character before it down, and an opening bracket may not end one.
  for (const auto& [value, expected] :
       std::initializer_list<std::pair<const char*, const char*>>{{"one two", "one |two"},
                                                                  {"sixsix   x", "sixsix   |x"},
                                                                  {"abcdefghijklm", "abcdef|ghijkl|m"},
                                                                  {"well-known", "well-|known"},
                                                                  {"a\vb\n\nc", "a\v|b\n|\n|c"},
                                                                  {"abcdef\u200B", "abcdef\u200B"},
                                                                  {"一二三四五六七", "一二三四五六|七"},
                                                                  {"一二三四五六。七", "一二三四五|六。七"},
                                                                  {"一二三四五（六）", "一二三四五|（六）"},
                                                                  {"一二三word", "一二三|word"}}) {
    EXPECT_EQ(Shown(value), expected);
  }
}

TEST_F(TextLayoutTest, ShowsUnsoundTagsAsText) {
  // Without wrapping, the longer literals stay on one line and compare equal to themselves.
  text->SetWraps(false);
  for (const char* literal :
       {"<i>a</i>", "a<b", "<b>a", "a</b>", "<color=red>a</color>", "<color=#12345g>a</color>",
        "<size=-3>a</size>", "<size=nan>a</size>", "<b=1>a</b>", "1 < 2 > 0", "<>"}) {
    EXPECT_EQ(Shown(literal), literal);
  }
  // The first "<" opens no tag and stays as text. Pairs may also cross: the bold ends inside the
  // underline, and both still count as tags.
  EXPECT_EQ(Shown("<<b>a<u>b</b>c</u>"), "<abc");
  text->SetRichText(false);
  EXPECT_EQ(Shown("<b>a</b>"), "<b>a</b>");
}

TEST_F(TextLayoutTest, TagsNestAndTakeTheTextsAlpha) {
  text->SetColor({0, 0, 1, 0.5f});
  const TextInfo& info = Set("<color=#ff0000>a<color=#00ff0080>b</color>c</color><size=40>d</size>");
  // Each glyph has four vertices, so every fourth one starts the next character. A tag's colour
  // replaces the text's, but the alphas multiply: 0x80 is 128, and half of it is 64.
  const std::vector<Vertex>& vertices = info.meshes.at(0).vertices;
  EXPECT_EQ(vertices.at(0).color, Color32(255, 0, 0, 128));
  EXPECT_EQ(vertices.at(4).color, Color32(0, 255, 0, 64));
  EXPECT_EQ(vertices.at(8).color, Color32(255, 0, 0, 128));
  EXPECT_EQ(vertices.at(12).color, Color32(0, 0, 255, 128));
  // Three characters of 10 and one of 20 make 50. The large one raises the whole line to 40, down
  // from the top at 100.
  EXPECT_THAT(info.bounds, IsArea({0, 60, 50, 40}));
}

TEST_F(TextLayoutTest, AlignsInsideTheMargins) {
  using enum VerticalAlignment;
  text->SetMargin({4, 10, 6, 30});
  // The margins leave x from 4 to 54 and y from 30 to 90, with the centre at 60. The text breaks
  // into two lines, 40 high in all, with each baseline 15 below its line's top. Geometry centres
  // the glyphs themselves, which reach from 15 above the first baseline to 20 below it: 60 + 2.5
  // is 62.5.
  for (const auto& [alignment, baseline] : std::initializer_list<std::pair<VerticalAlignment, float>>{
           {Top, 75}, {Middle, 65}, {Bottom, 55}, {Baseline, 60}, {Capline, 52.5f}, {Geometry, 62.5f}}) {
    text->SetVerticalAlignment(alignment);
    EXPECT_FLOAT_EQ(Set("ab cdef").lines.at(0).baseline, baseline) << ToText(alignment);
  }
  text->SetHorizontalAlignment(HorizontalAlignment::Right);
  // The blank at the break does not count for alignment, so "b" ends at the right margin.
  EXPECT_FLOAT_EQ(Set("ab cdef").characters.at(1).advance, 54);
  text->SetHorizontalAlignment(HorizontalAlignment::Center);
  EXPECT_FLOAT_EQ(Set("ab").characters.at(0).origin, 19);
}

TEST_F(TextLayoutTest, DropsWhatOverflows) {
  // A height of 45 holds two lines of 20 but not a third.
  text->GetRectTransform().SetSizeDelta({60, 45});
  text->SetOverflow(TextOverflow::Ellipsis);
  EXPECT_EQ(Shown("abcdefghijkl"), "abcdef|ghijkl");
  EXPECT_EQ(Shown("abcdefghijklm"), "abcdef|ghijk…");
  // The second link loses its one character to the cut, and so is not listed.
  EXPECT_EQ(Shown("<link=\"x\">a\nb\nc</link><link=\"y\">d</link>"), "a\n|b…");
  EXPECT_EQ(text->Info().links.size(), 1u);
  text->SetWraps(false);
  // The blank before the ellipsis goes too, although six characters would fit.
  EXPECT_EQ(Shown("abcd efgh"), "abcd…");
  text->SetOverflow(TextOverflow::Truncate);
  EXPECT_EQ(Shown("abcdefgh"), "abcdef");
  text->GetRectTransform().SetSizeDelta({-5, 0});
  EXPECT_EQ(Shown("abc"), "");
  text->SetOverflow(TextOverflow::Ellipsis);
  // The ellipsis is shown even where nothing fits, unlike a truncated text, which becomes empty.
  EXPECT_EQ(Shown("abc"), "…");
}

TEST_F(TextLayoutTest, MeasuresOnDemandAndFitsTheSizeItAskedFor) {
  EXPECT_EQ(text->PreferredHeight(), 0);
  text->SetMargin({1, 2, 3, 4});
  text->SetText("one two three");
  // Thirteen characters make 130, and the side margins add 4. The height is that of the present
  // width: 56 inside the margins breaks the text into three lines, 60 plus 6.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 134);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 66);
  // Measuring must not generate the text.
  EXPECT_EQ(text->Info().CharacterCount(), 0);

  Expose("fitter", Add<ContentSizeFitter>(text));
  Eval("fitter.horizontalFit = 2; fitter.verticalFit = 2");
  text->SetFontSize(13.7f);
  RunFrames();
  // Thirteen characters at 13.7 need exactly 89.05. Rounding must not break the line in a
  // rectangle of just that width.
  EXPECT_EQ(text->Info().LineCount(), 1);
  EXPECT_THAT(AreaOf(*text), IsArea({0, 0, 93.05f, 19.7f}));
}

TEST_F(TextLayoutTest, TellsWhatLiesUnderAPoint) {
  using enum CharacterHit::Side;
  const auto nearest = [&](float x, float y) {
    const CharacterHit hit = text->NearestCharacter({x, y}, nullptr).value();
    return std::pair(hit.character, hit.side);
  };
  EXPECT_FALSE(text->NearestCharacter({}, nullptr));
  Set("it's <link=\"城 1\">my own</link>\nx");
  // Points beyond the text go to the nearest line. Past a line's end the answer is the left side
  // of its closing blank or line feed, which keeps a caret on that line. After the last character
  // it is the right side.
  EXPECT_EQ(nearest(14, 90), std::pair(1, Left));
  EXPECT_EQ(nearest(16, 500), std::pair(1, Right));
  EXPECT_EQ(nearest(500, 90), std::pair(4, Left));
  EXPECT_EQ(nearest(500, 70), std::pair(11, Left));
  EXPECT_EQ(nearest(500, -500), std::pair(12, Right));
  // The apostrophe belongs to the word, so "it's" is one word, while the blank after it is in
  // none.
  EXPECT_EQ(text->WordAt({35, 90}, nullptr), 0);
  EXPECT_EQ(text->WordAt({45, 90}, nullptr), std::nullopt);
  EXPECT_EQ(text->LinkIdAt({25, 70}, nullptr), "城 1");
  EXPECT_EQ(text->LinkIdAt({25, 90}, nullptr), std::nullopt);
}

TEST_F(TextLayoutTest, RegeneratesOnceForAChangeAndNeverWhenIdle) {
  // Settles the work left from setting up, so that it is not counted.
  RunFrames();
  int count = 0;
  UIText::RegeneratedEvent().Add([&](Handle<UIText> which) { count += which == text; });
  text->SetText("a");
  text->SetFontSize(30);
  RunFrames(3);
  Set("b");
  text->SetText("b");
  RunFrames(3);
  // Two changes before a frame cost one regeneration and the direct one in Set is the second.
  // Assigning the same string again costs nothing.
  EXPECT_EQ(count, 2);
}

TEST_F(TextLayoutTest, FallbacksMayFormACircleAndAFullAtlasGetsAnotherPage) {
  const auto digits = FixedFont('0', '9'), marks = FixedFont('?', '?');
  TextSettings::Active()->defaultFont = digits;
  digits->fallbacks = {marks};
  marks->fallbacks = {digits};
  // Neither font has an "x", so the search must end despite the circle, and the "?" stands in from
  // the second font's atlas.
  EXPECT_EQ(Set("1x").meshes.at(1).atlas, marks->FindGlyph('?')->atlas);

  // The loop asks for one new character after another until one lands in another atlas. Until then
  // each glyph must end below the top of the page, or the assertion stops the loop.
  char32_t code = 0x4E00;
  const Handle<Texture> first = font->FindGlyph(code)->atlas;
  while (font->FindGlyph(++code)->atlas == first) ASSERT_LT(font->FindGlyph(code)->uv.YMax(), 1);
  EXPECT_GT(code - 0x4E00, 2000u);
}

TEST_F(TextLayoutTest, APlainTextReadsNoTagsAndNeedsNoFont) {
  const auto plain = Add<PlainText>(AddRect(*canvas, {0, 0, 500, 50}));
  plain->SetText("<b>a</b>");
  RunFrames();
  EXPECT_EQ(plain->Info().CharacterCount(), 8);
  // With its font gone, the text must end up with an empty mesh and not fail.
  DestroyNow(font);
  plain->SetText("b");
  RunFrames();
  EXPECT_TRUE(plain->GetRenderer().GetMesh().IsEmpty());
}

}  // namespace
}  // namespace Engine
