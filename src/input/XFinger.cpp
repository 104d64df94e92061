/*
 * Resets a finger record for its next use and publishes the record and its gesture states to
 * scripts.
 */
#include "input/XFinger.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

// Members not named here fall back to their defaults, so positions, counts and the picked object
// are dropped as well. The None state matters to XSimpleTouch::OneFinger, which takes a finger in
// that state for one that has just landed.
void XFinger::Reset() { *this = {.phase = TouchPhase::Ended, .gesture = GestureType::None}; }

void XFinger::Describe(Class<XFinger>& c) {
  c.Publish("XFrameWork.XFinger");
  c.Constructor<>();
  c.Method<&XFinger::Reset>("Reset");
  c.Field<&XFinger::fingerIndex>("fingerIndex", Scripted);
  c.Field<&XFinger::touchCount>("touchCount", Scripted);
  c.Field<&XFinger::startPosition>("startPosition", Scripted);
  c.Field<&XFinger::complexStartPosition>("complexStartPosition", Scripted);
  c.Field<&XFinger::position>("position", Scripted);
  c.Field<&XFinger::deltaPosition>("deltaPosition", Scripted);
  c.Field<&XFinger::oldPosition>("oldPosition", Scripted);
  c.Field<&XFinger::tapCount>("tapCount", Scripted);
  c.Field<&XFinger::deltaTime>("deltaTime", Scripted);
  c.Field<&XFinger::phase>("phase", Scripted);
  c.Field<&XFinger::gesture>("gesture", Scripted);
  c.Field<&XFinger::pickedObject>("pickedObject", Scripted);
}
ENGINE_CLASS(XFinger);
// The names follow the order of the C++ enum; keep the two lists in step.
ENGINE_ENUM(GestureType, "XFrameWork.XSimpleTouch.GestureType", Tap, Drag, Swipe, None, LongTap, Pinch, Twist,
            Cancel, Acquisition);

}  // namespace XFrameWork
