/*
 * Checks the text widgets: colours, measuring, outlines, links and clicks, and the dropdown. The
 * fixtures switch to a fixed font, so widths and click points can be worked out by hand, at half
 * the font size per character. Behaviour is driven largely through Lua and simulated taps, while
 * the outline test draws a real frame and reads its pixels.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/Template.h"
#include "support/FixedFont.h"
#include "support/PixelTest.h"
#include "support/UITest.h"
#include "ui/text/XUIDropdown.h"
#include "ui/text/XUIHyper.h"
#include "ui/text/XUITextClick.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;

class XUITextTest : public UITest {
 public:
  // The text member is initialised before this body runs, so it can be set up and exposed here.
  XUITextTest() {
    UseFixedFont();
    text->SetFontSize(20);
    Expose("text", text);
  }

  Handle<XUIText> text = Add<XUIText>(AddRect(*canvas, {0, 0, 100, 40}));
};

TEST_F(XUITextTest, GreyKeepsTheColoursToGoBackTo) {
  constexpr Color kHalfRed{1, 0, 0, 0.5f};
  for (const bool inVertices : {false, true}) {
    text->mUseNewOutline = inVertices;
    text->SetColor(kHalfRed);
    text->SetOutlineColor(kBlue);
    text->SetGrayColor(true, true);
    // The repeat is deliberate: a second call must not store the grey as the colour to go back to.
    text->SetGrayColor(true, true);
    // Grey is the brightness of the colour, and pure red weighs 0.299. The half-transparent
    // original has to be remembered apart from it.
    EXPECT_EQ(text->GetColor(), Color(0.299f, 0.299f, 0.299f));
    text->UpdateTextGray();
    // A colour set while grey becomes the new one to return to. It shows as grey after the update,
    // 0.587 for green, and as green once grey ends.
    text->SetOutlineColor(kGreen);
    text->UpdateTextGray();
    EXPECT_EQ(text->GetOutlineColor(), Color(0.587f, 0.587f, 0.587f));
    text->SetGrayColor(false, false);
    EXPECT_EQ(text->GetColor(), kHalfRed);
    EXPECT_EQ(text->GetOutlineColor(), kGreen);
  }
  // Neither way of drawing the outline may write to the default material, which other texts share.
  EXPECT_EQ(TextMaterial::Default()->GetColor("_OutlineColor"), kBlack);
}

TEST_F(XUITextTest, SetUITextMeasuresAndKeepsTheLastSizeForNothing) {
  // Twelve characters of 10 are 120 wide; without the last argument the call returns 40 instead.
  // Text of nil empties the widget but still returns 120, although the call before it gave 40, so
  // that width is remembered separately.
  EXPECT_EQ(Eval("return text:SetUIText('abc'), text:SetUIText('abcdefghijkl', true, true), "
                 "text:SetUIText('abcdefghijkl', true), text:SetUIText(nil, true, true), text.text == ''"),
            "0 120 40 120 true");
}

TEST_F(XUITextTest, TheScaleRatioFollowsTheMaterial) {
  text->MaterialInstance()->SetFloat("_GradientScale", 5);
  text->MaterialInstance()->SetFloat("_WeightBold", 0);
  // 0.8 equals (5 - 1) / 5. An outline width of 1 halves it, and a scale of 0 must give 0 and not
  // a division by zero.
  EXPECT_FLOAT_EQ(text->GetScaleRatio(), 0.8f);
  text->x_outlineWidth = 1;
  EXPECT_FLOAT_EQ(text->GetScaleRatio(), 0.4f);
  text->MaterialInstance()->SetFloat("_GradientScale", 0);
  EXPECT_EQ(text->GetScaleRatio(), 0);
}

TEST_F(XUITextTest, APreRenderHandlerMayChangeOrDestroyTheText) {
  // Changing 'ab' to 'abc' regenerates the text inside its own callback. The nested run has three
  // characters, matches neither condition and so ends the recursion.
  Eval(R"(text.text = 'ab'
          text.OnPreRenderText:Add(function(info)
            if info.characterCount == 2 then text.text = 'abc'; text:Regenerate() end
            if info.characterCount == 1 then Engine.DestroyNow(text.sceneObject) end
          end))");
  RunFrames();
  // Three characters with four vertices each. The outer run for 'ab' must not overwrite the newer
  // mesh with its eight.
  EXPECT_EQ(text->GetRenderer().GetMesh().VertexCount(), 12);
  text->SetText("a");
  RunFrames();
  EXPECT_FALSE(text);
}

TEST_F(XUITextTest, AClickGoesToTheLinkOrToTheText) {
  text->SetText("go <link=\"keep\">here</link>");
  Expose("hyper", Add<XUIHyper>(text));
  Expose("click", Add<XUITextClick>(text));
  AddImage(*text, {100, 0, 50, 40});
  Eval(R"(log = ''
          hyper:SetHyperCb(function(id) log = log .. id .. ' ' end)
          click:SetCallBack(function() log = log .. 'text ' end))");
  RunFrames();
  // The link covers x 30 to 70 on the upper line. The taps hit the link, the plain text, the space
  // below the line and the child image, and the last of these must log nothing.
  for (const Vector2& at : {Vector2(45, 30), Vector2(5, 30), Vector2(45, 10), Vector2(120, 30)}) Tap(at);
  EXPECT_EQ(Eval("return log"), "keep text text ");
}

class XUITextDrawingTest : public PixelTest {};

TEST_F(XUITextDrawingTest, OutlinesInTheVerticesShareOneDraw) {
  UseFixedFont();
  const auto canvas = AddCanvas();
  // The outline colours differ on purpose: kept in materials they would need a draw each, but in
  // the vertices they allow the single batch checked below.
  for (const auto& [x, color] : {std::pair(5.f, kRed), std::pair(37.f, kGreen)}) {
    const auto text = Add<XUIText>(AddRect(*canvas, {x, 0, 30, 50}));
    text->SetText("a");
    text->SetFontSize(40);
    text->mUseNewOutline = true;
    text->x_outlineWidth = 0.3f;
    text->SetOutlineColor(color);
  }
  DrawFrame();
  // The glyphs start at x 5 and 37, so 3 and 35 are in the outlines, 6 is inside the first letter
  // and 31 is background between the two.
  EXPECT_THAT(Pixel(3, 35), IsColor(kRed));
  EXPECT_THAT(Pixel(6, 35), IsColor(kWhite));
  EXPECT_THAT(Pixel(31, 35), IsColor(kBlack));
  EXPECT_THAT(Pixel(35, 35), IsColor(kGreen));
  EXPECT_EQ(canvas->BatchCount(), 1);
  EXPECT_EQ(canvas->AdditionalChannels(), 27);
}

// Items are 30 high.
class XUIDropdownTest : public UITest {
 public:
  XUIDropdownTest() {
    UseFixedFont();
    Expose("dropdown", dropdown);
    Expose("caption", Add<UIText>(AddRect(*dropdown, {})));
    Eval(R"(dropdown.captionText = caption
            for _, option in ipairs{'Wood', 'Stone', 'Iron'} do dropdown:AddOption(option) end
            dropdown.onValueChanged:Add(function(value) chosen = value end))");
    RunFrames();
  }

  // The list exists just while the dropdown is open, so an empty handle means closed.
  Handle<Transform> List() const { return dropdown->GetTransform()->Find("Dropdown List"); }

  Handle<XUIDropdown> dropdown = Add<XUIDropdown>(AddImage(*canvas, {0, 200, 100, 30}));
};

TEST_F(XUIDropdownTest, OpensInTheWindowsOrderAndTakesAChoice) {
  EXPECT_EQ(Eval("return caption.text"), "Wood");
  Tap({50, 215});
  ASSERT_TRUE(List());
  EXPECT_FALSE(List()->GetComponent<Canvas>()->OverridesSorting());
  // Three items of 30 hang below the control: 200 - 90 = 110. The tap at y 125 is thus in the
  // lowest one, Iron, with index 2.
  EXPECT_THAT(AreaOf(*List()), IsArea({0, 110, 100, 90}));
  Tap({50, 125});
  EXPECT_FALSE(List());
  EXPECT_EQ(Eval("return caption.text, chosen"), "Iron 2");
}

TEST_F(XUIDropdownTest, ClosesWithoutAChoice) {
  // A second tap on the control, a tap elsewhere, a tap on the entry already chosen, and
  // disabling. Disabling must stay last, because nothing enables the dropdown again for another
  // round.
  const std::function<void()> closers[] = {[&] {
                                             Tap({50, 215});
                                           },
                                           [&] {
                                             Tap({250, 50});
                                           },
                                           [&] {
                                             Tap({50, 185});
                                           },
                                           [&] { dropdown->SetEnabled(false); }};
  for (const auto& close : closers) {
    Tap({50, 215});
    ASSERT_TRUE(List());
    close();
    EXPECT_FALSE(List());
  }
  // The variable is set by the change handler alone, so nil proves that choosing the current entry
  // again is not reported.
  EXPECT_EQ(Eval("return chosen"), "nil");
}

TEST_F(XUIDropdownTest, TheBuiltInOneOpensUpwardsAtTheBottom) {
  const auto plain = Template::Instantiate(*BuiltinAssets::Find<SceneObject>("Builtin/Dropdown.prefab"),
                                           AddRect(*canvas, {0, 0, 200, 36})->GetTransform())
                         ->GetComponent<Dropdown>();
  plain->SetOptions(std::vector<std::string>(20, "x"));
  plain->Show();
  const Handle<Transform> list = plain->GetTransform()->Find("Dropdown List");
  // The control lies on the bottom edge, so the list starts at its top, y 36, and extends upwards.
  EXPECT_THAT(AreaOf(*list), IsArea({0, 36, 200, 180}));
  EXPECT_TRUE(list->GetComponent<Canvas>()->OverridesSorting());
}

}  // namespace
}  // namespace XFrameWork
