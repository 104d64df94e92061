/*
 * Steps the state machine of a single finger, once for each frame in which it is touched. A new
 * finger becomes a Tap, which turns into a LongTap by resting, or into a Drag or Swipe by leaving
 * the tolerance; a LongTap that moves away is cancelled. The state lives in the finger record, and
 * events carry a gesture copied from it. On the last frame EndFinger closes the state and the
 * record is released.
 */
#include "engine/scene/Time.h"
#include "input/XSimpleTouch.h"

namespace XFrameWork {

using namespace Engine;

XGesture XSimpleTouch::CreateGesture(const XFinger& finger, float actionTime) {
  return {.fingerIndex = finger.fingerIndex,
          .touchCount = finger.touchCount,
          .startPosition = finger.startPosition,
          .position = finger.position,
          .deltaPosition = finger.deltaPosition,
          .actionTime = actionTime,
          .deltaTime = finger.deltaTime,
          .pickObject = finger.pickedObject};
}

void XSimpleTouch::OneFinger(int fingerIndex) {
  XFinger& finger = *fingers[fingerIndex];
  if (finger.gesture == GestureType::None) BeginFinger(finger);
  // Copied after BeginFinger, which sets the start position, the picked object and the timer that
  // this reads.
  const XGesture gesture = CreateGesture(finger, Time::Now() - startTimeAction);
  if (finger.phase != TouchPhase::Ended && finger.phase != TouchPhase::Canceled)
    return ContinueFinger(finger, gesture);

  // Overrides the state, so a drag cut short by the system reports On_Cancel and not On_DragEnd.
  if (finger.phase == TouchPhase::Canceled) finger.gesture = GestureType::Cancel;
  EndFinger(finger, gesture);
  // Comes last because the events above still read the record. If a handler throws, ReleaseGhosts
  // frees the slot in a later frame.
  ReleaseFinger(fingerIndex);
}

void XSimpleTouch::BeginFinger(XFinger& finger) {
  startTimeAction = Time::Now();
  finger.gesture = GestureType::Tap;
  finger.startPosition = finger.position;
  // Picked once, at the start; the finger keeps this object even after sliding off it.
  if (autoSelect) finger.pickedObject = Pick(finger.startPosition);
  Deliver(EventName::On_TouchStart, CreateGesture(finger, 0));
}

void XSimpleTouch::ContinueFinger(XFinger& finger, const XGesture& gesture) {
  const bool isStill = finger.phase == TouchPhase::Stationary;
  // Needs a frame at rest, so a finger trembling within the tolerance waits for one. The start
  // event is followed by On_LongTap in the same frame if the finger is still within tolerance.
  if (isStill && finger.gesture == GestureType::Tap && gesture.actionTime >= longTapTime) {
    finger.gesture = GestureType::LongTap;
    Deliver(EventName::On_LongTapStart, gesture);
  }
  if (!FingerInTolerance(finger)) LeaveTolerance(finger, gesture);

  XGesture step = WithStep(gesture);
  switch (finger.gesture) {
    case GestureType::LongTap: Deliver(EventName::On_LongTap, step); break;
    case GestureType::Drag: Deliver(EventName::On_Drag, step); break;
    case GestureType::Swipe: Deliver(EventName::On_Swipe, step); break;
    // A Tap or a cancelled finger reports no direction, though the frame's motion stays in the
    // swipe vector.
    default: step.swipe = SwipeType::None;
  }
  Deliver(EventName::On_TouchDown, step);
}

void XSimpleTouch::LeaveTolerance(XFinger& finger, const XGesture& gesture) {
  if (finger.gesture == GestureType::LongTap) {
    // From here no drag or swipe can start; lifting the finger will raise On_Cancel. The state
    // changes before the event, so a handler that throws is not told again.
    finger.gesture = GestureType::Cancel;
    Deliver(EventName::On_LongTapEnd, gesture);
  } else if (finger.gesture == GestureType::Tap) {
    // An object under the start makes it a drag, empty space a swipe.
    finger.gesture = finger.pickedObject ? GestureType::Drag : GestureType::Swipe;
    Deliver(finger.pickedObject ? EventName::On_DragStart : EventName::On_SwipeStart, gesture);
  }
}

void XSimpleTouch::EndFinger(const XFinger& finger, const XGesture& gesture) {
  switch (finger.gesture) {
    case GestureType::Tap:
      // A third quick tap, with a count of 3, is again a double tap.
      Deliver(finger.tapCount < 2 ? EventName::On_SimpleTap : EventName::On_DoubleTap, gesture);
      break;
    case GestureType::Drag: Deliver(EventName::On_DragEnd, WithWholeMotion(gesture)); break;
    case GestureType::Swipe: Deliver(EventName::On_SwipeEnd, WithWholeMotion(gesture)); break;
    case GestureType::LongTap: Deliver(EventName::On_LongTapEnd, gesture); break;
    case GestureType::Cancel: Deliver(EventName::On_Cancel, CreateGesture(finger, 0)); break;
    default: break;
  }
  // Follows the closing event, whatever the state was.
  Deliver(EventName::On_TouchUp, gesture);
}

}  // namespace XFrameWork
