/*
 * Tests dragging an element inside a window, where either a copy or the element itself follows the
 * pointer. The fixture builds a 400 pixel window and one draggable square, and the tests set the
 * drag's mode, restriction or root before a simulated press, move and release. They then check
 * three things together: where the element and its copy are, which events the scripts heard, and
 * whether a DragRoot was made under the window. Some tests call the drag methods directly when
 * only the decision or the drawn picture matters.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/Template.h"
#include "support/PixelTest.h"
#include "support/UITest.h"
#include "ui/controls/XUIDrag.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;
using Mode = XUIDrag::DragMode;

// A 100 pixel image at the bottom left of a window, which can be dragged; the scripts log its events.
class DragTest : public UITest {
 public:
  DragTest() {
    window = AddRect(*canvas, {0, 0, 400, 400}, "Window");
    Add<UIImage>(window);
    // The unnamed child with an image gives the copy a second graphic, so the check that a copy
    // ignores the pointer covers children as well.
    const auto element = Template::Instantiate(*Template::Parse(R"({"name": "Element",
        "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                      "sizeDelta": [100, 100]},
        "components": [{"$type": "Engine.UIImage"}, {"$type": "XUIDrag"}],
        "children": [{"components": [{"$type": "Engine.UIImage"}]}]})",
                                                                "Element.prefab", BuiltinAssets::Resolve),
                                               window);
    drag = element->GetComponent<XUIDrag>();
    // Copies are placed under this object, and without it none is made.
    drag->rootParent = window->GetSceneObject();
    Expose("drag", drag);
    Eval(R"(log = ''
      for _, name in ipairs({'onBeginDrag', 'onDrag', 'onEndDrag'}) do
        drag[name] = function(event) assert(event.position) log = log .. name .. ' ' end
      end)");
    RunFrames();
  }
  std::string Log() { return Eval("local l = log; log = ''; return l"); }
  Handle<Transform> Element() const { return drag->GetTransform(); }
  // From where it was made.
  Vector3 Moved() const { return Element()->LocalPosition() - kStart; }
  // Counts the holders of copies under the window: 0 means no copy was made, and 1 after several
  // drags means that the holder is used again.
  int DragRoots() const {
    return static_cast<int>(std::ranges::count_if(
        window->Children(), [](const Handle<Transform>& child) { return child->Name() == "DragRoot"; }));
  }

  // The element's local position at the window's bottom left, from the window's centre.
  static constexpr Vector3 kStart{-200, -200, 0};

  Handle<RectTransform> window;
  Handle<XUIDrag> drag;
};

TEST_F(DragTest, ACopyFloatsAboveTheWindowAndGoesAwayAtTheEnd) {
  // The mode, and the element's scale during and after the drag.
  const struct {
    Mode mode;
    float during;
    float after;
  } cases[] = {{Mode::DragClone, 2, 2}, {Mode::DragCloneHideOrigin, 0, 1}};
  for (const auto& c : cases) {
    drag->dragMode = c.mode;
    // Set anew on each pass, since the mode that hides the element does so with scale 0 and ends
    // at 1. The doubled scale also shows that the copy takes it over: 100 pixels become 200.
    Element()->SetLocalScale(Vector3(2));
    Press({50, 50});
    MoveTo({150, 250}, 4);
    ASSERT_TRUE(drag->dragTrans);
    // Kept in a handle of its own because dragTrans is cleared at the end, and the test still has
    // to ask whether the copy itself is gone.
    const Handle<SceneObject> copy = drag->dragTrans->GetSceneObject();
    EXPECT_EQ(copy->GetTransform()->Parent()->Name(), "DragRoot");
    EXPECT_EQ(window->Children().back()->Name(), "DragRoot") << "drawn above the window's children";
    // The copy is centred on the pointer: 150 - 100 = 50 and 250 - 100 = 150 give its lower left
    // corner.
    EXPECT_THAT(AreaOf(*drag->dragTrans), IsArea({50, 150, 200, 200}));
    EXPECT_EQ(Element()->LocalScale(), Vector3(c.during));
    // The copy lies right under the pointer, so a graphic that took the pointer would hide
    // whatever is below it.
    for (const auto& graphic : copy->GetComponentsInChildren<Graphic>())
      EXPECT_FALSE(graphic->IsRaycastTarget());
    // The copy brings along a drag component too, which has to be off so that it does not answer
    // to the pointer itself.
    EXPECT_FALSE(copy->GetComponent<XUIDrag>()->IsEnabled());
    EXPECT_TRUE(drag->isDraging);

    Release();
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(drag->dragTrans);
    EXPECT_FALSE(drag->isDraging);
    EXPECT_EQ(Element()->LocalScale(), Vector3(c.after));
    EXPECT_EQ(Moved(), Vector3(0));
    EXPECT_EQ(Log(), "onBeginDrag onDrag onDrag onDrag onDrag onEndDrag ");
  }
  EXPECT_EQ(DragRoots(), 1);
}

TEST_F(DragTest, TheRestrictionLooksAtTheFirstStep) {
  using Restriction = XUIDrag::Restriction;
  // The sizes of the two steps are compared without their signs. Horizontal refuses {-2, 5}
  // because 2 is less than 5 but accepts {-5, 2}, and a tie such as {5, 5} or {5, -5} begins under
  // either restriction.
  const struct {
    Restriction restriction;
    Vector2 delta;
    bool begins;
  } cases[] = {{Restriction::Horizontal, {5, 5}, true},  {Restriction::Horizontal, {-2, 5}, false},
               {Restriction::Horizontal, {-5, 2}, true}, {Restriction::Vertical, {5, -5}, true},
               {Restriction::Vertical, {5, 2}, false},   {Restriction::None, {0, 9}, true}};
  drag->dragMode = Mode::DragNothing;
  for (const auto& c : cases) {
    drag->restriction = c.restriction;
    PointerEvent event;
    event.delta = c.delta;
    drag->OnBeginDrag(event);
    EXPECT_EQ(drag->isDraging, c.begins)
        << static_cast<int>(c.restriction) << " " << c.delta.x << "," << c.delta.y;
    // Clears isDraging, which would otherwise carry over into the next case.
    drag->OnEndDrag(event);
  }
}

TEST_F(DragTest, ARefusedDragMovesNothingButIsStillHeard) {
  drag->dragMode = Mode::DragOrigin;
  Press({50, 50});
  MoveTo({90, 50}, 2);
  Release();
  EXPECT_EQ(Moved(), Vector3(40, 0, 0)) << "by screen pixels";
  EXPECT_EQ(Log(), "onBeginDrag onDrag onDrag onEndDrag ");

  drag->restriction = XUIDrag::Restriction::Vertical;
  // The first drag left the element between x = 40 and 140, so the press at 100 still hits it. The
  // refused drag tells no onBeginDrag, but its steps and its end are still told.
  Press({100, 50});
  MoveTo({140, 50}, 2);
  Release();
  EXPECT_EQ(Moved(), Vector3(40, 0, 0));
  EXPECT_EQ(Log(), "onDrag onDrag onEndDrag ");

  drag->restriction = XUIDrag::Restriction::None;
  // Without follow the drag does begin and all three events are heard, but the element stays where
  // it is.
  drag->follow = false;
  Press({100, 50});
  MoveTo({140, 50}, 2);
  Release();
  EXPECT_EQ(Moved(), Vector3(40, 0, 0));
  EXPECT_EQ(Log(), "onBeginDrag onDrag onDrag onEndDrag ");
}

TEST_F(DragTest, AWindowIsAlwaysDraggedItself) {
  Expose("element", drag->GetSceneObject());
  // Binding the element as a window is what changes the mode: the test never sets dragMode, yet it
  // reads DragOrigin after the drag. The three functions are empty because only the binding
  // matters.
  Eval(R"(local function nothing() end
          XFrameWork.XLuaBehaviour.BindLua_LWnd(element, {ZeltoAwake = nothing, ZeltoStart = nothing,
                                                          ZeltoDestroy = nothing}))");
  Press({50, 50});
  MoveTo({90, 50}, 2);
  Release();
  EXPECT_EQ(drag->dragMode, Mode::DragOrigin);
  EXPECT_EQ(Moved(), Vector3(40, 0, 0));
  EXPECT_EQ(DragRoots(), 0);
}

TEST_F(DragTest, ACopyWithoutARootParentIsNotMadeAndTheDragGoesOn) {
  drag->dragMode = Mode::DragCloneHideOrigin;
  drag->rootParent = nullptr;
  Element()->SetLocalScale(Vector3(2));
  Press({50, 50});
  MoveTo({90, 50}, 2);
  // Exactly one error for the whole drag, although two steps follow the beginning. With no copy
  // made the element must not be hidden either, so its scale stays 2.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("rootParent must set")));
  EXPECT_FALSE(drag->dragTrans);
  EXPECT_EQ(Element()->LocalScale(), Vector3(2));
  Release();
  EXPECT_EQ(Element()->LocalScale(), Vector3(2));
  EXPECT_EQ(Moved(), Vector3(0));
  EXPECT_EQ(Log(), "onBeginDrag onDrag onDrag onEndDrag ");
}

using DragDrawingTest = PixelTest;

TEST_F(DragDrawingTest, TheCopyIsDrawnAboveTheWindowUntilTheEnd) {
  const auto window = AddRect(*AddCanvas(), {0, 0, 64, 64}, "Window");
  const auto element = AddImage(*window, {0, 0, 16, 16}, kGreen);
  // Added after the element and so drawn above it. Green at {48, 48} therefore shows that the copy
  // lies above the window's later children too.
  AddImage(*window, {32, 32, 32, 32}, kRed);
  const auto drag = Add<XUIDrag>(element);
  drag->rootParent = window->GetSceneObject();
  // The 16 pixel copy is centred here and covers 40 to 56, which leaves {36, 36} to the red image.
  PointerEvent event({48, 48});
  drag->OnBeginDrag(event);
  drag->OnDrag(event);
  DrawFrame();
  EXPECT_THAT(Pixel(48, 48), IsColor(kGreen));
  EXPECT_THAT(Pixel(36, 36), IsColor(kRed));
  EXPECT_THAT(Pixel(8, 8), IsColor(kGreen)) << "a plain copy leaves the element where it is";

  drag->OnEndDrag(event);
  RunFrames();
  DrawFrame();
  EXPECT_THAT(Pixel(48, 48), IsColor(kRed));
}

}  // namespace
}  // namespace XFrameWork
