/*
 * Feeds touches, mouse, text and keys into InputFeed, runs frames, then reads the outcome from
 * Input, Keyboard and Lua. Fed events wait for a frame to run, and an event that would change a
 * touch's phase a second time within one frame is held back for the next. The expectations
 * therefore depend on the exact number of frames run between feeding and checking.
 */
#include "engine/base/Unicode.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Keyboard.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class InputTest : public Testing::EngineTest {
 protected:
  // Runs a frame, and gives "id phase" for each touch.
  std::string NextTouches() {
    RunFrames();
    std::string text;
    for (const Touch& touch : Input::Touches()) text += Concat('[', touch.fingerId, ' ', touch.phase, ']');
    return text;
  }

  // Down and up land in separate frames, so after the second one touch 0 is in its Ended phase and
  // its tapCount can still be read.
  int TapAt(Vector2 position) {
    InputFeed::TouchDown(1, position);
    InputFeed::TouchUp(1);
    RunFrames(2);
    return Input::GetTouch(0).tapCount;
  }
};

TEST_F(InputTest, FingersGetSmallReusedIdsAndEveryPhaseIsSeen) {
  InputFeed::TouchDown(7000, {10, 10});
  InputFeed::TouchDown(-5, {90, 90});
  InputFeed::TouchMove(7000, {12, 10});
  InputFeed::TouchMove(7000, {15, 14});
  EXPECT_EQ(NextTouches(), "[0 Began][1 Began]");
  EXPECT_EQ(Input::MousePosition(), Vector2(10, 10));
  EXPECT_TRUE(Input::WasButtonPressed(MouseButton::Left));
  EXPECT_FALSE(Input::IsMouseHovering());

  // Both queued moves merge into one step: (10, 10) to (15, 14) gives a delta of (5, 4).
  EXPECT_EQ(NextTouches(), "[0 Moved][1 Stationary]");
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 4));
  EXPECT_EQ(Input::GetTouch(0).deltaTime, kStep);

  // The new finger waits while the old one ends, then takes the freed id 0 and is listed after
  // touch 1.
  InputFeed::TouchUp(7000);
  InputFeed::TouchDown(3, {1, 1});
  EXPECT_EQ(NextTouches(), "[0 Ended][1 Stationary]");
  EXPECT_EQ(NextTouches(), "[1 Stationary][0 Began]");

  InputFeed::ReleaseAll();
  EXPECT_EQ(NextTouches(), "[1 Canceled][0 Canceled]");
  EXPECT_TRUE(Input::WasButtonReleased(MouseButton::Left));
  EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, TheLeftButtonIsTouchZeroAndAClickWithinOneFrameIsNotLost) {
  InputFeed::MouseMove({30, 40});
  InputFeed::MouseDown();
  // The release and the right press wait for the second frame, so the first still sees left held
  // and right up.
  InputFeed::MouseUp();
  InputFeed::MouseDown(MouseButton::Right);
  InputFeed::Scroll({0, 1});
  InputFeed::Scroll({0, 2});
  EXPECT_EQ(NextTouches(), "[0 Began]");
  EXPECT_EQ(
      Eval("local I = Engine.Input return I.GetTouch(0).position.y, I.IsButtonHeld(0), I.IsButtonHeld(1)"),
      "40 true false");
  EXPECT_EQ(NextTouches(), "[0 Ended]");
  EXPECT_TRUE(Input::WasButtonPressed(MouseButton::Right));
  EXPECT_EQ(Input::ScrollDelta(), Vector2(0, 3));
  EXPECT_EQ(NextTouches(), "");
  EXPECT_EQ(Input::ScrollDelta(), Vector2());
  EXPECT_EQ(Eval("return Engine.Input.IsKeyHeld(-7), Engine.Input.IsButtonHeld(9999)"), "false false");
  EXPECT_NE(ErrorOf("Engine.Input.GetTouch(0)"), "");
}

TEST_F(InputTest, QuickTapsOnOneSpotAreCounted) {
  EXPECT_EQ(TapAt({10, 10}), 1);
  EXPECT_EQ(TapAt({15, 10}), 2);
  EXPECT_EQ(TapAt({15, 10}), 3);
  EXPECT_EQ(TapAt({300, 10}), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(TapAt({300, 10}), 1);
}

TEST_F(InputTest, OnlyTextAndLineKeysCarryCharacters) {
  InputFeed::Composition("ni");
  RunFrames();
  EXPECT_EQ(Keyboard::Composition(), "ni");

  InputFeed::Text("你😀");
  for (Key key : {Key::Backspace, Key::Return, Key::RightControl, Key::A, Key::Tab}) InputFeed::KeyDown(key);
  // The text is three UTF-16 units, as the emoji is a surrogate pair, and with five keys that
  // makes eight events.
  RunFrames();
  EXPECT_EQ(Keyboard::Composition(), "");
  EXPECT_EQ(Eval("return Engine.Input.WasKeyPressed(Engine.Key.A)"), "true");
  std::u16string characters;
  std::string control;
  while (const auto event = Keyboard::PopEvent()) {
    characters += event->character ? event->character : u'-';
    control += event->control ? 'c' : '.';
  }
  EXPECT_EQ(ToUtf8(characters), "你😀-\n---");
  EXPECT_EQ(control, ".....ccc");

  InputFeed::Text("stale");
  // Text left unread is gone after another frame, while A stays held because no release was fed.
  RunFrames(2);
  EXPECT_FALSE(Keyboard::PopEvent());
  EXPECT_TRUE(Input::IsKeyHeld(Key::A));
  EXPECT_FALSE(Input::WasKeyPressed(Key::A));
}

}  // namespace
