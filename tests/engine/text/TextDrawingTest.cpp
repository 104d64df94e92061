/*
 * Renders text and judges it by the pixels it leaves. The fixed font draws solid boxes, half as
 * wide and three quarters as high as the font size, so expected ink follows from simple areas. Ink
 * draws a frame before it sums, so changes to a text need no update of their own before a
 * measurement.
 */
#include "engine/scene/Template.h"
#include "engine/text/TextSettings.h"
#include "engine/text/UIText.h"
#include "engine/text/WorldText.h"
#include "engine/ui/RectMask.h"
#include "support/FixedFont.h"
#include "support/PixelTest.h"
#include "support/UITest.h"

namespace Engine {
namespace {

using namespace Testing;

class TextDrawingTest : public PixelTest {
 public:
  Handle<UIText> AddText(const Component& parent, std::string value, float size,
                         Rect area = {0, 0, kSide, kSide}) {
    const auto text = Add<UIText>(AddRect(parent, area));
    text->SetText(std::move(value));
    text->SetFontSize(size);
    text->SetWraps(false);
    return text;
  }

  // The sum of the screen's red, in pixels.
  float Ink() {
    DrawFrame();
    float ink = 0;
    for (int i = 0; i < kSide * kSide; ++i) ink += Pixel(i % kSide, i / kSide).r;
    return ink;
  }

  Handle<Canvas> canvas = AddCanvas();
};

TEST_F(TextDrawingTest, EdgesAreOnePixelWideAtEverySize) {
  UseFixedFont();
  for (const float size : {12.f, 48.f, 200.f}) {
    // The left edge at 10.5 splits column 10 in half. Text hangs from the top of its area, which
    // rises by half the glyph's height, 0.375 of the size, so row 36 crosses the middle of the
    // glyph at each size.
    const auto text = AddText(*canvas, "a", size, {10.5f, 0, 50, 36 + size * 0.375f});
    DrawFrame();
    EXPECT_NEAR(Pixel(9, 36).r, 0, 0.08f) << size;
    EXPECT_NEAR(Pixel(10, 36).r, 0.5f, 0.2f) << size;
    EXPECT_NEAR(Pixel(11, 36).r, 1, 0.08f) << size;
    DestroyNow(text->GetSceneObject());
  }
}

TEST_F(TextDrawingTest, RealGlyphsCoverWhatTheirOutlinesDoAndSurviveALibraryReset) {
  const auto text = AddText(*canvas, "g", 48);
  const float latin = Ink();
  FontFace::ResetLibrary();
  text->SetText("城");
  const float chinese = Ink();
  // The shapes' areas at this size.
  EXPECT_NEAR(latin, 420, 60);
  EXPECT_NEAR(chinese, 700, 120);
  text->SetFontSize(16);
  // A third of the size leaves a ninth of the area.
  EXPECT_NEAR(Ink(), chinese / 9, chinese / 60);
  text->SetText("<b>城</b>");
  EXPECT_GT(Ink(), chinese / 9 * 1.2f);
}

TEST_F(TextDrawingTest, FallbackGlyphsFollowTheirText) {
  UseFixedFont(0, 127)->fallbacks = {FixedFont()};
  const auto text = AddText(*canvas, "a城", 32);
  constexpr float kGlyph = 16 * 24;
  EXPECT_NEAR(Ink(), 2 * kGlyph, 20);
  // Two glyphs at half alpha give the ink of one, so the fallback's glyph must fade along with the
  // main font's.
  text->CrossFadeAlpha(0.5f, 0);
  EXPECT_NEAR(Ink(), kGlyph, 20);
  text->SetEnabled(false);
  EXPECT_EQ(Ink(), 0);

  // The original stays disabled, so the ink below is the copy's alone, and at full strength: the
  // fade is not copied.
  const auto copy =
      Template::Instantiate(*text->GetSceneObject(), canvas->GetTransform())->GetComponent<UIText>();
  copy->SetEnabled(true);
  EXPECT_NEAR(Ink(), 2 * kGlyph, 20);
  EXPECT_EQ(copy->GetTransform()->ChildCount(), 1);
  copy->SetText("城");
  EXPECT_NEAR(Ink(), kGlyph, 20);
}

TEST_F(TextDrawingTest, MasksCutGlyphsEvenWhereTheyLeaveTheirRectangle) {
  UseFixedFont();
  const auto mask = Add<RectMask>(AddRect(*canvas, {20, 0, 10, 50}));
  // Six glyphs of 16 run 96 to the right, out of the text's rectangle and across the mask. They
  // span rows 40 to 64 and the mask ends at 50, which leaves 10 by 10.
  const auto text = AddText(*mask, "aaaaaa", 32, {-45, 0, 10, 64});
  EXPECT_NEAR(Ink(), 10 * 10, 8);
  mask->SetEnabled(false);
  text->GetRectTransform().SetOffsets({0, 0}, {8, 64});
  text->SetOverflow(TextOverflow::Masking);
  EXPECT_NEAR(Ink(), 8 * 24, 8);
}

TEST_F(TextDrawingTest, UnderlinesRunThroughBlanks) {
  UseFixedFont();
  AddText(*canvas, "<u>  </u>", 48);
  DrawFrame();
  // Each blank is 24 wide, so these columns are the ends of both blanks, including the seam
  // between them.
  for (int x : {0, 23, 24, 47}) EXPECT_THAT(Pixel(x, 22), IsColor(kWhite, 0.1f)) << x;
  EXPECT_THAT(Pixel(48, 22), IsColor(kBlack));
}

TEST_F(TextDrawingTest, WorldTextsShareADraw) {
  UseFixedFont();
  const auto add = [&](float x, std::string value) {
    const auto text = Spawn<WorldText>();
    text->SetText(std::move(value));
    text->SetColor(kGreen);
    text->GetTransform()->SetLocalPosition({x, 32, 0});
    text->GetTransform()->SetLocalScale(Vector3(100));
  };
  const auto draws = [&] {
    const int64_t before = Graphics::GetStatistics().draws;
    DrawFrame();
    return Graphics::GetStatistics().draws - before;
  };
  add(16, "a");
  const int64_t one = draws();
  add(48, "<b>a</b>");
  // Compared with the first count and not with 1, since the frame may hold other draws. Bold text
  // must not cost one more.
  EXPECT_EQ(draws(), one);
  EXPECT_THAT(Pixel(16, 32), IsColor(kGreen));
  EXPECT_THAT(Pixel(32, 32), IsColor(kBlack));
  EXPECT_THAT(Pixel(48, 32), IsColor(kGreen));
}

}  // namespace
}  // namespace Engine
