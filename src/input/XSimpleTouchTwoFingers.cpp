/*
 * Recognises gestures made by two fingers together and delivers them as events. TwoFingers runs
 * one step: it starts a pair when none is under way, builds one gesture from the midpoint of both
 * fingers, and then either ends the pair or passes the gesture through the long tap, pinch, twist
 * and parallel move detectors. The pair's state is kept in complexCurrentGesture, where a later
 * detector can replace what an earlier one set, while drag and swipe have flags of their own.
 * Positions and distance are saved at the end of a step for the next one to compare with.
 */
#include "engine/scene/Time.h"
#include "input/XSimpleTouch.h"

namespace XFrameWork {

using namespace Engine;

// The last slot stands for "none" as well.
int XSimpleTouch::GetTwoFinger(int index) const {
  // An index already at the last slot comes back unchanged, so a search that continues from a
  // failed one can't run past the array.
  if (index >= kSlots - 1) return index;
  // The step comes before the test, so the slot passed in is never returned again. With fingers in
  // slots 0 and 2 of a longer array, -1 gives 0 and 0 gives 2.
  do {
    ++index;
  } while (index < kSlots - 1 && !fingers[index]);
  return index;
}

float XSimpleTouch::TwistAngle() const {
  const Vector2 now = First().position - Second().position;
  const Vector2 before = First().oldPosition - Second().oldPosition;
  // Cross and dot product give a signed angle, turned from radians into degrees. With before = (1,
  // 0) and now = (0, 1) the cross product is 1 and the dot product 0, which gives 90; swapping the
  // two gives -90.
  return std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now)) * 57.29578f;
}

XGesture XSimpleTouch::CreateGesture2Fingers() const {
  // Falls back to the second finger when the first one's slot is empty. Both can be empty, hence
  // the null test on deltaTime below.
  const std::shared_ptr<XFinger>& finger = fingers[fingers[twoFinger0] ? twoFinger0 : twoFinger1];
  return {.fingerIndex = -1,
          .touchCount = 2,
          .deltaTime = finger ? finger->deltaTime : 0,
          .pickObject = pickObject2Finger};
}

void XSimpleTouch::RaiseCancel2Fingers() {
  XGesture gesture = CreateGesture2Fingers();
  // Replaces the current pick, which ResetPair may already have cleared, with the remembered one.
  gesture.pickObject = oldPickObject2Finger;
  Deliver(EventName::On_Cancel2Fingers, gesture);
}

void XSimpleTouch::ResetPair() {
  complexCurrentGesture = GestureType::None;
  pickObject2Finger = nullptr;
  twoFingerDragStart = twoFingerSwipeStart = false;
}

void XSimpleTouch::TwoFingers() {
  // A broken pair is dropped without any end event. The reset leaves the state at None, which
  // makes the next line start a new pair in the same step.
  if (!mPairIntact) ResetPair();
  if (complexCurrentGesture == GestureType::None) BeginPair();

  // All of this frame's events carry this action time, even when one of them restarts the clock.
  XGesture gesture = CreateGesture2Fingers();
  gesture.startPosition = startPosition2Finger;
  // With fingers at (0, 0) and (10, 0) the midpoint is (5, 0). If the second moves to (14, 0) it
  // becomes (7, 0), a delta of (2, 0).
  gesture.position = (First().position + Second().position) * 0.5f;
  gesture.deltaPosition = gesture.position - oldStartPosition2Finger;
  gesture.actionTime = Time::Now() - startTimeAction;

  const auto eitherIs = [this](TouchPhase phase) {
    return First().phase == phase || Second().phase == phase;
  };
  // Tested before Ended, so a pair with one finger cancelled and the other lifted ends as Cancel
  // and reports no tap.
  if (eitherIs(TouchPhase::Canceled)) complexCurrentGesture = GestureType::Cancel;
  if (eitherIs(TouchPhase::Ended) || complexCurrentGesture == GestureType::Cancel) return EndPair(gesture);

  const float distance = glm::distance(First().position, Second().position);
  DetectLongTap(gesture);
  if (enablePinch) DetectPinch(gesture, distance);
  if (enableTwist) DetectTwist(gesture);
  DetectParallelMove(gesture);

  const XGesture step = WithStep(gesture);
  // The flags may have been set just above, so a start event and its first update can go out in
  // the same step.
  if (twoFingerDragStart) Deliver(EventName::On_Drag2Fingers, step);
  if (twoFingerSwipeStart) Deliver(EventName::On_Swipe2Fingers, step);
  Deliver(EventName::On_TouchDown2Fingers, step);

  oldStartPosition2Finger = gesture.position;
  oldGesture = complexCurrentGesture;
  oldFingerDistance = distance;
}

void XSimpleTouch::BeginPair() {
  twoFinger0 = GetTwoFinger(-1);
  twoFinger1 = GetTwoFinger(twoFinger0);
  mPairIntact = true;
  startTimeAction = Time::Now();
  complexCurrentGesture = GestureType::Tap;
  // Old and current positions start equal, so the first step measures no twist; the distance saved
  // below does the same for pinch.
  for (XFinger* finger : {&First(), &Second()})
    finger->complexStartPosition = finger->oldPosition = finger->position;
  oldFingerDistance = glm::distance(First().position, Second().position);
  startPosition2Finger = oldStartPosition2Finger = (First().position + Second().position) * 0.5f;
  if (autoSelect) {
    pickObject2Finger = Pick(First().position);
    // Both fingers must pick the same object. Otherwise the pair has none, and its parallel motion
    // counts as a swipe and not a drag.
    if (pickObject2Finger != Pick(Second().position)) pickObject2Finger = nullptr;
  }

  XGesture gesture = CreateGesture2Fingers();
  gesture.startPosition = gesture.position = startPosition2Finger;
  Deliver(EventName::On_TouchStart2Fingers, gesture);
}

void XSimpleTouch::DetectLongTap(const XGesture& gesture) {
  // Leaving Tap here makes the start event fire once per pair. The negated comparison also rejects
  // a NaN time.
  if (complexCurrentGesture != GestureType::Tap || !(gesture.actionTime >= longTapTime)) return;
  if (!FingerInTolerance(First()) || !FingerInTolerance(Second())) return;
  complexCurrentGesture = GestureType::LongTap;
  Deliver(EventName::On_LongTapStart2Fingers, gesture);
}

void XSimpleTouch::DetectPinch(XGesture gesture, float distance) {
  if (distance == oldFingerDistance) return;
  const float change = std::abs(distance - oldFingerDistance);
  if (change >= minPinchLength) complexCurrentGesture = GestureType::Pinch;
  if (complexCurrentGesture != GestureType::Pinch) return;
  // The state was overwritten above, so the gesture being replaced is read from oldGesture, saved
  // at the end of the previous step.
  if (oldGesture != GestureType::Pinch) Interrupt(oldGesture, gesture);
  gesture.swipe = GetSwipe(First().complexStartPosition, First().position);
  // The size is unsigned; the event tells the direction. With a minimum of 2, going from 100 to
  // 103 starts a pinch and sends On_PinchOut with 3. A further 0.5 is still sent, since the
  // minimum matters only for starting.
  gesture.deltaPinch = change;
  Deliver(distance < oldFingerDistance ? EventName::On_PinchIn : EventName::On_PinchOut, gesture);
}

void XSimpleTouch::DetectTwist(XGesture gesture) {
  const float angle = TwistAngle();
  if (std::abs(angle) > minTwistAngle && complexCurrentGesture != GestureType::Twist) {
    Interrupt(complexCurrentGesture, gesture);
    complexCurrentGesture = GestureType::Twist;
  }
  gesture.twistAngle = angle;
  if (complexCurrentGesture == GestureType::Twist) Deliver(EventName::On_Twist, gesture);
  // Moved on even when no twist was found, so the angle covers one step and doesn't add up:
  // turning 0.5 degrees a step never passes a minimum of 1.
  for (XFinger* finger : {&First(), &Second()}) finger->oldPosition = finger->position;
}

// A drag or a swipe runs beside the pair's state. Opposite motion stops it without an end event.
void XSimpleTouch::DetectParallelMove(const XGesture& gesture) {
  // The dot product of two directions: (1, 0) and (0.6, 0.8) give 0.6 and count as parallel. At 0,
  // a right angle, nothing starts and nothing stops.
  const float agreement = glm::dot(Normalized(First().deltaPosition), Normalized(Second().deltaPosition));
  if (agreement < 0) twoFingerDragStart = twoFingerSwipeStart = false;
  const bool drags = static_cast<bool>(pickObject2Finger);
  bool& started = drags ? twoFingerDragStart : twoFingerSwipeStart;
  if (!(agreement > 0) || started) return;
  if (complexCurrentGesture != GestureType::Tap) Interrupt(complexCurrentGesture, gesture);
  Deliver(drags ? EventName::On_DragStart2Fingers : EventName::On_SwipeStart2Fingers, gesture);
  started = true;
}

void XSimpleTouch::Interrupt(GestureType state, const XGesture& gesture) {
  CreateStateEnd2Fingers(state, gesture);
  startTimeAction = Time::Now();
}

void XSimpleTouch::EndPair(const XGesture& gesture) {
  CreateStateEnd2Fingers(complexCurrentGesture, gesture);
  if (twoFingerDragStart) Deliver(EventName::On_DragEnd2Fingers, WithWholeMotion(gesture));
  if (twoFingerSwipeStart) Deliver(EventName::On_SwipeEnd2Fingers, WithWholeMotion(gesture));
  Deliver(EventName::On_TouchUp2Fingers, gesture);
  // Comes last because it clears the flags that choose the end events above.
  ResetPair();
}

void XSimpleTouch::CreateStateEnd2Fingers(GestureType state, const XGesture& gesture) {
  // One finger with a tap count of 2 is enough to make the pair's tap a double one.
  const bool isDouble = First().tapCount > 1 || Second().tapCount > 1;
  switch (state) {
    case GestureType::Tap:
      return Deliver(isDouble ? EventName::On_DoubleTap2Fingers : EventName::On_SimpleTap2Fingers, gesture);
    case GestureType::LongTap: return Deliver(EventName::On_LongTapEnd2Fingers, gesture);
    case GestureType::Pinch: return Deliver(EventName::On_PinchEnd, gesture);
    case GestureType::Twist: return Deliver(EventName::On_TwistEnd, gesture);
    // None and Cancel have no end event of their own.
    default: return;
  }
}

}  // namespace XFrameWork
