/*
 * Tests the pointer controls by building small squares on a canvas from JSON, driving them with
 * simulated presses, moves and time, and comparing what happened with what was expected. Most
 * checks go through the script side: a fixture's Make exposes the control, hangs logging handlers
 * on it, and the test's Log reads the text they have gathered and empties it. The order of words
 * in a log is therefore the order of the calls. Looks such as scale and alpha are read straight
 * from the objects, after enough simulated time for an effect to be part way or finished.
 */
#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "support/UITest.h"
#include "ui/controls/XUIButton.h"
#include "ui/controls/XUIClickListener.h"
#include "ui/controls/XUIClickPassThrough.h"
#include "ui/controls/XUIDrag.h"
#include "ui/controls/XUIDragHandler.h"
#include "ui/controls/XUIEventListener.h"
#include "ui/controls/XUISlider.h"
#include "ui/controls/XUIToggle.h"
#include "ui/effects/XUITouchEffect.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;

// A 100 pixel square at the canvas's bottom left.
Handle<SceneObject> MakeRect(const Component& parent, std::string_view components,
                             std::string_view children = "[]") {
  // The components text is pasted between the array's brackets, so it must be a comma-separated
  // list without brackets, while children must bring its own. With anchors and pivot at 0 the
  // square covers 0 to 100 on both axes: {50, 50} is its middle and {300, 300} lies well outside.
  const std::string json = Concat(
      R"({"name": "Square", "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
          "pivot": [0, 0], "sizeDelta": [100, 100]}, "components": [)",
      components, R"(], "children": )", children, "}");
  return Template::Instantiate(*Template::Parse(json, "Test.prefab", BuiltinAssets::Resolve),
                               parent.GetTransform());
}

// The same with an image, which takes the pointer.
Handle<SceneObject> MakeSquare(const Component& parent, std::string_view components,
                               std::string_view children = "[]") {
  // The comma after the image is fixed, so components must hold at least one entry, or the array
  // would end in a stray comma.
  return MakeRect(parent, Concat(R"({"$type": "Engine.UIImage"}, )", components), children);
}

// Scripts log what each handler hears into `log`.
class ButtonTest : public UITest {
 public:
  // The fields text follows the "$type" entry directly, so it is either empty or starts with a
  // comma. A second call replaces button and starts a new log, so a test that calls it in a loop
  // destroys the old square first.
  void Make(std::string_view fields = "") {
    const auto square = MakeSquare(*canvas, Concat(R"({"$type": "XUIButton")", fields, "}"));
    button = square->GetComponent<XUIButton>();
    Expose("button", button);
    // The names are joined into OnDownHandler, OnUpHandler and so on. Each handler also asserts
    // that it is handed the button's own object, so a wrong sender fails the test even where the
    // log would look right.
    Eval(R"(log = ''
      for _, name in ipairs({'Down', 'Up', 'Click', 'Exit', 'Press'}) do
        button['On' .. name .. 'Handler'] = function(object, event)
          assert(object == button.sceneObject)
          log = log .. name .. ' '
        end
      end)");
    RunFrames();
  }
  // Reading empties the log, so each check sees just what came since the last one. A bare call
  // serves to throw entries away.
  std::string Log() { return Eval("local l = log; log = ''; return l"); }
  float Scale() const { return button->GetTransform()->LocalScale().x; }

  Handle<XUIButton> button;
};

TEST_F(ButtonTest, ATapClicksButLeavingWhilePressedDoesNot) {
  Make();
  Tap({50, 50});
  EXPECT_EQ(Log(), "Down Up Click Exit ");

  // Holding for 0.3 s outlasts the default effect time of 0.2 s, so the scale has settled at the
  // default downScale of 0.85 and can be compared exactly.
  Press({50, 50});
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 0.85f);
  MoveTo({300, 300});
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 0.85f) << "the pressed look stays until the release";
  Release();
  EXPECT_EQ(Log(), "Down Exit Up ");
  // Two frames after the release the button is already growing back but need not have arrived,
  // hence the loose comparison before the exact one.
  RunFrames(2);
  EXPECT_GT(Scale(), 0.85f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonTest, CreationPutsTheStoredLookBackUnlessItIsCustom) {
  // Without customZoom the stored downScale, upScale and effectTime give way to 0.85, 1.15 and
  // 0.2. The pressed scale is downScale times resetScale, so it is 0.85 * 2 = 1.7 without
  // customZoom and 0.5 * 2 = 1 with it. The waits of 1.1 s are needed for the custom effectTime of
  // 1 s.
  for (const bool custom : {false, true}) {
    Make(Concat(R"(, "customZoom": )", custom ? "true" : "false",
                R"(, "downScale": 0.5, "upScale": 2, "effectTime": 1,
                "resetScale": 2)"));
    EXPECT_EQ(button->downScale, custom ? 0.5f : 0.85f);
    EXPECT_EQ(button->upScale, custom ? 2 : 1.15f);
    EXPECT_EQ(button->effectTime, custom ? 1 : 0.2f);
    Press({50, 50});
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Scale(), custom ? 1 : 1.7f) << "resetScale is kept either way";
    Release();
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Scale(), 2);
    Destroy(button->GetSceneObject());
    // Gives the destroyed square a frame to go before the next pass puts another in the same
    // place.
    RunFrames();
  }
}

// With effectType 2 the button leaves its scale alone and calls OnEffectHandler instead, with
// released false on the press and true on the release. The first tap comes before a handler is
// set, so the text "false true " stems from the second tap alone.
TEST_F(ButtonTest, ACustomEffectIsToldOfPressAndRelease) {
  Make(R"(, "effectType": 2)");
  Eval("effects = ''");
  Tap({50, 50});
  EXPECT_EQ(Log(), "Down Up Click Exit ") << "without an effect handler";
  Eval(
      "button.OnEffectHandler = function(object, released) effects = effects .. tostring(released) .. ' ' "
      "end");
  Tap({50, 50});
  EXPECT_EQ(Eval("return effects"), "false true ");
  EXPECT_FLOAT_EQ(Scale(), 1);
}

// A positive pressLoop caps the repeats: with 3 the count stops at 3 and the state becomes
// kLongPressDone. Both -1 and 0 set no such end, so after 5 s the count is 5 and the button is
// still in kLongPress.
TEST_F(ButtonTest, AHeldPressRepeatsOnceAnIntervalUntilItsLoopIsDone) {
  // pressLoop, repeats after 2.1 s and after 5 s of holding, and the state then.
  const struct {
    int loop;
    int early;
    int late;
    int state;
  } cases[] = {{3, 1, 3, XUIButton::kLongPressDone},
               {-1, 1, 5, XUIButton::kLongPress},
               {0, 1, 5, XUIButton::kLongPress}};
  Make();
  Eval("button.isPress = true");
  for (const auto& c : cases) {
    button->pressLoop = c.loop;
    Press({50, 50});
    RunSeconds(2.1f);
    EXPECT_EQ(button->ButtonState(), XUIButton::kLongPress);
    EXPECT_EQ(button->pressCount, c.early) << "the first repeat comes as the long press begins";
    RunSeconds(2.9f);
    EXPECT_EQ(button->pressCount, c.late) << c.loop;
    EXPECT_EQ(button->ButtonState(), c.state);
    Release();
    // A long press must not end in a click. The number of Press entries differs from case to case,
    // so only the absence of Click is checked, and reading the log also clears it for the plain
    // press that follows.
    EXPECT_EQ(Log().find("Click"), std::string::npos);

    // A finished long press leaves plain presses as they were.
    Press({50, 50});
    // One second is too short for a long press, so no Press may show up in the log although
    // isPress is still on.
    RunSeconds(1);
    Release();
    EXPECT_EQ(Log(), "Down Up Click Exit ");
  }
}

TEST_F(ButtonTest, WithoutIsPressAHoldIsAPlainPress) {
  Make();
  Press({50, 50});
  // Well past the 2.1 s at which a button with isPress has already repeated once, yet the log
  // shows no Press and the release still clicks.
  RunSeconds(3);
  Release();
  EXPECT_EQ(Log(), "Down Up Click Exit ");
  EXPECT_EQ(button->ButtonState(), XUIButton::kIdle);
}

TEST_F(ButtonTest, DisablingEndsThePressAndTheLoop) {
  Make();
  button->SetIsPress(true);
  Press({50, 50});
  RunSeconds(2.1f);
  // Disabling in mid-hold resets the state, the repeat count and downTime at once, without waiting
  // for the release. The log then stays at "Down Press ", so neither a further repeat nor an Up or
  // Exit is told.
  button->SetEnabled(false);
  EXPECT_EQ(button->ButtonState(), XUIButton::kIdle);
  EXPECT_EQ(button->pressCount, 0);
  EXPECT_EQ(button->downTime, -1);
  RunSeconds(1);
  EXPECT_EQ(Log(), "Down Press ");
  Release();

  button->SetEnabled(true);
  button->GetSceneObject()->SetActive(false);
  // Forces the pressed state while the object is inactive, so that the next real press starts from
  // a leftover state. The log checked below reaches back to before the release, so it also shows
  // that the release and the switching told the scripts nothing.
  button->SetButtonState(XUIButton::kPressed);
  button->GetSceneObject()->SetActive(true);
  Press({50, 50});
  RunSeconds(2.1f);
  EXPECT_EQ(Log(), "Down Press ") << "the next press starts the loop again";
  Release();
}

TEST_F(ButtonTest, HandlersMayDisableOrDestroyTheirButton) {
  Make();
  // The handler disables the button from inside the repeat loop that called it. The loop has to
  // notice this on return, which leaves a single Press after 2.5 s.
  Eval(R"(button.isPress = true
          button.OnPressHandler = function(object) log = log .. 'Press ' button.enabled = false end)");
  Press({50, 50});
  RunSeconds(2.5f);
  EXPECT_EQ(button->ButtonState(), XUIButton::kIdle);
  EXPECT_EQ(Log(), "Down Press ");
  Release();
  Log();

  button->SetEnabled(true);
  // Here the object is destroyed by its own first handler, while the tap is still to be released.
  // No Up or Click may follow, and the handle must read as empty afterwards.
  Eval("button.OnDownHandler = function(object) log = log .. 'Down ' Engine.Destroy(object) end");
  Tap({50, 50});
  RunSeconds(0.5f);
  EXPECT_FALSE(button);
  EXPECT_EQ(Log(), "Down ");
}

TEST_F(ButtonTest, TextGoesToEveryLabelThatIsLeft) {
  Make();
  const auto label = [&] { return Add<XUIText>(RectTransform::New("Label", button->GetTransform())); };
  const auto main = label();
  const auto first = label();
  const auto second = label();
  Expose("main", main);
  Expose("first", first);
  Expose("second", second);
  // The destroyed label was added before the second one, so setting the text has to step over it
  // and go on rather than stop there.
  Eval(
      "button:SetUIText(main) button:AddUIText(first) button:AddUIText(second) "
      "Engine.Destroy(first.sceneObject)");
  RunFrames();
  Eval("button.text = 'Go'");
  EXPECT_EQ(main->GetText(), "Go");
  EXPECT_EQ(second->GetText(), "Go");
  EXPECT_EQ(Eval("return button.text, #button.uiTexts, #button.mUITextList"), "Go 2 2");
  // Get finds the button that is already on the object instead of adding another. ExecuteClick
  // then calls the click handler alone, without Down or Up, and accepts nil for the event.
  EXPECT_EQ(Eval("local b = XFrameWork.XUIButton.Get(button.sceneObject) return b == button"), "true");
  Eval("button:ExecuteClick(nil)");
  EXPECT_EQ(Log(), "Click ");
}

// Scripts log what the listener hears into `log`.
class ClickListenerTest : public UITest {
 public:
  void Make(std::string_view fields = "") {
    listener = MakeSquare(*canvas, Concat(R"({"$type": "XUIClickListener")", fields, "}"))
                   ->GetComponent<XUIClickListener>();
    Expose("listener", listener);
    // These handlers are plain fields that take the object alone, and the log holds their full
    // names, such as "onClick ".
    Eval(R"(log = ''
      for _, name in ipairs({'onClick', 'onPointerUp', 'onPointerDown', 'onLongClick'}) do
        listener[name] = function(object) assert(object == listener.sceneObject) log = log .. name .. ' ' end
      end)");
    RunFrames();
  }
  std::string Log() { return Eval("local l = log; log = ''; return l"); }

  Handle<XUIClickListener> listener;
};

TEST_F(ClickListenerTest, AClickMayStrayAsFarAsTheLimit) {
  // Limit, distance moved, whether it clicks.
  const struct {
    float limit;
    float moved;
    bool clicks;
  } cases[] = {{-1, 40, true}, {0, 0, true}, {0, 1, false}, {20, 20, true}, {20, 21, false}};
  Make();
  for (const auto& c : cases) {
    listener->clickDisLimit = c.limit;
    // Even the longest move ends at x = 61, still inside the 100 pixel square, so only
    // clickDisLimit decides. A limit of -1 means no limit, 0 allows no movement, and the limit
    // itself still counts as near enough: with 20, a move of 20 clicks and one of 21 does not.
    Press({20, 50});
    MoveTo({20 + c.moved, 50});
    Release();
    EXPECT_EQ(Log(), c.clicks ? "onPointerDown onPointerUp onClick " : "onPointerDown onPointerUp ")
        << c.limit << " " << c.moved;
  }
}

TEST_F(ClickListenerTest, ASingleLongClickSwallowsTheReleaseAndARepeatingOneDoesNot) {
  // A hold of 1.2 s contains two spans of 0.5 s. A single long click is told once and then
  // silences both onPointerUp and onClick, while a repeating one is told twice and leaves the
  // release as it was.
  Make(R"(, "longPressThreshold": 0.5)");
  Press({50, 50});
  RunSeconds(1.2f);
  Release();
  EXPECT_EQ(Log(), "onPointerDown onLongClick ");

  listener->longPressRepeat = true;
  Press({50, 50});
  RunSeconds(1.2f);
  Release();
  EXPECT_EQ(Log(), "onPointerDown onLongClick onLongClick onPointerUp onClick ");
}

TEST_F(ClickListenerTest, ALongClickPlaysATapEffect) {
  const auto camera = Spawn<Camera>("Camera");
  // The wait of 5 s keeps the press's own effect out of the pool for the whole test. The long
  // click at 0.5 s therefore raises the count from 1 to 2 instead of taking the place of an effect
  // already returned.
  const auto taps = Template::Instantiate(*Template::Parse(R"({"components": [
      {"$type": "XSimplePool", "itemTemplate": {"asset": "Builtin/TapEffect.prefab"}},
      {"$type": "XUITouchEffect", "effectPool": ".", "effectWaitTime": 5}]})",
                                                           "Taps.prefab", BuiltinAssets::Resolve))
                        ->GetComponent<XUITouchEffect>();
  taps->uiCamera = camera;
  Make(R"(, "longPressThreshold": 0.5)");
  Press({50, 50});
  EXPECT_EQ(taps->effectPool->objectOutCount, 1);
  RunSeconds(0.6f);
  EXPECT_EQ(taps->effectPool->objectOutCount, 2);
  Release();
}

TEST_F(ClickListenerTest, NothingIsHeardWhileTheObjectIsDragged) {
  Make();
  const auto drag = Add<XUIDrag>(listener);
  // The flag is set by hand, with no real drag, to show that it alone silences the listener and
  // makes CheckValid false.
  drag->isDraging = true;
  Tap({50, 50});
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(Eval("return listener:CheckValid()"), "false");
  drag->isDraging = false;
  // With no onClick set, ExecuteClick falls back to onLongClick.
  Eval("listener.onClick = nil listener:ExecuteClick(nil)");
  EXPECT_EQ(Log(), "onLongClick ");
}

TEST_F(ClickListenerTest, AClickScaleNeedsAnEnabledListener) {
  Make();
  // The template lists no XUIClickScale, so it is this call that gives the square one.
  Eval("scale = XFrameWork.XUIClickScale.Get(listener.sceneObject)");
  const auto scale = [&] { return listener->GetTransform()->LocalScale().x; };
  listener->SetEnabled(false);
  Press({50, 50});
  RunSeconds(0.2f);
  EXPECT_EQ(scale(), 1);
  Release();

  listener->SetEnabled(true);
  Press({50, 50});
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(scale(), 0.95f);
  Release();
  RunFrames(2);
  EXPECT_GT(scale(), 0.95f);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(ClickListenerTest, APassThroughLetsTheButtonUnderItHaveTheTouch) {
  const auto below = MakeSquare(*canvas, R"({"$type": "XUIButton"})");
  Expose("button", below->GetComponent<XUIButton>());
  // Made with MakeRect, so it has no image of its own, and narrowed to 60 pixels. A tap at x = 30
  // meets both objects and one at x = 80 only the button.
  const auto over = MakeRect(*canvas, R"({"$type": "XUIClickPassThrough"}, {"$type": "XUIClickListener"})");
  over->GetTransform().As<RectTransform>()->SetSizeDelta({60, 100});
  Expose("over", over->GetComponent<XUIClickListener>());
  Eval(R"(log = ''
          button.OnClickHandler = function() log = log .. 'button ' end
          over.onClick = function() log = log .. 'over ' end)");
  RunFrames();
  Tap({30, 50});
  EXPECT_EQ(Log(), "over button ");
  Tap({80, 50});
  EXPECT_EQ(Log(), "button ");

  // One without a listener takes nothing either.
  Destroy(over->GetComponent<XUIClickListener>());
  RunFrames();
  Tap({30, 50});
  EXPECT_EQ(Log(), "button ");
}

using ToggleTest = UITest;

// The check mark's child starts inactive, yet its alpha has to follow the mark's own, so the fade
// must also reach inactive children.
TEST_F(ToggleTest, AToggleFadesItsWholeCheckMarkAndThenTellsTheScripts) {
  const auto object =
      MakeSquare(*canvas, R"({"$type": "XUIToggle", "isOn": true, "checkMark": "Mark"})",
                 R"([{"name": "Mark", "components": [{"$type": "Engine.UIImage"}], "children": [
                                     {"name": "Inner", "active": false, "components": [{"$type": "Engine.UIImage"}]}]}])");
  const auto toggle = object->GetComponent<XUIToggle>();
  const auto mark = toggle->CheckMark();
  const auto inner = object->GetTransform()->Find("Mark/Inner")->GetSceneObject()->GetComponent<UIImage>();
  const auto alphas = [&] {
    return std::pair(mark->GetRenderer().GetColor().a, inner->GetRenderer().GetColor().a);
  };
  Expose("toggle", toggle);
  // Records isOn as it stands during the call. The toggle starts on, so "false" proves that the
  // value changes before the handler runs.
  Eval(
      "toggle.OnClickHandler = function(object, event) seen = tostring(toggle.isOn) .. ' ' .. "
      "event.position.x end");
  RunFrames();
  EXPECT_EQ(alphas(), std::pair(1.f, 1.f));

  Tap({50, 50});
  EXPECT_EQ(Eval("return seen"), "false 50");
  RunSeconds(0.2f);
  EXPECT_EQ(alphas(), std::pair(0.f, 0.f));

  toggle->SetOnWithoutNotify(true);
  RunFrames(2);
  EXPECT_GT(mark->GetRenderer().GetColor().a, 0);
  EXPECT_LT(mark->GetRenderer().GetColor().a, 1);
  // Switched off in the middle of a fade, then deactivated and activated again. No frame runs
  // before the check, so the alpha has to jump to 0 at once.
  toggle->SetOnWithoutNotify(false);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(alphas(), std::pair(0.f, 0.f)) << "an instant effect";
}

using ForwardersTest = UITest;

TEST_F(ForwardersTest, DragsAndSelectionsReachTheScriptsWithTheirObject) {
  const auto object = MakeSquare(*canvas, R"({"$type": "XUIEventListener"}, {"$type": "XUIDragHandler"})");
  Expose("events", object->GetComponent<XUIEventListener>());
  Expose("drags", object->GetComponent<XUIDragHandler>());
  Expose("square", object);
  // The loop gives the listener's six events one kind of handler, which checks both the object and
  // that there is an event. The drag handler's two log isDraging instead: it is still true while
  // the end is being told and false only afterwards.
  Eval(R"(log = ''
    local function hear(name) return function(o, e) assert(o == square and e) log = log .. name .. ' ' end end
    for _, name in ipairs({'onBeginDrag', 'onDrag', 'onEndDrag', 'onInitializePotentialDrag', 'onSelect',
                           'onDeselect'}) do
      events[name] = hear(name)
    end
    drags.OnBeginHandler = function(o, e) log = log .. 'begin:' .. tostring(drags.isDraging) .. ' ' end
    drags.OnEndDragHandler = function(o, e) log = log .. 'end:' .. tostring(drags.isDraging) .. ' ' end)");
  RunFrames();
  Press({50, 50});
  // Two steps give two onDrag entries.
  MoveTo({90, 50}, 2);
  Release();
  EXPECT_EQ(Eval("return log"),
            "onInitializePotentialDrag onBeginDrag begin:true onDrag onDrag onEndDrag end:true ");
  EXPECT_FALSE(object->GetComponent<XUIDragHandler>()->isDraging);

  Eval(
      "log = '' local current = Engine.EventSystem.current current.selected = square current.selected = nil");
  EXPECT_EQ(Eval("return log"), "onSelect onDeselect ");
}

TEST_F(ForwardersTest, ASliderTellsItsValues) {
  const auto object = SceneObject::New("Slider", canvas->GetTransform());
  const auto slider = object->AddComponent<Slider>();
  Expose("forward", object->AddComponent<XUISlider>());
  // No frame runs in this test, so the script calls OnCreate itself, after its handler is in
  // place. Setting 0.25 twice is told once, and 2 is told as 1, the value the slider holds it to.
  Eval("values = '' forward.onValueChanged = function(v) values = values .. v .. ' ' end forward:OnCreate()");
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);
  slider->SetValue(2);
  EXPECT_EQ(Eval("return values"), "0.25 1 ");
}

}  // namespace
}  // namespace XFrameWork
