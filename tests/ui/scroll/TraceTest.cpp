/*
 * Checks a scroll area that places its items by arithmetic on size, gap and position, without a
 * layout group. Objects come from JSON templates: the scroll component holds the position, and the
 * view on its content turns that into a window of items taken from a pool. Build makes such a
 * pair, hooks the draw handler and refreshes once; tests then move the scroll by drag, fling, jump
 * or script. Window compares the items with the view's own range, so most tests end in it. Later
 * tests add a second view, handlers that interfere, and unusable numbers.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/host/InputFeed.h"
#include "engine/scene/Template.h"
#include "engine/text/UIText.h"
#include "support/UITest.h"
#include "ui/scroll/XUITraceItem.h"
#include "ui/scroll/XUITraceView.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// The parse result is dereferenced at once, so the text has to be a valid template. References to
// built-in assets go through the resolver.
Handle<SceneObject> Make(std::string_view json, const Handle<Transform>& parent) {
  return Template::Instantiate(*Template::Parse(json, "Trace.prefab", BuiltinAssets::Resolve), parent);
}

// A view of 300 by 300 at the origin, with ten items of 100 and gaps of 10 that run along one axis. More
// children may go into the view, or beside it.
std::string TraceJson(bool horizontal, std::string_view direction, std::string_view viewChildren = "",
                      std::string_view areaChildren = "") {
  // Object references such as "." and "Content" are paths from the template's root, which is why
  // the view inside Content can name the scroll as ".". Extra children are pasted straight after
  // an existing one, so they must begin with a comma.
  return Concat(R"({"name": "Trace", "transform": {"$type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [300, 300]},
    "components": [{"$type": "Engine.UIImage"}, {"$type": "XUITraceScroll", "IsHorizontal": )",
                horizontal ? "true" : "false", R"(, "m_ContentView": "Content"}],
    "children": [{"name": "Content", "transform": {"$type": "RectTransform", "sizeDelta": [300, 300]},
      "components": [{"$type": "XUITraceView", "traceScroll": ".", "uiTraceDirection": ")",
                direction, R"(", "mItemWidth": 100, "mItemHeight": 100, "mItemSpace": 10, "mDataCount": 10}],
      "children": [
        {"name": "ItemTemplate", "transform": {"$type": "RectTransform", "sizeDelta": [100, 100]},
         "components": [{"$type": "Engine.UIImage"}]},
        {"name": "ItemRoot", "transform": {"$type": "RectTransform"}})",
                viewChildren, "]}", areaChildren, "]}");
}

class TraceTest : public UITest {
 public:
  void Build(std::string_view json) {
    // Lets one test build several areas. The earlier area would otherwise stay on the canvas and
    // could take the input.
    if (scroll) DestroyNow(scroll->GetSceneObject());
    scroll = Make(json, canvas->GetTransform())->GetComponent<XUITraceScroll>();
    view = scroll->GetComponentInChildren<XUITraceView>();
    // Set after creation and before the refresh, so the first window already goes through it. The
    // third argument is expected to be 0 in each draw recorded here.
    view->onItemDraw = [this](XUITraceView::Item, int dataPos, int from, bool reset) {
      drawn.push_back(dataPos);
      EXPECT_EQ(from, 0);
      resets += reset;
    };
    Expose("scroll", scroll);
    Expose("view", view);
    scroll->RefreshToTarget();
    RunFrames();
    drawn.clear();
  }

  // Looked up afresh on each call because Build replaces the view. It must not be used when the
  // template has no ItemRoot.
  Transform& Root() const { return *view->GetTransform()->Find("ItemRoot"); }

  // Also checks that the children are exactly the window's items, in order, each at its place.
  std::pair<int, int> Window() {
    const auto [head, tail] = std::pair(view->DataHead(), view->DataTail());
    EXPECT_EQ(Root().ChildCount(), tail - head);
    for (int i = 0; i < Root().ChildCount(); ++i) {
      const Handle<Transform> item = Root().GetChild(i);
      EXPECT_EQ(item->Name(), Concat("{", head + i, "}"));
      EXPECT_EQ(item->GetComponent<XUITraceItem>()->dataPos, head + i);
      EXPECT_EQ(item->GetComponent<XUITraceItem>()->traceScroll, scroll);
    }
    return {head, tail};
  }

  // Reads the component along the scroll axis, so callers need not care which way the area runs.
  float Position() const { return scroll->CurrentPosition()[scroll->ScrollAxis()]; }
  // Adds shown and parked copies, so it grows just when the pool had to make a new one.
  int Copies() const {
    return Root().ChildCount() +
           view->GetTransform()->Find("ItemPool")->GetComponent<XSimplePool>()->GetPoolChildCount();
  }

  Handle<XUITraceScroll> scroll;
  Handle<XUITraceView> view;
  std::vector<int> drawn;
  // Build does not reset this count, unlike drawn, so it covers the whole test.
  int resets = 0;
};

TEST_F(TraceTest, CreationAnchorsTheViewAndMakesItsPoolOrSaysWhatIsMissing) {
  Build(TraceJson(false, "LEFTORBOTTOM"));
  // The pool is put first among the children and is inactive, which hides whatever is parked in
  // it.
  const Handle<Transform> pool = view->GetTransform()->GetChild(0);
  EXPECT_EQ(pool->Name(), "ItemPool");
  EXPECT_FALSE(pool->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(view->GetTransform()->Find("ItemTemplate")->GetSceneObject()->IsActiveSelf());
  const auto& own = *view->GetTransform().As<RectTransform>();
  EXPECT_EQ(own.AnchorMin(), Vector2(0.5f, 1));
  EXPECT_EQ(own.Pivot(), Vector2(0.5f, 1));
  EXPECT_EQ(Window(), std::pair(0, 3));
  // The first item is at the top, at y 200, and each next one is 110 lower: 200 - 2 * 110 = -20.
  // Across the axis it is centred, (300 - 100) / 2 = 100.
  EXPECT_THAT(AreaOf(*Root().GetChild(2)), IsArea({100, -20, 100, 100}));

  // A pool that was given is used; one without its component gets one.
  Build(TraceJson(true, "TOPORRIGHT", R"(, {"name": "ItemPool"})"));
  EXPECT_EQ(view->GetTransform()->GetChild(0)->Name(), "ItemTemplate");
  // Copies reads the pool through its component, so this also shows that the bare ItemPool object
  // was given one.
  EXPECT_EQ(Copies(), 3);
  EXPECT_THAT(AreaOf(*Root().GetChild(1)), IsArea({110, 100, 100, 100}));

  for (const char* lost : {"ItemTemplate", "ItemRoot"}) {
    std::string json = TraceJson(false, "TOPORRIGHT");
    // Renames one part by replacing its quoted name; the 2 accounts for the quotes. Window cannot
    // be used afterwards, as it needs the root, so the tail is checked instead.
    json.replace(json.find(Concat("\"", lost, "\"")), strlen(lost) + 2, "\"Other\"");
    Build(json);
    EXPECT_FALSE(view->IsViewValid());
    EXPECT_EQ(view->DataTail(), 0) << lost;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("trace view item template is null", "trace view item root is null"));
}

TEST_F(TraceTest, RefreshesMeasureTheContentAndClampToIt) {
  Build(TraceJson(true, "TOPORRIGHT"));
  // Ten items and nine gaps make 10 * 100 + 9 * 10 = 1090. The length is kept in y even though
  // this area is horizontal.
  EXPECT_EQ(scroll->m_size, Vector2(0, 1090));
  // Mode 1 goes to the given item and mode 0 stays put. Item 9 would need -990, but the content
  // ends at 1090 - 300 = 790. Item 3 lies at 3 * 110 = 330.
  const struct {
    int mode, custom;
    float position;
  } cases[] = {{1, 9, -790}, {0, 0, -790}, {1, -4, 0}, {1, 0, 0}, {1, 3, -330}};
  for (const auto& c : cases) {
    scroll->DoRefreshToTarget(c.mode, c.custom);
    EXPECT_EQ(scroll->CurrentPosition(), Vector2(c.position, 0)) << c.mode << " " << c.custom;
  }
  // The view covers 330 to 630. Items 3 to 5 reach into it, and item 2 is kept as a spare in
  // front.
  EXPECT_EQ(Window(), std::pair(2, 6));
  EXPECT_THAT(AreaOf(*view->GetItemByDataPos(3)), IsArea({0, 100, 100, 100}));

  // Content shorter than the view does not move.
  view->SetDataCount(2);
  scroll->DoRefreshToTarget(1, 1);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Window(), std::pair(0, 2));
}

TEST_F(TraceTest, ADragOnTheItemsScrollsThemAndRecyclesWhatLeavesTheWindow) {
  // The two directions mirror each other: with LEFTORBOTTOM the list advances on an upward drag
  // and its position grows, with TOPORRIGHT on a downward drag and it falls.
  for (const char* direction : {"LEFTORBOTTOM", "TOPORRIGHT"}) {
    Build(TraceJson(false, direction));
    const float onwards = direction[0] == 'L' ? 1.f : -1.f;
    // The drag begins at its first step, 30 pixels on.
    Press({150, 150});
    MoveTo({150, 150 + onwards * 600}, 20);
    EXPECT_EQ(Position(), onwards * 570);
    // At 570 the first item in view is 5, since 570 / 110 is a little over 5, with one spare
    // before it. Item 8 starts at 880, just past the view's end at 870.
    EXPECT_EQ(Window(), std::pair(4, 8));
    EXPECT_LE(Copies(), 7);
    // Drags beyond the end stay at the end.
    MoveTo({150, 150 + onwards * 2000}, 20);
    EXPECT_EQ(Position(), onwards * 790);
    EXPECT_EQ(Window(), std::pair(6, 10));
    Release();
    RunFrames(2);
    EXPECT_FALSE(scroll->IsDragging());
  }
  EXPECT_THAT(drawn, testing::Contains(9));
}

TEST_F(TraceTest, TheRightButtonDoesNotDrag) {
  Build(TraceJson(false, "LEFTORBOTTOM"));
  // Feeds the mouse directly in order to choose the button. The path of 240 pixels is far longer
  // than the step that starts a drag elsewhere in these tests.
  InputFeed::MouseMove({150, 150});
  InputFeed::MouseDown(MouseButton::Right);
  RunFrames();
  for (float y = 180; y < 400; y += 30) {
    InputFeed::MouseMove({150, y});
    RunFrames();
  }
  InputFeed::MouseUp(MouseButton::Right);
  RunFrames();
  EXPECT_EQ(Position(), 0);
  EXPECT_FALSE(scroll->IsDragged());
}

TEST_F(TraceTest, AFlingDeceleratesAndStopsBelowTheThresholdAndWithoutInertiaAtOnce) {
  Build(TraceJson(false, "LEFTORBOTTOM"));
  scroll->m_Velocity = {0, 300};
  RunFrames(50);
  // A frame lasts 0.02 seconds, so 50 frames are one second, in which the speed falls to 0.135 of
  // what it was.
  EXPECT_NEAR(scroll->m_Velocity.y, 300 * 0.135f, 0.01f);
  const float travelled = Position();
  // The sum of the 50 steps, each at the speed after its decay.
  EXPECT_NEAR(travelled, 127.0f, 0.1f);
  RunSeconds(4);
  // Decay alone would come close to zero without reaching it, so an exact zero shows the cut-off.
  // The end of the content is not the cause: the fling covers less than 150 of the 790 available.
  EXPECT_EQ(scroll->m_Velocity, Vector2());
  const float rest = Position();
  RunFrames(5);
  EXPECT_EQ(Position(), rest);
  EXPECT_GT(rest, travelled);

  // A finger's speed carries on after it lets go, and not at all without inertia.
  for (bool inertia : {true, false}) {
    Eval(Concat("scroll.inertia = ", inertia ? "true" : "false"));
    scroll->DoRefreshToTarget(1, 0);
    Press({150, 150});
    MoveTo({150, 300}, 5);
    Release();
    const float released = Position();
    RunFrames(10);
    // One comparison serves both rounds: the position must have grown with inertia and must not
    // have without it.
    EXPECT_EQ(Position() > released, inertia);
  }
}

TEST_F(TraceTest, JumpsReuseTheItemsAndABackgroundFollowsAtItsOwnRate) {
  Build(TraceJson(false, "LEFTORBOTTOM", "",
                  R"(, {"name": "Back", "transform": {"$type": "RectTransform", "sizeDelta": [300, 300]},
      "components": [{"$type": "XUITraceView", "traceScroll": ".", "uiTraceDirection": "LEFTORBOTTOM",
        "mItemWidth": 100, "mItemHeight": 100, "mItemSpace": 10, "mDataCount": 10, "bEnableSpeedRate": true,
        "mSpeedRate": 0.5}],
      "children": [{"name": "ItemTemplate", "transform": {"$type": "RectTransform"}},
                   {"name": "ItemRoot", "transform": {"$type": "RectTransform"}}]})"));
  Eval(R"(scroll.BackgroundView = scroll.transform:Find("Back"):GetComponent(XFrameWork.XUITraceView))");
  const auto back = scroll->GetTransform()->Find("Back")->GetComponent<XUITraceView>();

  scroll->DoRefreshToTarget(1, 6);
  // Item 6 is at 660, and the window again has one spare in front. Going from 0 to 3 straight to 5
  // to 9 draws just the four new items and makes one copy more.
  EXPECT_EQ(Window(), std::pair(5, 9));
  EXPECT_THAT(drawn, ElementsAre(5, 6, 7, 8));
  EXPECT_EQ(Copies(), 4);
  // Half the rate turns 660 into 330, and the background works out its window from that position.
  EXPECT_EQ(back->mCurrentPos, Vector2(0, 330));
  EXPECT_EQ(back->CalcVisibleItem(), std::pair(2, 6));
  EXPECT_EQ(back->GetTransform()->Find("ItemRoot")->ChildCount(), 4);

  // One pitch on: one line goes at the head and one comes at the tail.
  drawn.clear();
  scroll->DoRefreshToTarget(1, 7);
  EXPECT_EQ(Window(), std::pair(6, 10));
  EXPECT_THAT(drawn, ElementsAre(9));
  EXPECT_EQ(view->GetItemByDataPos(5), nullptr);
  // Position 5 has left the window, so this call draws nothing. The expected list therefore goes
  // from 9 to 7, followed by the four draws of DrawAllItems.
  view->DrawItemByDataPos(5);
  view->DrawItemByDataPos(7);
  view->DrawAllItems();
  EXPECT_THAT(drawn, ElementsAre(9, 7, 6, 7, 8, 9));
  EXPECT_EQ(resets, 1);

  view->SetDataCount(0);
  scroll->DoRefreshToTarget(0, 0);
  EXPECT_EQ(Window(), std::pair(0, 0));
  // With no data the items go back to the pool and are not destroyed.
  EXPECT_EQ(Copies(), 4);
}

TEST_F(TraceTest, ShrunkenDataLeavesAnEmptyWindowThatRefillsCleanly) {
  Build(TraceJson(false, "TOPORRIGHT"));
  view->SetDataCount(20);
  scroll->DoRefreshToTarget(1, 6);
  EXPECT_EQ(Window(), std::pair(5, 9));
  // The new window starts past the data: head 8, and the data ends at 7.
  view->SetDataCount(7);
  // 1000 / 110 gives item 9, less one spare is head 8. The tail must not fall back to the data's
  // end at 7, or the window would have a negative length.
  scroll->UpdatePosition(0, -1000);
  view->UpdateView();
  EXPECT_EQ(Window(), std::pair(8, 8));
  view->SetDataCount(20);
  scroll->DoRefreshToTarget(1, 6);
  EXPECT_EQ(Window(), std::pair(5, 9));
}

TEST_F(TraceTest, AHandlerMayMoveOrDestroyTheViewWhileItDraws) {
  Build(TraceJson(false, "LEFTORBOTTOM"));
  // Position 4 comes up in the middle of the outer refresh. The inner jump to the start must win,
  // so the outer pass may not go on placing items for its old position. Nor does the inner one
  // draw 4 again, since its window ends at 3.
  Eval(R"(view.onItemDraw = function(item, dataPos)
      if dataPos == 4 then scroll:DoRefreshToTarget(1, 0) end
    end)");
  scroll->DoRefreshToTarget(1, 3);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Window(), std::pair(0, 3));
  EXPECT_THAT(AreaOf(*view->GetItemByDataPos(0)), IsArea({100, 200, 100, 100}));

  // The target is cut to 790, whose window is 6 to 10, so the area disappears with items still to
  // be drawn. The frames afterwards would expose any later use of it.
  Eval(R"(view.onItemDraw = function(item, dataPos)
      if dataPos == 7 then Engine.DestroyNow(scroll.sceneObject) end
    end)");
  scroll->DoRefreshToTarget(1, 8);
  EXPECT_FALSE(scroll);
  RunFrames(2);
}

TEST_F(TraceTest, BadSizesAndPositionsGiveNoWindow) {
  Build(TraceJson(false, "TOPORRIGHT"));
  // Size and gap of zero make a pitch of zero, by which no index can be computed, so the window
  // has to be empty.
  Eval("view.mItemHeight = 0 view.mItemSpace = 0 scroll:RefreshToTarget()");
  EXPECT_EQ(Window(), std::pair(0, 0));
  // Size plus gap no longer fits 32 bits. The content is 19 such units long and a pitch is two, so
  // the end lies in item 9; with the spare before it the window is 8 to 10.
  Eval("view.mItemHeight = 2147483647 view.mItemSpace = 2147483647 scroll:DoRefreshToTarget(1, 2147483647)");
  EXPECT_EQ(Window(), std::pair(8, 10));
  // In Lua 0/0 is not a number. Such a position counts as the start, and EnsureInRectangle turns
  // it into 0, as it does the 5 on the axis that does not scroll.
  Eval(
      "view.mItemHeight = 100 view.mItemSpace = 10 scroll.m_currentPos = {x = 0, y = 0/0} view:UpdateView()");
  EXPECT_EQ(Window(), std::pair(0, 3));
  EXPECT_EQ(Eval("local p = scroll:EnsureInRectangle({x = 5, y = 0/0}) return p.x == 0 and p.y == 0"),
            "true");
}

TEST_F(TraceTest, TheFrameworksTemplateIsAWorkingList) {
  const auto object = Template::Instantiate(*BuiltinAssets::Find<SceneObject>("Builtin/TraceView.prefab"),
                                            canvas->GetTransform());
  scroll = object->GetComponent<XUITraceScroll>();
  view = scroll->GetComponentInChildren<XUITraceView>();
  Expose("scroll", scroll);
  // The count comes before the jump, as 40 would otherwise be cut to the data there is. The
  // handler must be in place by then too, for the jump is what draws the labels.
  Eval(R"(local view = scroll.ContentView
    view.DataCount = 100
    view.onItemDraw = function(item, dataPos)
      item:Find("Label"):GetComponent(Engine.UIText).text = "Line " .. dataPos
    end
    scroll:DoRefreshToTarget(1, 40))");
  RunFrames();
  EXPECT_EQ(Window(), std::pair(39, 47));
  EXPECT_EQ(view->GetItemByDataPos(40)->Find("Label")->GetComponent<UIText>()->GetText(), "Line 40");
}

}  // namespace
}  // namespace XFrameWork
