/*
 * Drives toggles, sliders, scrollbars and scroll views with a simulated pointer, and checks their
 * values, areas and states. Helpers build a control with its parts, then a test presses, moves and
 * releases in order, since a drag depends on where the press began. Time matters too: fades,
 * paging, springs and coasting advance while frames run, so tests run a set number of seconds
 * before they compare. The last test follows a sprite that waits for its atlas.
 */
#include "engine/base/ScopeExit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/UITest.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

class ControlsTest : public UITest {
 public:
  template <class Control>
  Handle<Control> AddSliding(const Component& parent, Rect area, SlidingControl::Direction direction) {
    const auto control = Add<Control>(AddImage(parent, area));
    control->SetDirection(direction);
    // The handle needs no area of its own, since the control places it by its value.
    control->SetHandleRect(AddRect(*control, {}));
    return control;
  }

  // A view of 500 by 500 at the origin, scrolled to the top.
  Handle<ScrollView> AddView(Vector2 contentSize) {
    const auto view = Add<ScrollView>(AddImage(*canvas, {0, 0, 500, 500}));
    view->SetViewport(AddRect(*view, {0, 0, 500, 500}));
    content = RectTransform::New("Content", view->Viewport());
    // Tied to the viewport's upper left corner, the content has an anchored y of 0 at the top, and
    // y grows as the content is scrolled.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta(contentSize);
    view->SetContent(content);
    RunFrames();
    return view;
  }

  Handle<RectTransform> content;
};

TEST_F(ControlsTest, ATapReachesTheTopGraphicThatMasksAndGroupsLetItReach) {
  const auto mask = Add<RectMask>(AddRect(*canvas, {0, 0, 50, 100}));
  const auto group = Add<CanvasGroup>(mask);
  const auto toggle = Add<Toggle>(AddImage(*mask, {0, 0, 100, 100}));
  const auto cover = AddImage(*canvas, {0, 0, 20, 20});
  const auto flips = [&](Vector2 at) {
    const bool before = toggle->IsOn();
    Tap(at);
    return toggle->IsOn() != before;
  };
  EXPECT_TRUE(flips({30, 30}));
  // The mask ends at 50, so the toggle cannot be reached at 70 although its rectangle goes on to
  // 100.
  EXPECT_FALSE(flips({70, 30}));
  // The cover comes later in the hierarchy and takes the tap until it stops being a target.
  EXPECT_FALSE(flips({10, 10}));
  cover->SetRaycastTarget(false);
  EXPECT_TRUE(flips({10, 10}));

  group->SetInteractable(false);
  EXPECT_FALSE(flips({30, 30}));
  EXPECT_EQ(toggle->CurrentState(), Selectable::State::Disabled);
  group->SetBlocksRaycasts(false);
  // The group above now forbids both use and raycasts. A group on the toggle that ignores its
  // parents lifts both.
  Add<CanvasGroup>(toggle)->SetIgnoreParentGroups(true);
  EXPECT_TRUE(flips({30, 30}));
}

TEST_F(ControlsTest, AToggleTintsItselfAndFadesItsCheckMark) {
  const auto toggle = Add<Toggle>(AddImage(*canvas, {0, 0, 100, 100}));
  toggle->SetCheckMark(AddImage(*toggle, {0, 0, 10, 10}));
  const auto markAlpha = [&] { return toggle->CheckMark()->GetRenderer().GetColor().a; };
  Press({50, 50});
  RunSeconds(0.2f);
  EXPECT_EQ(toggle->TargetGraphic()->GetRenderer().GetColor(), toggle->TintOf(Selectable::State::Pressed));
  // A press alone does not flip the toggle, so the mark stays hidden until the release.
  EXPECT_EQ(markAlpha(), 0);
  Release();
  EXPECT_EQ(toggle->CurrentState(), Selectable::State::Selected);
  EXPECT_TRUE(markAlpha() > 0 && markAlpha() < 1);
  toggle->GetSceneObject()->SetActive(false);
  // Deactivating ends the fade at its target, so that the mark does not stay half visible.
  EXPECT_EQ(markAlpha(), 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndTellsOnlyOfChanges) {
  const auto slider = AddSliding<Slider>(*canvas, {0, 0, 200, 20}, Slider::Direction::RightToLeft);
  slider->SetFillRect(AddRect(*slider, {}));
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> told;
  // Added after the range is set, so that just the pointer's changes are recorded.
  slider->onValueChanged.Add([&](float value) { told.push_back(value); });
  Press({141, 10});
  // From the right end, 141 gives 2.95 and 139 gives 3.05. Both round to 3, so the second position
  // tells nothing, and the fill covers three tenths of 200.
  MoveTo({139, 10});
  EXPECT_THAT(AreaOf(*slider->FillRect()), IsArea({140, 0, 60, 20}));
  MoveTo({-50, 10});
  EXPECT_THAT(told, ElementsAre(3, 10));
}

TEST_F(ControlsTest, AScrollbarPagesToAHeldPointerAndKeepsTheGripOfADrag) {
  const auto bar = AddSliding<Scrollbar>(*canvas, {0, 0, 100, 20}, Slider::Direction::LeftToRight);
  Press({70, 10});
  // The handle is 20 wide and has 80 to travel, so one page of 20 is a quarter of the value.
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  RunSeconds(1);
  // Paging goes on while the pointer is held, and stops once the handle, at 60 to 80, has reached
  // it.
  EXPECT_THAT(AreaOf(*bar->HandleRect()), IsArea({60, 0, 20, 20}));
  Release();
  Press({63, 10});
  MoveTo({62, 10});
  MoveTo({22, 10});
  // The handle moves by the 40 between the last two positions, from 60 to 20. Centred on the
  // pointer, it would start at 12.
  EXPECT_THAT(AreaOf(*bar->HandleRect()), IsArea({20, 0, 20, 20}));
}

TEST_F(ControlsTest, AViewStretchesPastItsEdgeAndSpringsBack) {
  const auto view = AddView({500, 2000});
  Press({250, 400});
  MoveTo({250, 300}, 5);
  // Past the edge the content gives way by about half of the 100 that the pointer moves.
  EXPECT_NEAR(content->AnchoredPosition().y, -49.5f, 0.1f);
  Release();
  RunSeconds(2);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.1f);
  EXPECT_NEAR(view->NormalizedPosition(kAxisY), 1, 0.001f);

  view->SetMovementType(ScrollView::MovementType::Clamped);
  Press({250, 400});
  MoveTo({250, 300}, 5);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.001f);
}

TEST_F(ControlsTest, AFlingCoastsUnlessThePointerRestedAndTheWheelTakesEitherAxis) {
  const auto view = AddView({500, 5000});
  view->SetScrolls(kAxisX, false);
  const auto coasted = [&](float restSeconds) {
    Press({250, 100});
    MoveTo({250, 300}, 10);
    RunSeconds(restSeconds);
    const float released = content->AnchoredPosition().y;
    Release();
    RunSeconds(5);
    return content->AnchoredPosition().y - released;
  };
  // The same drag leaves speed behind when released at once, and none after a second of rest. The
  // content is long enough that no coasting ends at its edge.
  EXPECT_NEAR(coasted(0), 440, 20);
  EXPECT_NEAR(coasted(1), 0, 0.1f);

  const float before = content->AnchoredPosition().y;
  PointerEvent wheel;
  wheel.scrollDelta = {7, 0};
  view->OnScroll(wheel);
  // A sideways wheel moves the content vertically, since that is the axis left to scroll.
  EXPECT_NEAR(content->AnchoredPosition().y, before + 7, 0.001f);
}

TEST_F(ControlsTest, BarsTakeRoomOnlyWhenNeededAndMoveTheContent) {
  const auto view = AddView({100, 100});
  view->SetScrollbar(kAxisX, AddSliding<Scrollbar>(*view, {0, 0, 500, 20}, Slider::Direction::LeftToRight));
  view->SetScrollbar(kAxisY, AddSliding<Scrollbar>(*view, {480, 0, 20, 500}, Slider::Direction::BottomToTop));
  for (Axis axis : kAxes)
    view->SetScrollbarVisibility(axis, ScrollView::ScrollbarVisibility::AutoHideAndExpandViewport);

  const struct {
    // Each bar takes 20. In the last case the width calls for the horizontal bar, which lowers the
    // view to 480, so a content of 490 needs the vertical one as well.
    Vector2 content, view;
  } cases[] = {{{400, 400}, {500, 500}}, {{400, 600}, {480, 500}}, {{600, 490}, {480, 480}}};
  for (const auto& c : cases) {
    content->SetSizeDelta(c.content);
    RunFrames(2);
    EXPECT_EQ(view->ViewRect().Size(), c.view);
    EXPECT_EQ(view->GetScrollbar(kAxisY)->IsActive(), c.view.x < 500);
  }
  // The view shows 480 of 600, and half of the hidden 120 is 60.
  EXPECT_FLOAT_EQ(view->GetScrollbar(kAxisX)->Size(), 0.8f);
  view->GetScrollbar(kAxisX)->SetValue(0.5f);
  EXPECT_NEAR(content->AnchoredPosition().x, -60, 0.01f);
}

TEST_F(ControlsTest, AnImageTakesItsSpriteFromTheAtlasThatItAskedFor) {
  AtlasManager::SetEnable(true);
  // The switch is global, so it is reset however the test ends.
  const ScopeExit disable([] { AtlasManager::SetEnable(false); });
  std::vector<std::string> asked;
  const ScopedValue hook(AtlasManager::OnLoadSpriteAtlas,
                         decltype(AtlasManager::OnLoadSpriteAtlas)(
                             [&](ISpriteApplier&, const std::string& name) { asked.push_back(name); }));
  const auto named = [](const Handle<Texture>& texture) {
    const auto sprite = NewAsset<Sprite>(texture, Sprite::Layout{.rect = {0, 0, 4, 4}});
    sprite->SetName("coin");
    return sprite;
  };
  const auto image = AddImage(*canvas, {0, 0, 10, 10});
  // Without a texture, the sprite asks for an atlas by its own name, and the image stays empty
  // until one comes.
  image->SetSprite(named(nullptr));
  RunFrames();
  EXPECT_THAT(asked, ElementsAre("coin"));
  EXPECT_TRUE(image->GetRenderer().GetMesh().IsEmpty());

  const Handle<Texture> texture = ImageTexture::New(Image(4, 4));
  // The atlas holds a sprite of the same name, and the waiting image takes over its texture.
  AtlasManager::OnSpriteAtlasLoaded(NewAsset<SpriteAtlas>(std::vector{named(texture)}), "ui");
  RunFrames();
  EXPECT_EQ(image->GetRenderer().GetTexture(), texture);
  EXPECT_FALSE(image->GetRenderer().GetMesh().IsEmpty());
}

}  // namespace
}  // namespace Engine
