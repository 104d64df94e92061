/*
 * Feeds finger and mouse input to a spawned XSimpleTouch and checks which gesture events come out,
 * in which frame and order. A script in the fixture subscribes to the events and appends their
 * shortened names to the table `heard`, while `last` keeps the fields of the latest gesture of
 * each kind. Tests queue input first and then call Heard, which runs the frames that consume it
 * and empties the table. Later expectations therefore depend on how many frames the earlier calls
 * ran.
 */
#include "engine/script/Class.h"
#include "input/TouchTest.h"
#include "input/XSimpleTouch.h"

namespace {

using namespace Engine;
using namespace Engine::InputFeed;
using namespace XFrameWork;

struct GestureReceiver : Component {
  void Count(const std::shared_ptr<XGesture>& gesture) { fingers += Concat(gesture->fingerIndex, ' '); }
  static void Describe(Class<GestureReceiver, Component>& c) {
    c.Message<&GestureReceiver::Count>("On_TouchStart");
    c.Message<&GestureReceiver::Count>("On_TouchStart2Fingers");
  }
  std::string fingers;
};
ENGINE_CLASS(GestureReceiver);

// A script listens to every event, and keeps a copy of the last gesture of each.
class GestureTest : public Testing::TouchTest {
 protected:
  GestureTest() {
    // The fields are copied one by one because the gesture record is emptied after its handlers
    // have run; `record` keeps the record itself so that a test can show this. Once `pairOnly` is
    // set, only gestures with a negative fingerIndex, those of a pair, are noted.
    Eval(R"(
      T, heard, last = XFrameWork.XSimpleTouch, {}, {}
      for name, number in pairs(T.EventName) do
        if number > 0 then
          T.instance[name]:Add(function(g)
            local short = name:sub(4)
            if not pairOnly or g.fingerIndex < 0 then heard[#heard + 1] = short:gsub('Fingers', '') end
            last[short] = {swipe = g.swipe, length = g.swipeLength, time = g.actionTime, pinch = g.deltaPinch,
                           twist = g.twistAngle, object = g.pickObject, position = g.position, record = g}
          end)
        end
      end)");
  }

  // The events of the next frames, with "2" for "2Fingers".
  std::string Heard(int frames = 1) {
    RunFrames(frames);
    return Eval("local text = table.concat(heard, ' '); heard = {}; return text");
  }

  // The single-finger events of the same two touches go unnoted from here on, so expectations list
  // the pair's events alone.
  void BeginPair() {
    Eval("pairOnly = true");
    TouchDown(1, {100, 100});
    TouchDown(2, {200, 100});
    EXPECT_EQ(Heard(), "TouchStart2 TouchDown2");
  }

  // Both moves are queued before a frame runs, so the recogniser sees them together and not as one
  // finger moving first.
  void MovePair(Vector2 first, Vector2 second) {
    TouchMove(1, first);
    TouchMove(2, second);
  }

  Handle<XSimpleTouch> touch = Spawn<XSimpleTouch>();
};

TEST_F(GestureTest, TapsMayWanderWithinTheTolerance) {
  TouchDown(1, {100, 100});
  // Exactly 25 pixels from the start still ends as a tap; the next test goes 25.01 pixels and gets
  // a swipe.
  TouchMove(1, {125, 100});
  EXPECT_EQ(Heard(2), "TouchStart TouchDown TouchDown");
  EXPECT_EQ(Eval("return T.IsRectUnderTouch({x = 125, y = 100, width = 1, height = 1}), T.GetTouchCount()"),
            "true 1");
  // A finger passes through one phase per frame, so these five calls need the five frames run
  // below: one, then two, then two.
  TouchUp(1);
  TouchDown(1, {120, 100});
  TouchUp(1);
  TouchDown(1, {300, 300});
  TouchCancel(1);
  EXPECT_EQ(Heard(), "SimpleTap TouchUp");
  EXPECT_EQ(Heard(2), "TouchStart TouchDown DoubleTap TouchUp");
  EXPECT_EQ(Heard(2), "TouchStart TouchDown Cancel TouchUp");
  EXPECT_EQ(Eval("return last.Cancel.position.x, last.Cancel.record.position.x"), "300 0");
}

// The crate lies under the finger in both rounds. Only the layer mask set at the end of the first
// round lets it be picked, which turns the second round into a drag.
TEST_F(GestureTest, AMoveIsADragOnAPickedObjectAndASwipeElsewhere) {
  AddBox("crate", {100, 100, 0}, {50, 50, 1});
  for (const std::string kind : {"Swipe", "Drag"}) {
    TouchDown(1, {100, 100});
    TouchMove(1, {100, 125.01f});
    EXPECT_EQ(Heard(2), "TouchStart TouchDown " + kind + "Start " + kind + " TouchDown");
    EXPECT_EQ(Eval("return last." + kind + ".swipe == T.SwipeType.Up"), "true");
    // A frame without movement repeats the event, with the swipe direction Other.
    EXPECT_EQ(Heard(), kind + " TouchDown");
    EXPECT_EQ(Eval("return last." + kind + ".swipe == T.SwipeType.Other"), "true");
    TouchMove(1, {20, 100});
    TouchUp(1);
    EXPECT_EQ(Heard(), kind + "End TouchUp");
    Eval("T.instance.pickableLayers = 1");
  }
  // The total runs from the start at (100, 100) to (20, 100): 80 pixels to the left, whatever the
  // detour upwards.
  EXPECT_EQ(Eval("local g = last.DragEnd return g.swipe == T.SwipeType.Left, g.length, g.object.name"),
            "true 80 crate");
}

TEST_F(GestureTest, ALongTapStartsOnAStillFrameAndIsCancelledByMoving) {
  Eval("T.SetlongTapTime(0.03)");
  TouchDown(1, {100, 100});
  Heard(2);
  // A single pixel is within the tolerance, yet the long tap waits for the following frame, in
  // which the finger rests.
  TouchMove(1, {101, 100});
  EXPECT_EQ(Heard(), "TouchDown");
  EXPECT_EQ(Heard(), "LongTapStart LongTap TouchDown");
  TouchMove(1, {200, 100});
  EXPECT_EQ(Heard(), "LongTapEnd TouchDown");
  TouchUp(1);
  EXPECT_EQ(Heard(), "Cancel TouchUp");
}

// The lift falls in a frame while the recogniser is off, and the new touch begins in the first
// frame after it is on again. No TouchUp may come late for the old touch.
TEST_F(GestureTest, AFingerWhoseEndWasMissedLeavesNoGhost) {
  TouchDown(1, {100, 100});
  Heard();
  touch->enable = false;
  TouchUp(1);
  TouchDown(1, {300, 300});
  Heard();
  touch->enable = true;
  EXPECT_EQ(Heard(), "TouchStart TouchDown");

  // Assigning replaces the listeners of this event with one that fails. The error also costs the
  // frame its TouchUp, but the finger must still be forgotten, or it would be reported under the
  // rectangle below.
  Eval("T.instance.On_SimpleTap = function() error('broken') end");
  TouchUp(1);
  EXPECT_EQ(Heard(2), "");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_FALSE(XSimpleTouch::IsRectUnderTouch({0, 0, 400, 400}));
}

TEST_F(GestureTest, AStillPairBecomesALongTapAndItsLiftACancel) {
  touch->longTapTime = 0.03f;
  BeginPair();
  EXPECT_EQ(Heard(2), "TouchDown2 LongTapStart2 TouchDown2");
  TouchUp(1);
  EXPECT_EQ(Heard(), "LongTapEnd2 TouchUp2");
  EXPECT_EQ(Heard(2), "Cancel2");
}

TEST_F(GestureTest, PinchesAndTwistsEndWhatTheyReplace) {
  BeginPair();
  // The distance grows from 100 to 120, and the next move brings it back to 100, which is the
  // pinch of 20 checked below.
  MovePair({90, 100}, {210, 100});
  EXPECT_EQ(Heard(), "SimpleTap2 PinchOut TouchDown2");
  MovePair({100, 100}, {200, 100});
  EXPECT_EQ(Heard(), "PinchIn TouchDown2");
  // The fingers stay 100 apart while the line between them turns from horizontal to vertical, so
  // this is a twist of 90 degrees and no pinch.
  MovePair({150, 50}, {150, 150});
  EXPECT_EQ(Heard(), "PinchEnd Twist TouchDown2");
  EXPECT_EQ(Eval("return last.PinchIn.pinch, math.floor(last.Twist.twist + 0.5)"), "20 90");
  EXPECT_EQ(Heard(), "Twist TouchDown2");
  TouchUp(1);
  TouchUp(2);
  EXPECT_EQ(Heard(2), "TwistEnd TouchUp2");
}

TEST_F(GestureTest, ParallelFingersSwipeOrDragUntilTheyPart) {
  // With these two on, the fingers moving apart below could count as a pinch.
  touch->enablePinch = touch->enableTwist = false;
  touch->pickableLayers = 1;
  for (const std::string kind : {"Swipe", "Drag"}) {
    BeginPair();
    MovePair({100, 110}, {200, 110});
    EXPECT_EQ(Heard(), kind + "Start2 " + kind + "2 TouchDown2");
    // The fingers move in opposite directions, which interrupts the swipe without an End event;
    // moving in parallel again starts it a second time.
    MovePair({90, 110}, {210, 110});
    EXPECT_EQ(Heard(), "TouchDown2");
    MovePair({90, 160}, {210, 160});
    EXPECT_EQ(Heard(), kind + "Start2 " + kind + "2 TouchDown2");
    TouchUp(1);
    TouchUp(2);
    EXPECT_EQ(Heard(2), "SimpleTap2 " + kind + "End2 TouchUp2");
    // The table spans x from 50 to 250 and so lies under both fingers of the second round, which
    // makes it a drag.
    AddBox("table", {150, 100, 0}, {200, 50, 1});
  }
  EXPECT_EQ(Eval("local g = last.DragEnd2Fingers return g.length, g.object.name"), "60 table");
}

// While the pair machine is off, the pair changes from fingers 1 and 2 to 2 and 3. The old pair is
// cancelled, and the new one starts at its own middle: x = (200 + 300) / 2 = 250.
TEST_F(GestureTest, APairThatChangedWhileItsMachineWasOffBeginsAnew) {
  BeginPair();
  touch->enable2FingersGesture = false;
  TouchDown(3, {300, 300});
  TouchUp(1);
  EXPECT_EQ(Heard(3), "Cancel2");
  touch->enable2FingersGesture = true;
  EXPECT_EQ(Heard(), "TouchStart2 TouchDown2");
  EXPECT_EQ(Eval("return last.TouchStart2Fingers.position.x"), "250");
}

TEST_F(GestureTest, MessagesGoToTheReceiverAndToThePickedOrOwnObject) {
  const auto picked = AddBox("crate", {100, 100, 0}, {50, 50, 1})->AddComponent<GestureReceiver>();
  const auto own = touch->GetSceneObject()->AddComponent<GestureReceiver>();
  const auto extra = Spawn<GestureReceiver>();
  touch->receiverObject = extra->GetSceneObject();
  touch->pickableLayers = 1;
  touch->useBroadcastMessage = touch->joystickAddon = true;
  TouchDown(1, {100, 100});
  TouchDown(2, {200, 100});
  // The pair's start is missing here, though it reaches the receivers as a message, the -1 below.
  EXPECT_EQ(Heard(), "TouchStart TouchDown TouchStart TouchDown");
  // Finger 0 is on the crate, so its message goes there. Finger 1 and the pair have picked nothing
  // and go to the recogniser's own object, while the extra receiver gets all three.
  EXPECT_EQ(picked->fingers, "0 ");
  EXPECT_EQ(own->fingers, "-1 1 ");
  EXPECT_EQ(extra->fingers, "-1 0 1 ");
}

TEST_F(GestureTest, OnlyDestroyingTheActiveRecogniserStopsGestures) {
  // A second recogniser is not the active one, so its end must leave gestures working.
  DestroyNow(Spawn<XSimpleTouch>());
  // The fixture's listener was added earlier and still notes TouchStart; the TouchDown of the same
  // frame is then lost with the recogniser.
  Eval("T.instance.On_TouchStart:Add(function() Engine.DestroyNow(T.instance) end)");
  TouchDown(1, {100, 100});
  EXPECT_EQ(Heard(2), "TouchStart");
  EXPECT_THAT(ErrorOf("T.GetEnabled()"), testing::HasSubstr("XSimpleTouch.instance"));
}

TEST_F(GestureTest, TheMouseCanPlayTwoFingers) {
  XSimpleTouchInput input;
  EXPECT_FALSE(input.GetMouseTouch(0, nullptr));
  EXPECT_EQ(input.GetSecondFingerPosition(), Vector2(-1, -1));
  EXPECT_THROW(input.GetMouseTouch(2, nullptr), RangeError);

  KeyDown(Key::LeftAlt);
  MouseMove({150, 200});
  MouseDown();
  RunFrames();
  EXPECT_EQ(input.getTouchCount(false), 2);
  const std::shared_ptr<XFinger> second = input.GetMouseTouch(1, nullptr);
  // With Alt held, the second finger mirrors the mouse about the middle of the screen: (400 - 150,
  // 400 - 200) = (250, 200).
  EXPECT_EQ(Concat(second->position, second->phase, second->tapCount), "(250.00, 200.00)Began1");

  // With Control too, the second finger keeps its distance of (100, 0) from the mouse and follows
  // it. Mirroring would have put it at (250, 170) after the move. The record passed in is updated
  // in place, hence the unused results.
  KeyDown(Key::RightControl);
  RunFrames(2);
  input.GetMouseTouch(1, second);
  MouseMove({150, 230});
  RunFrames();
  input.GetMouseTouch(1, second);
  EXPECT_EQ(Concat(second->position, second->deltaPosition, second->phase),
            "(250.00, 230.00)(0.00, 30.00)Moved");

  // The mouse button is still down; letting go of Alt is enough to end the second finger.
  KeyUp(Key::LeftAlt);
  RunFrames();
  EXPECT_EQ(input.GetMouseTouch(1, second)->phase, TouchPhase::Ended);
}

}  // namespace
