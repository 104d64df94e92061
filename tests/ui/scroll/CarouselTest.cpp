/*
 * Moves two kinds of scrolling rows by steps, taps, drags and flings, and checks where the items
 * come to rest. The carousel fixture records each centred item in centred; its five items of 100
 * repeat every 500. The mover's fixture has Build lay ten items along either axis, so both
 * directions share one test. Waiting after each move matters, because positions are read once the
 * motion has ended.
 */
#include "support/UITest.h"
#include "ui/scroll/XUICircleScroll.h"
#include "ui/scroll/XUIScrollRectForwardMover.h"
#include "ui/scroll/XUIScrollVCheck.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// Five items of 100 in a view of 300.
class CarouselTest : public UITest {
 public:
  CarouselTest() {
    carousel = Add<XUICircleScroll>(AddImage(*canvas, {0, 0, 300, 100}));
    const auto item = AddElement(*carousel, {100, 100});
    item->SetName("ItemTemplate");
    Add<UIImage>(item);
    RectTransform::New("ItemRoot", carousel->GetTransform());
    // Set before Initialize, so that the list also holds the item centred at the start, 2. The
    // template and the root are children found by name and must exist by then too.
    carousel->onCenter = [this](auto, int dataIndex) { centred.push_back(dataIndex); };
    carousel->dataTotalCount = 5;
    carousel->Initialize(5);
    carousel->InitItemList();
    RunFrames(2);
  }

  float MiddleOf(int dataIndex) {
    return AreaOf(*carousel->Content()->Find(Concat("item{", dataIndex, "}"))).Center().x;
  }

  Handle<XUICircleScroll> carousel;
  std::vector<int> centred;
};

TEST_F(CarouselTest, StepsAndClicksGoRoundInBothDirections) {
  for (bool isLeft : {true, true, true, true, false, false, false}) {
    carousel->MoveOneStep(isLeft);
    RunSeconds(0.5f);
  }
  // Item 3 is in the middle now, so the tap at 50 hits its left neighbour, 2.
  Tap({50, 50});
  RunSeconds(0.5f);
  EXPECT_THAT(centred, ElementsAre(2, 3, 4, 0, 1, 0, 4, 3, 2));
  EXPECT_FLOAT_EQ(MiddleOf(2), 150);
}

TEST_F(CarouselTest, ADragLoopsTheRowAndEndsOnTheNearestItem) {
  Press({150, 50});
  // The drag covers 640, one round of 500 and 140 more: item 3 goes from 250 to -390 and returns
  // at 110. It is 40 from the middle and item 4 is 60, so 3 wins. Items passed on the way are not
  // reported.
  MoveTo({-490, 50}, 20);
  EXPECT_NEAR(MiddleOf(3), 110, 0.01f);
  Release();
  RunSeconds(0.5f);
  EXPECT_THAT(centred, ElementsAre(2, 3));

  // With clicks switched off, drags are ignored as well.
  carousel->SetClickStatus(false);
  Press({150, 50});
  MoveTo({0, 50}, 5);
  EXPECT_FLOAT_EQ(MiddleOf(3), 150);
}

TEST_F(CarouselTest, DriftsWithoutEnd) {
  carousel->SetMoveType(XUICircleScroll::MoveType::Auto, 500);
  carousel->StartMove(false, false);
  RunFrames(110);
  EXPECT_NEAR(MiddleOf(1), 150, 0.01f);
  // The five items are reused round after round; none are added while the row drifts.
  EXPECT_EQ(carousel->Content()->ChildCount(), 5);
}

// Ten items of 200 along one axis, in a view of 500.
class ForwardMoverTest : public UITest {
 public:
  void Build(Axis axis) {
    view = Add<ScrollView>(AddImage(*canvas, {0, 0, 500, 500}));
    view->SetScrolls(Across(axis), false);
    view->SetContent(AddRect(*view, axis == kAxisX ? Rect{0, 0, 2000, 500} : Rect{0, -1500, 500, 2000}));
    // Items are added in scrolling order: rightwards from 0, or downwards from the top at 500.
    for (float at = 0; at < 2000; at += 200)
      AddRect(*view->Content(), axis == kAxisX ? Rect{at, 0, 200, 500} : Rect{0, 1800 - at, 500, 200});
    mover = Add<XUIScrollRectForwardMover>(view);
    mover->mSmoothTime = 0.2f;
  }

  Handle<ScrollView> view;
  Handle<XUIScrollRectForwardMover> mover;
};

TEST_F(ForwardMoverTest, AFlingEndsWithAnItemAtTheEdgeAndIsReportedOnce) {
  Build(kAxisX);
  const auto check = Add<XUIScrollVCheck>(view);
  std::string told;
  check->mOnStartScroll = [&] { told += "start "; };
  check->mOnEndScroll = [&] { told += "end"; };
  Press({400, 250});
  MoveTo({240, 250}, 10);
  Release();
  RunSeconds(4);
  // At -500 the fifth item, which ends at 1000, meets the view's right edge at 500.
  EXPECT_NEAR(AreaOf(*view->Content()).x, -500, 0.01f);
  EXPECT_EQ(told, "start end");
}

TEST_F(ForwardMoverTest, MovesOnByAnItemOrByWhatIsMissingOfTheLast) {
  for (Axis axis : kAxes) {
    Build(axis);
    const auto moveBy = [&](int index) {
      const float before = view->Content()->AnchoredPosition()[axis];
      mover->MoveForwardIndex(index);
      RunSeconds(3);
      // Moving on shifts the content towards negative x but positive y, so the sign is evened out.
      return (view->Content()->AnchoredPosition()[axis] - before) * (axis == kAxisX ? -1 : 1);
    };
    EXPECT_NEAR(moveBy(0), 200, 0.01f);
    EXPECT_NEAR(moveBy(0), 0, 0.01f);
    // The whole range is 2000 - 500 = 1500, and 200 of it is used up. Index 10 lies past the last
    // item and moves nothing.
    EXPECT_NEAR(moveBy(9), 1300, 0.01f);
    EXPECT_NEAR(moveBy(10), 0, 0.01f);
  }
}

}  // namespace
}  // namespace XFrameWork
