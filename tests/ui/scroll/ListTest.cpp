/*
 * Drives a recycling scroll list with simulated input, direct calls and Lua handlers, then checks
 * which data positions it shows and where they lie. Build puts a fresh list on the fixture's
 * canvas, and the tests act on that list. Window reads back the range of shown positions, while
 * drawn records what the draw handler was asked for, which tells a redraw from a reuse. Much of
 * the movement takes effect over frames, so many checks run frames first. The pool behind the list
 * and the plain scroll rect have tests of their own.
 */
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "support/UITest.h"
#include "ui/scroll/XScrollbar.h"
#include "ui/scroll/XUIScrollRect.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using RefreshTo = XUIScrollRect::RefreshTo;
using ScrollTo = XUIScrollRect::ScrollTo;

enum class Kind { Column, Row, Grid };

// A view of 350 by 350 at the origin, with items of 100 by 100; the grid has three columns.
class ListTest : public UITest {
 public:
  void Build(Kind kind, int count) {
    // The list sits on the view object, so the template and the root go with it and a test can
    // build several lists in turn. The check covers the first call and a list that a handler has
    // destroyed.
    if (list) DestroyNow(list->GetSceneObject());
    const auto view = AddImage(*canvas, {0, 0, 350, 350});
    Add<RectMask>(view);
    const auto item = AddElement(*view, {100, 100});
    item->SetName("ItemTemplate");
    Add<UIImage>(item);
    root = RectTransform::New("ItemRoot", view->GetTransform());
    root->SetAnchors({0, 1}, {0, 1});
    root->SetPivot({0, 1});
    if (kind == Kind::Column) Add<VerticalLayoutGroup>(root);
    if (kind == Kind::Row) Add<HorizontalLayoutGroup>(root);
    if (kind == Kind::Grid) {
      const auto grid = Add<GridLayoutGroup>(root);
      grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
      grid->SetConstraintCount(3);
    }
    // The template, the root and its layout group have to be in place before this line, or set-up
    // ends in one of the "Lost" errors. The first two are found by the names given above.
    list = Add<XUIScrollRect>(view);
    // With the animation on, a refresh fills the window in batches, and Window would see a part of
    // it.
    list->enableLoadAnimation = false;
    list->onItemDraw = [this](XUIScrollRect::Item, int dataPos, auto, bool) { drawn.push_back(dataPos); };
    list->dataTotalCount = count;
    Refresh(RefreshTo::Solid);
    Expose("list", list);
    // The refresh above has already drawn the first window, so a test sees just the draws that it
    // causes itself.
    drawn.clear();
  }

  void Refresh(RefreshTo mode, int custom = 0) {
    list->DoRefreshToTarget(mode, custom, ScrollTo::None);
    RunFrames();
  }

  // Also checks that the children are exactly the window's items, in order.
  std::pair<int, int> Window() {
    // The tail is one past the last shown item: head 9 and tail 14 mean five children, item{9} to
    // item{13}.
    EXPECT_EQ(root->ChildCount(), list->DataPosTail() - list->DataPosHead());
    for (int i = 0; i < root->ChildCount(); ++i)
      EXPECT_EQ(root->GetChild(i)->Name(), Concat("item{", list->DataPosHead() + i, "}"));
    return {list->DataPosHead(), list->DataPosTail()};
  }

  // The item must be inside the window, because the result is dereferenced without a check.
  Rect ItemArea(int dataPos) { return AreaOf(*list->GetItemByPos(dataPos)); }
  // Counts parked and shown copies together, so an upper bound on it proves that copies are reused
  // while scrolling.
  int Copies() { return list->csItemPool->GetPoolChildCount() + root->ChildCount(); }

  Handle<XUIScrollRect> list;
  Handle<RectTransform> root;
  std::vector<int> drawn;
};

TEST_F(ListTest, ThePoolGrowsByItsRuleUpToItsCapAndBearsDestroyedCopies) {
  using enum XSimplePool::GlowUpMode;
  const auto pool = Spawn<XSimplePool>();
  pool->InitPool();
  EXPECT_THAT(TakeErrors(), ElementsAre("itemTemplate must set"));
  pool->itemTemplate = SceneObject::New("Thing");
  // GlowUp(3) less the destroyed copy leaves two. Increment adds single copies until five are
  // served, Double goes from 2 to 4 to 8, and Custom adds five to make 7. A cap of 3 stops
  // Increment after one more copy, but does not hold Custom back.
  const struct {
    XSimplePool::GlowUpMode mode;
    int cap, given, children;
  } cases[] = {
      {Increment, 0, 5, 5}, {Double, 0, 5, 8}, {Custom, 0, 5, 7}, {Increment, 3, 3, 3}, {Custom, 3, 5, 7}};
  for (const auto& c : cases) {
    pool->glowUpMode = c.mode;
    pool->poolMaxSize = c.cap;
    pool->GlowUp(3);
    // Leaves a dead handle on the pool's stack. It must be neither handed out nor counted: with
    // the cap of 3, three live copies can still be given.
    DestroyNow(pool->objectStack.back());
    std::vector<Handle<SceneObject>> out;
    for (int i = 0; i < 5; ++i) {
      if (const auto copy = pool->GetObjectFromPool(true)) out.push_back(copy);
    }
    EXPECT_EQ(pool->objectOutCount, c.given);
    EXPECT_EQ(pool->GetPoolChildCount(), c.children);
    for (const auto& copy : out) pool->ReturnObjectToPool(*copy->GetTransform());
    pool->ClearPool();
    EXPECT_EQ(pool->GetPoolChildCount(), 0);
  }
}

TEST_F(ListTest, SetUpSaysWhatIsMissingAndMakesItsPartsOnce) {
  const auto bare = Add<XUIScrollRect>(AddRect(*canvas, {0, 0, 100, 100}));
  // Adds one missing part per round. Creation reports the template, the first Initialize the root
  // and the second the layout group, so an attempt stops at the first thing it lacks.
  for (const char* part : {"ItemTemplate", "ItemRoot"}) {
    AddRect(*bare, {}, part);
    bare->Initialize(1);
  }
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Lost ItemTemplate", "Lost ItemRoot",
                          "Lost GridLayoutGroup or HorizontalLayoutGroup or VerticalLayoutGroup"));
  Build(Kind::Column, 10);
  list->Initialize(5);
  // Two children come from Build and two are made by the list. Making them again in the second
  // Initialize would give six.
  EXPECT_EQ(list->GetTransform()->ChildCount(), 4);
  EXPECT_EQ(list->hideTemplate->Layer(), 5);
  EXPECT_FALSE(list->GetComponent<ScrollView>());
}

TEST_F(ListTest, ALongDragOutlivesTheItemItBeganOnAndNothingJumps) {
  for (Kind kind : {Kind::Column, Kind::Row, Kind::Grid}) {
    Build(kind, 100);
    // Content moves against the reading direction: a column goes up to show later items, a row
    // goes left.
    const Vector2 onwards = kind == Kind::Row ? Vector2(-1, 0) : Vector2(0, 1);
    const int perLine = list->GetConstrainCount();
    const Vector2 start(50, 300);
    Press(start);
    MoveTo(start + onwards * 1030.f, 40);
    EXPECT_EQ(Window(), std::pair(9 * perLine, 14 * perLine));
    EXPECT_THAT(ItemArea(10 * perLine), IsArea({30 * onwards.x, 250 + 30 * onwards.y, 100, 100}));
    EXPECT_LE(Copies(), 7 * perLine);

    // Pulls the list 200 past its start without letting go. The seconds after the release give it
    // time to spring back to item 0.
    MoveTo(start - onwards * 200.f, 40);
    Release();
    RunSeconds(3);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(Window().first, 0);
    EXPECT_THAT(ItemArea(0), IsArea({0, 250, 100, 100}, 0.2f));
  }
}

TEST_F(ListTest, TellsOfBothEndsAndHasNoneWithoutACount) {
  Build(Kind::Grid, 29);
  Eval(R"(told = {}
    list.onItemReachHead = function(at) table.insert(told, "head " .. tostring(at)) end
    list.onItemReachTail = function(at) table.insert(told, "tail " .. tostring(at)) end)");
  // Position 1 is the end of the data and 0 its start. The handlers get true on arrival and false
  // on leaving, and in both moves the tail reports before the head.
  for (float position : {1.f, 0.f}) {
    Eval(Concat("list.verticalNormalizedPosition = ", position));
    RunFrames();
  }
  EXPECT_EQ(Eval("return table.concat(told, ', ')"), "tail true, head false, tail false, head true");

  Build(Kind::Column, -1);
  Press({50, 300});
  MoveTo({50, 50}, 5);
  // A count of -1 means data without ends, so positions go negative: 250 pixels before item 0 lies
  // item -3, which spans -300 to -200.
  EXPECT_EQ(Window().first, -3);
}

TEST_F(ListTest, RefreshesStartWhereTheyAreAskedToAndScrollsEndAtTheirAnchors) {
  Build(Kind::Grid, 100);
  Refresh(RefreshTo::Custom, 7);
  // Position 7 is in the middle of a line, so the window starts at that line's first item, 6. Four
  // lines of three are needed to cover 350 pixels, which gives 18.
  EXPECT_EQ(Window(), std::pair(6, 18));
  EXPECT_EQ(list->GetDataPosOnLastPageFirst(), 93);
  EXPECT_EQ(list->GetDataPosOnFirstPageFirst(), 6);

  Build(Kind::Column, 20);
  EXPECT_EQ(list->GetDataPosOnFirstPageFirst(), 3);
  // Called directly, without frames, to see the start that the refresh itself picks: three whole
  // lines fit, and 20 - 3 = 17.
  list->DoRefreshToTarget(RefreshTo::Bottom, 0, ScrollTo::None);
  EXPECT_EQ(Window(), std::pair(17, 20));

  Build(Kind::Column, 20);
  list->scrollSpeed = 3;
  // The order matters, since Line counts from where the case before it ended: Bottom leaves 17 as
  // the first whole item, and 17 - 10 = 7. Position 99 is cut to 19, which cannot reach the top
  // because the data ends there, so it rests at y 0.
  const struct {
    ScrollTo mode;
    int custom, target;
    float y;
  } cases[] = {{ScrollTo::AnchorCenter, 12, 12, 125}, {ScrollTo::AnchorTop, 3, 3, 250},
               {ScrollTo::Bottom, 0, 19, 0},          {ScrollTo::Line, -10, 7, 250},
               {ScrollTo::AnchorTop, 99, 19, 0},      {ScrollTo::Top, 0, 0, 250}};
  for (const auto& c : cases) {
    list->DoScrollToTarget(c.mode, c.custom);
    RunSeconds(5);
    EXPECT_FALSE(list->scrolling);
    EXPECT_NEAR(ItemArea(c.target).y, c.y, 0.2f) << c.target;
  }
}

TEST_F(ListTest, AStagedRefreshThatIsCutShortLeavesTheListWorking) {
  // Three ways to cut the staged loading short, by a scroll, another refresh or switching the
  // object off and on, and one that lets it finish.
  const std::function<void()> interruptions[] = {[this] { list->DoScrollToTarget(ScrollTo::Top, 0); },
                                                 [this] { list->RefreshSimpleScroll(RefreshTo::Top); },
                                                 [this] {
                                                   for (bool active : {false, true})
                                                     list->GetSceneObject()->SetActive(active);
                                                 },
                                                 [this] { RunSeconds(1); }};
  for (const auto& interrupt : interruptions) {
    Build(Kind::Column, 50);
    list->enableLoadAnimation = true;
    list->loadCountOnce = 2;
    list->loadAnimationTime = 0.1f;
    Refresh(RefreshTo::Top);
    EXPECT_EQ(Window(), std::pair(0, 2));
    // The return value is the length added. It is 0 while batches are still loading, and 100, the
    // height of one line, once the list accepts lines again.
    EXPECT_EQ(list->InsertItemLineToTail(), 0);
    interrupt();
    EXPECT_EQ(list->InsertItemLineToTail(), 100);
  }
}

TEST_F(ListTest, TheSimpleRefreshLinesUpWithEitherEnd) {
  for (Kind kind : {Kind::Column, Kind::Row}) {
    Build(kind, 20);
    list->RefreshSimpleScroll(RefreshTo::Bottom);
    RunFrames(2);
    // The 20 items are 2000 long, so the view starts at 1650, inside item 16.
    EXPECT_EQ(Window(), std::pair(16, 20));
    EXPECT_THAT(ItemArea(19), IsArea(kind == Kind::Row ? Rect{250, 250, 100, 100} : Rect{0, 0, 100, 100}));
    list->RefreshSimpleScroll(RefreshTo::Top);
    RunFrames(2);
    EXPECT_EQ(Window(), std::pair(0, 4));
  }
  list->RefreshSimpleScroll(RefreshTo::Solid);
  EXPECT_THAT(TakeLines(LogType::Warning), ElementsAre("Only Support RefreshTo.Top and  RefreshTo.Bottom"));
}

TEST_F(ListTest, EditsDrawOnlyWhatIsNewAndKeepAGridsColumns) {
  Build(Kind::Column, 20);
  Refresh(RefreshTo::Custom, 5);
  drawn.clear();
  list->AddItemByDataPos(6);
  EXPECT_EQ(Window(), std::pair(5, 10));
  list->RemoveItemByDataPos(7);
  list->RemoveItemByDataPos(0);
  EXPECT_EQ(Window(), std::pair(4, 9));
  // Adding at 6 draws the new item. Removing 7 leaves a gap at the end that position 9 fills.
  // Removing 0, which lies before the window, just renumbers the shown items and draws nothing.
  EXPECT_THAT(drawn, ElementsAre(6, 9));
  EXPECT_EQ(list->dataTotalCount, 19);
  list->ClearItemList();
  EXPECT_EQ(Window(), std::pair(0, 0));

  Build(Kind::Grid, 14);
  Refresh(RefreshTo::Bottom);
  list->AddItemByDataPos(14);
  const auto [head, tail] = Window();
  // With a head of 0 the removal below would hit a shown item and test something else.
  ASSERT_GT(head, 0);
  EXPECT_EQ(tail, 15);
  drawn.clear();
  list->RemoveItemByDataPos(0);
  EXPECT_EQ(Window(), std::pair(head, 14));
  // Every later item moves one column back while the head stays at the start of a line, so the
  // whole window is drawn anew, unlike in a column.
  EXPECT_EQ(drawn.size(), 14 - head);
}

TEST_F(ListTest, ABarJumpsOverTheDataWithFewCopiesAndDoesNotEndAFling) {
  Build(Kind::Column, 1000);
  const auto bar = Add<XUIScrollBar>(AddImage(*canvas, {400, 0, 20, 350}));
  bar->SetDirection(Scrollbar::Direction::TopToBottom);
  bar->SetHandleRect(AddRect(*bar, {}));
  list->SetScrollbar(kAxisY, bar);
  RunFrames();
  // The view's share of the content: 350 / (1000 * 100).
  EXPECT_FLOAT_EQ(bar->Size(), 0.0035f);
  Tap({410, 175});
  // A tap halfway down the bar scrolls to 0.5 * (100000 - 350) = 49825. Item 500 starts at 50000,
  // 175 below the top of the view.
  EXPECT_NEAR(ItemArea(500).YMax(), 175, 0.1f);
  EXPECT_LE(Copies(), 10);

  list->dataTotalCount = 100000;
  for (float position : {1.f, 0.7f}) {
    drawn.clear();
    list->SetNormalizedPosition(position, kAxisY);
    EXPECT_NEAR(Window().first, position * 100000, 8);
    // Going from 1 to 0.7 passes about 30000 entries, so this bound fails if the list walks
    // through them one by one.
    EXPECT_LT(drawn.size(), 1100);
  }
  // The bar is kept up to date during these frames, and that must not set the speed back to zero.
  list->m_Velocity = {0, 1000};
  RunFrames(20);
  EXPECT_GT(list->m_Velocity.y, 400);
}

TEST_F(ListTest, TheCentreModeSettlesOnTheNearestEntry) {
  Build(Kind::Column, 10);
  std::vector<int> chosen;
  std::map<int, float> closeness;
  list->onCenterModeSelChange = [&](auto, int dataPos) { chosen.push_back(dataPos); };
  list->onCenterModeLateUpdate = [&](auto, int dataPos, float value) { closeness[dataPos] = value; };
  list->SetCenterMode(true);
  Press({50, 300});
  MoveTo({50, 200}, 5);
  RunSeconds(1);
  Release();
  RunSeconds(1);
  // The view's centre is at 175. Item 1 starts out nearest with its centre at 200; after the drag
  // of 100 down, item 0 is at 200 instead.
  EXPECT_THAT(chosen, ElementsAre(1, 0));
  EXPECT_NEAR(ItemArea(0).Center().y, 175, 0.01f);
  // Item 1 rests 100 from the centre, and closeness falls with that distance as a share of the
  // view's 350.
  EXPECT_NEAR(closeness[1], 1 - 100 / 350.f, 0.001f);
}

TEST_F(ListTest, SurvivesWhateverAHandlerDoesAndAnEmptyPool) {
  for (const char* sabotage : {"error('oops')", "list:DoRefreshToTarget(3)", "list:ClearItemList()",
                               "list.csItemPool.itemTemplate = nil", "list.sceneObject:SetActive(false)",
                               "Engine.DestroyNow(list.sceneObject)"}) {
    for (const char* handler : {"onItemDraw", "onItemReturn", "onItemReachHead"}) {
      SCOPED_TRACE(Concat(handler, ": ", sabotage));
      Build(Kind::Grid, 200);
      // The handler removes itself before it does its damage, so it strikes once, in the middle of
      // the drag. The ran flag proves that it was reached at all.
      Eval(Concat("ran = false; list.", handler, " = function() list.", handler, " = nil; ran = true; ",
                  sabotage, " end"));
      Press({50, 300});
      MoveTo({50, 1300}, 8);
      Release();
      EXPECT_EQ(Eval("return ran"), "true");
      // The list may be gone by now. If it is not, its head must still be at the start of a line
      // of three.
      EXPECT_TRUE(!list || Window().first % 3 == 0);
      EXPECT_FALSE(list && list->IsDragging());
      EXPECT_THAT(TakeErrors(), testing::Each(testing::ContainsRegex("oops|objectpool get null")));
    }
  }
}

TEST_F(ListTest, KeepsItsWindowThroughAnyMixOfCallsAlsoFromHandlers) {
  for (Kind kind : {Kind::Column, Kind::Row, Kind::Grid}) {
    Build(kind, 60);
    // The fixed seed makes a failure repeatable. Positions reach two beyond either end on purpose.
    // A handler refreshes in about one call of forty, and depth stops the handlers of that inner
    // refresh from starting another. The function anyCall is global so that later Eval calls find
    // it.
    Eval(R"(
      math.randomseed(7)
      local random, depth = math.random, 0
      local function position() return random(-2, list.dataTotalCount + 2) end
      local calls = {
        function() list.enableLoadAnimation = random(2) == 1; list:DoRefreshToTarget(random(0, 3), position()) end,
        function() list.dataTotalCount = random(60); list:RefreshSimpleScroll(random(0, 1)) end,
        function() list:DoScrollToTarget(random(0, 6), position()) end,
        function() list:AddItemByDataPos(position()) end,
        function() list:RemoveItemByDataPos(position()) end,
        function() list.normalizedPosition = {x = random(), y = random()} end,
        function() list.velocity = {x = random(-9000, 9000), y = random(-9000, 9000)} end,
      }
      function anyCall() calls[random(#calls)]() end
      local function sometimesRefresh()
        if depth > 0 or random(40) > 1 then return end
        depth = 1; calls[random(2)](); depth = 0
      end
      list.onItemDraw, list.onItemReturn = sometimesRefresh, sometimesRefresh
      list.onItemReachHead, list.onItemReachTail = sometimesRefresh, sometimesRefresh)");
    for (int call = 0; call < 400 && !HasFailure(); ++call) {
      Eval("anyCall()");
      // Runs 0 to 4 frames, so the window is also checked straight after a call, before a frame
      // could repair it.
      RunFrames(call % 5);
      EXPECT_LE(Window().second, list->dataTotalCount) << call;
    }
  }
}

TEST_F(ListTest, TheTestModeShowsNumbersAndGivesTheTemplateBack) {
  Build(Kind::Column, 20);
  Eval("list:TestMode()");
  EXPECT_EQ(Eval("return list:GetItemByPos(2).sceneObject:GetComponentInChildren(Engine.PlainText).text"),
            "2");
  Eval("list:TestMode()");
  // Leaving the mode discards the copies with number labels instead of parking them, or they would
  // come back in the next refresh.
  EXPECT_EQ(Copies(), 0);
  Refresh(RefreshTo::Solid);
  EXPECT_EQ(list->GetItemByPos(2)->ChildCount(), 0);
}

TEST_F(ListTest, APlainScrollRectAlwaysReportsTheMiddle) {
  const auto view = Add<XScrollRect>(AddImage(*canvas, {0, 0, 100, 100}));
  view->SetContent(AddRect(*view, {0, 0, 100, 500}));
  Expose("view", view);
  Eval("view.onValueChanged:Add(function(position) told = position end)");
  Eval(
      "view.movementType = XFrameWork.XScrollRect.MovementType.Clamped; view.verticalNormalizedPosition = "
      "0.25");
  RunFrames();
  // The content is 400 longer than the view, and 0.25 * 400 = 100 of it lies below.
  EXPECT_EQ(AreaOf(*view->Content()).y, -100);
  // The handler hears that something moved, but not where: it gets 0.5 on both axes although the
  // position is 0.25.
  EXPECT_EQ(Eval("return told.x, told.y"), "0.5 0.5");
}

}  // namespace
}  // namespace XFrameWork
