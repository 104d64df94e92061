/*
 * Counts touches and plays up to two fingers with the mouse, the second being placed by the
 * modifier keys. GetMouseTouch decides whether the finger is down, held or ending, finds its
 * position, and has Hold or Report fill in the record. The position functions are not plain
 * queries: they store the second finger's place, the offset and the centre that later frames build
 * on. A finger's taps and times are kept in its own entry of mEmulated, so they outlive the
 * record.
 */
#include "input/XSimpleTouchInput.h"

#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "input/XSimpleTouch.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Counted from the first tap of a series, not from the previous one.
constexpr float kTapSeriesSeconds = 0.5f;
constexpr Key kModifiers[] = {Key::LeftAlt, Key::RightAlt, Key::LeftControl, Key::RightControl};

bool AnyModifier(bool (*test)(Key)) { return std::ranges::any_of(kModifiers, test); }

}  // namespace

int XSimpleTouchInput::TouchCount() const { return Input::TouchCount(); }

int XSimpleTouchInput::getTouchCount(bool realTouch) const {
  if (realTouch || XSimpleTouch::Active().enableRemote) return TouchCount();
  // The frame of the release still counts as a touch, so that the finger's end can be reported.
  // The modifier keys below are treated the same way.
  if (!Input::IsButtonHeld(MouseButton::Left) && !Input::WasButtonReleased(MouseButton::Left)) return 0;
  return AnyModifier(Input::IsKeyHeld) || AnyModifier(Input::WasKeyReleased) ? 2 : 1;
}

std::shared_ptr<XFinger> XSimpleTouchInput::GetMouseTouch(int fingerIndex,
                                                          std::shared_ptr<XFinger> myFinger) {
  Emulated& emulated = At(mEmulated, fingerIndex);
  // Letting go of a modifier ends the second finger even while the button stays down.
  const bool losesKey = fingerIndex == 1 && AnyModifier(Input::WasKeyReleased);
  const bool held = Input::IsButtonHeld(MouseButton::Left);
  if (!losesKey && !held && !Input::WasButtonReleased(MouseButton::Left)) return nullptr;

  if (!myFinger) myFinger = std::make_shared<XFinger>(XFinger{.gesture = GestureType::None});
  XFinger& finger = *myFinger;
  finger.fingerIndex = fingerIndex;
  // With the key up there may be no position to compute, so the finger ends where it was last
  // placed.
  finger.position = losesKey ? oldFinger2Position : GetPointerPosition(fingerIndex);
  if (losesKey) {
    Report(finger, emulated, {}, TouchPhase::Ended);
  } else if (held) {
    Hold(finger, emulated);
  } else {
    Report(finger, emulated, finger.position - emulated.oldMousePosition, TouchPhase::Ended);
    emulated.oldMousePosition = finger.position;
  }
  return myFinger;
}

void XSimpleTouchInput::Hold(XFinger& finger, Emulated& emulated) {
  const float now = Time::Now();
  const bool isSecond = finger.fingerIndex == 1;
  // Presses at 1.0 and 1.3 seconds make two taps; one at 1.6 is more than 0.5 after the first and
  // starts again at one. This runs in each held frame, so a long hold also drops the count to 0.
  if (now - emulated.tapeTime > kTapSeriesSeconds) emulated.tapCount = 0;
  if (Input::WasButtonPressed(MouseButton::Left) || (isSecond && AnyModifier(Input::WasKeyPressed))) {
    if (++emulated.tapCount == 1) emulated.tapeTime = now;
    // Set before the report, which measures its time from here, so a press does not count the idle
    // time before it. The branch below sets it afterwards, to report the time since the previous
    // frame's report.
    emulated.lastReportTime = now;
    Report(finger, emulated, {}, TouchPhase::Began);
    (isSecond ? oldFinger2Position : emulated.oldMousePosition) = finger.position;
  } else {
    const Vector2 delta = finger.position - emulated.oldMousePosition;
    // The limit is one pixel of motion: (0.6, 0.6) has a square of 0.72 and is stationary, (1, 0)
    // counts as moved.
    Report(finger, emulated, delta, SqrLength(delta) < 1 ? TouchPhase::Stationary : TouchPhase::Moved);
    emulated.oldMousePosition = finger.position;
    emulated.lastReportTime = now;
  }
}

void XSimpleTouchInput::Report(XFinger& finger, const Emulated& emulated, Vector2 delta, TouchPhase phase) {
  finger.deltaPosition = delta;
  finger.tapCount = emulated.tapCount;
  finger.deltaTime = Time::Now() - emulated.lastReportTime;
  finger.phase = phase;
}

Vector2 XSimpleTouchInput::GetPointerPosition(int index) {
  return index == 0 ? Input::MousePosition() : GetSecondFingerPosition();
}

Vector2 XSimpleTouchInput::GetSecondFingerPosition() {
  const bool alt = Input::IsKeyHeld(Key::LeftAlt) || Input::IsKeyHeld(Key::RightAlt);
  const bool control = Input::IsKeyHeld(Key::LeftControl) || Input::IsKeyHeld(Key::RightControl);
  if (!alt && !control) return {-1, -1};
  // Taken once, as the second of the two keys goes down and before the finger is moved. With the
  // mouse at (100, 100) and the finger at (300, 100) it is (-200, 0), so moving the mouse to (110,
  // 100) puts the finger at (310, 100).
  if (alt && control && !bComplex) deltaFingerPosition = Input::MousePosition() - oldFinger2Position;
  bComplex = alt && control;
  return control ? GetComplex2finger() : GetPinchTwist2Finger();
}

Vector2 XSimpleTouchInput::GetComplex2finger() {
  oldFinger2Position = Input::MousePosition() - deltaFingerPosition;
  // Remembered so that a later pinch or twist turns about the middle of the two fingers where they
  // were left.
  complexCenter = (Input::MousePosition() + oldFinger2Position) * 0.5f;
  return oldFinger2Position;
}

Vector2 XSimpleTouchInput::GetPinchTwist2Finger() {
  const Vector2 screenCenter = Vector2(Screen::Width(), Screen::Height()) * 0.5f;
  // A centre at the origin counts as not yet set, and the middle of the screen serves instead.
  const Vector2 center = NearlyEqual(complexCenter, Vector2()) ? screenCenter : complexCenter;
  // About a centre of (400, 300), a mouse at (500, 300) puts the finger at (300, 300).
  return oldFinger2Position = center - (Input::MousePosition() - center);
}

void XSimpleTouchInput::Describe(Class<XSimpleTouchInput>& c) {
  c.Publish("XFrameWork.XSimpleTouchInput");
  c.Constructor<>();
  c.Method<&XSimpleTouchInput::TouchCount>("TouchCount");
  c.Method<&XSimpleTouchInput::GetMouseTouch>("GetMouseTouch");
  c.Method<&XSimpleTouchInput::GetSecondFingerPosition>("GetSecondFingerPosition");
}
ENGINE_CLASS(XSimpleTouchInput);

}  // namespace XFrameWork
