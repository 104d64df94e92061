/*
 * Checks how rectangles get their places, from anchors and offsets up to layout groups, size
 * fitters and the canvas scaler. Tests set wishes or constraints, then run a frame or force an
 * update, because groups place their members during that update and not when a property is set.
 * Widths are settled before heights are measured, which lets a height depend on a width. Expected
 * areas are in screen space, with y growing upward.
 */
#include "engine/host/Screen.h"
#include "engine/scene/Template.h"
#include "engine/script/Class.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "support/UITest.h"

namespace Engine {
namespace {

using namespace Testing;
using LayoutTest = UITest;

// Stands in for a text: the narrower it is, the taller. It also counts what is asked of it.
class Wrapping : public Graphic, public ILayoutElement {
 public:
  LayoutSizes Measure(Axis axis) override {
    ++measures;
    // The height uses the width of this moment, so it is right just when the horizontal pass has
    // already run: at 200 wide it is 50.
    return {0, axis == kAxisX ? 1000 : 10000 / GetRectTransform().Size().x};
  }
  void OnPopulateMesh(VertexCollector&) override { ++fills; }

  int measures = 0;
  int fills = 0;
};
ENGINE_CLASS(Wrapping);

void FitHeight(const Handle<Component>& beside) {
  Add<ContentSizeFitter>(beside)->SetFit(kAxisY, ContentSizeFitter::FitMode::PreferredSize);
}

TEST_F(LayoutTest, AnchorsOffsetsAndPositionAgreeWhicheverIsSet) {
  const auto parent = AddRect(*canvas, {100, 100, 200, 100});
  const auto child = RectTransform::New("Child", parent);
  child->SetAnchors({0.5f, 0}, {1, 1});
  child->SetOffsets({10, 10}, {-10, -30});
  // The anchors span x from 200 to 300 and y from 100 to 200, and the offsets shrink that from
  // each side.
  EXPECT_THAT(AreaOf(*child), IsArea({210, 110, 80, 60}));
  // Local position goes from the parent's centre (200, 150) to the child's, (250, 140).
  EXPECT_EQ(child->LocalPosition(), Vector3(50, -10, 0));

  parent->SetOffsetMax({500, 200});
  EXPECT_THAT(AreaOf(*child), IsArea({310, 110, 180, 60}));
  child->SetLocalPosition({0, 0, 0});
  // The anchors' centre is at 400 after the parent has grown, and the child's at 300, hence -100.
  EXPECT_EQ(child->AnchoredPosition(), Vector2(-100, 0));
  child->SetSize(kAxisX, 40);
  // Resizing along one axis keeps the centre at 300, and so moves both edges.
  EXPECT_THAT(AreaOf(*child), IsArea({280, 120, 40, 60}));
}

TEST_F(LayoutTest, ANewParentKeepsTheWorldPlaceOrTheAnchoredOne) {
  const auto first = AddRect(*canvas, {0, 0, 100, 100}), second = AddRect(*canvas, {200, 300, 50, 50});
  const auto child = AddRect(*first, {10, 10, 20, 20});
  // Without keeping the world place, the offset of 10 now counts from the second parent's corner.
  child->SetParent(second, false);
  EXPECT_THAT(AreaOf(*child), IsArea({210, 310, 20, 20}));
  child->SetParent(first, true);
  EXPECT_THAT(AreaOf(*child), IsArea({210, 310, 20, 20}));
  EXPECT_EQ(child->AnchoredPosition(), Vector2(220, 320));
}

TEST_F(LayoutTest, ScriptsAndTemplatesBuildRectangles) {
  const auto panel = Template::Parse(R"({"transform": {"$type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [1, 0], "pivot": [0, 0], "sizeDelta": [0, 40]},
    "components": [{"$type": "HorizontalLayoutGroup", "padding": {"left": 5}, "expandChildWidth": true}]})",
                                     "Panel");
  Expose("panel", Template::Instantiate(*panel, canvas->GetTransform()));
  // The script changes the padding in place, and the next update must notice. A width of 535 after
  // 5 of padding means 540 in all, and 35 more leaves 500. The transform fetched before the image
  // was added must remain the object's own.
  EXPECT_EQ(Eval(R"(
    local object = Engine.SceneObject.New("Image", panel.transform)
    local transform = object.transform
    object:AddComponent(Engine.UIImage)
    Engine.Canvas.ForceUpdate()
    local before = transform.rect.width
    panel:GetComponent(Engine.HorizontalLayoutGroup).padding.right = 35
    Engine.Canvas.ForceUpdate()
    return transform == object.transform, before, transform.rect.width)"),
            "true 535 500");
}

TEST_F(LayoutTest, ARowSharesItsLengthByTheWishesOfItsMembers) {
  const auto row = Add<HorizontalLayoutGroup>(AddRect(*canvas, {0, 0, 100, 100}));
  row->SetPadding({10, 10, 5, 5});
  row->SetSpacing(10);
  row->SetChildAlignment(Alignment::LowerCenter);
  const auto a = AddElement(*row, {100, 20}), b = AddElement(*row, {100, 200});
  a->SetMinSize(kAxisX, 60);
  AddElement(*row, {500, 500})->SetIgnoreLayout(true);
  AddElement(*row, {500, 500})->GetSceneObject()->SetActive(false);
  // Two members of 100, one gap and the padding make 230. The ignored and the inactive member add
  // neither a size nor a gap.
  EXPECT_EQ(Layout::PreferredSize(row->GetRectTransform(), kAxisX), 230);

  const struct {
    float width, flexible;
    Rect a, b;
  } cases[] = {{330, -1, {60, 5, 100, 20}, {170, 5, 100, 90}},
               {330, 1, {10, 5, 100, 20}, {120, 5, 200, 90}},
               {160, 1, {10, 5, 80, 20}, {100, 5, 50, 90}},
               {50, 1, {10, 5, 60, 20}, {80, 5, 0, 90}}};
  for (const auto& c : cases) {
    row->GetRectTransform().SetOffsetMax({c.width, 100});
    b->SetFlexibleSize(kAxisX, c.flexible);
    RunFrames();
    EXPECT_THAT(AreaOf(*a), IsArea(c.a)) << c.width;
    EXPECT_THAT(AreaOf(*b), IsArea(c.b)) << c.width;
  }
}

TEST_F(LayoutTest, AGridFillsItsCellsByItsConstraint) {
  using enum GridLayoutGroup::Constraint;
  using enum GridLayoutGroup::StartAxis;
  const auto grid = Add<GridLayoutGroup>(AddRect(*canvas, {0, 0, 100, 100}));
  grid->SetCellSize({20, 10});
  grid->SetSpacing({5, 5});
  Handle<LayoutElement> fifth;
  for (int i = 0; i < 5; ++i) fifth = AddElement(*grid, {});

  const struct {
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::StartAxis start;
    Vector2 fifth;
    // Five cells at 20 plus 5 apart fit four to a row of 100, and the flexible case ignores the
    // count. A column count of 0 works as 1: five rows of 10 and four gaps make 70. A vertical
    // start fills columns first, so with two rows the fifth opens the third column.
    float height;
  } cases[] = {{Flexible, 2, Horizontal, {0, 75}, 25},
               {FixedColumnCount, 3, Horizontal, {25, 75}, 25},
               {FixedColumnCount, 0, Horizontal, {0, 30}, 70},
               {FixedRowCount, 2, Vertical, {50, 90}, 25}};
  for (const auto& c : cases) {
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    grid->SetStartAxis(c.start);
    RunFrames();
    EXPECT_THAT(AreaOf(*fifth), IsArea({c.fifth.x, c.fifth.y, 20, 10})) << c.count;
    EXPECT_EQ(Layout::PreferredSize(grid->GetRectTransform(), kAxisY), c.height) << c.count;
  }
}

TEST_F(LayoutTest, HeightsFollowWidthsAndSelfSizedMembersInOneUpdate) {
  const auto column = Add<VerticalLayoutGroup>(AddRect(*canvas, {0, 0, 200, 10}));
  // Members keep their own heights, so the text's fitter decides its height and the column adds
  // them up.
  column->SetControlsChildSize(kAxisY, false);
  FitHeight(column);
  const auto text = Add<Wrapping>(RectTransform::New("Text", column->GetTransform()));
  FitHeight(text);
  const auto below = AddElement(*column, {10, 10});
  CanvasUpdates::Force();
  EXPECT_EQ(AreaOf(*text).Size(), Vector2(200, 50));
  EXPECT_EQ(AreaOf(*column).height, 150);
  EXPECT_EQ(AreaOf(*below).YMax(), AreaOf(*text).y);
  // One update must settle the nested fitters before the mesh is filled, so it is filled once.
  EXPECT_EQ(text->fills, 1);

  // This wish replaces the height of 50 that the text measures for itself.
  Add<LayoutElement>(text)->SetPreferredSize(kAxisY, 7);
  DestroyNow(below->GetSceneObject());
  CanvasUpdates::Force();
  EXPECT_EQ(AreaOf(*column).height, 7);

  text->measures = text->fills = 0;
  RunFrames(3);
  // Once settled, idle frames must neither measure nor fill again.
  EXPECT_EQ(text->measures + text->fills, 0);
}

TEST_F(LayoutTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
  using enum CanvasScaler::MatchMode;
  const auto scaler = Add<CanvasScaler>(canvas);
  scaler->referenceResolution = {100, 100};
  scaler->matchWidthOrHeight = 0.5f;
  Screen::SetResolution(200, 800, false);
  // The screen is 2 times as wide and 8 times as high as the reference. Expanding takes the
  // smaller ratio and shrinking the larger. An even match takes their geometric mean, the root of
  // 16, and not the average of 5.
  for (const auto& [mode, scale] : {std::pair(Expand, 2.f), {Shrink, 8.f}, {MatchWidthOrHeight, 4.f}}) {
    scaler->matchMode = mode;
    RunFrames();
    EXPECT_NEAR(canvas->GetRectTransform().Size().x, 200 / scale, 0.001f);
    // Whatever its size in units, the canvas still covers the whole screen.
    EXPECT_THAT(AreaOf(*canvas), IsArea({0, 0, 200, 800}));
  }
}

}  // namespace
}  // namespace Engine
