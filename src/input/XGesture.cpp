/*
 * Answers the questions a handler may ask of a gesture, from the values copied into it before
 * delivery, and publishes the record to scripts. Nothing here changes the gesture.
 */
#include "input/XGesture.h"

#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

// The gesture gives x and y on the screen; z is passed through to the camera as the third
// coordinate.
Vector3 XGesture::GetTouchToWordlPoint(const Camera& camera, float z) const {
  return camera.ScreenToWorldPoint(Vector3(position, z));
}

// A swipe vector of (0, 5) gives 90 degrees and (-3, 0) gives 180; downward motion is negative.
// The angle means something only for events whose sender filled in the swipe vector, as WithStep
// and WithWholeMotion do; a simple tap leaves it at its default.
float XGesture::GetSwipeOrDragAngle() const {
  const Vector2 direction = Normalized(swipeVector);
  return std::atan2(direction.y, direction.x) * kRadToDeg;
}

void XGesture::Describe(Class<XGesture>& c) {
  c.Publish("XFrameWork.XGesture");
  c.Constructor<>();
  c.Method<&XGesture::Reset>("Reset");
  c.Method<&XGesture::GetTouchToWordlPoint>("GetTouchToWordlPoint");
  c.Method<&XGesture::GetSwipeOrDragAngle>("GetSwipeOrDragAngle");
  c.Method<&XGesture::IsInRect>("IsInRect");
  c.Field<&XGesture::fingerIndex>("fingerIndex", Scripted);
  c.Field<&XGesture::touchCount>("touchCount", Scripted);
  c.Field<&XGesture::startPosition>("startPosition", Scripted);
  c.Field<&XGesture::position>("position", Scripted);
  c.Field<&XGesture::deltaPosition>("deltaPosition", Scripted);
  c.Field<&XGesture::actionTime>("actionTime", Scripted);
  c.Field<&XGesture::deltaTime>("deltaTime", Scripted);
  c.Field<&XGesture::swipe>("swipe", Scripted);
  c.Field<&XGesture::swipeLength>("swipeLength", Scripted);
  c.Field<&XGesture::swipeVector>("swipeVector", Scripted);
  c.Field<&XGesture::deltaPinch>("deltaPinch", Scripted);
  c.Field<&XGesture::twistAngle>("twistAngle", Scripted);
  c.Field<&XGesture::pickObject>("pickObject", Scripted);
  c.Field<&XGesture::otherReceiver>("otherReceiver", Scripted);
}
ENGINE_CLASS(XGesture);
ENGINE_ENUM(SwipeType, "XFrameWork.XSimpleTouch.SwipeType", None, Left, Right, Up, Down, Other);

}  // namespace XFrameWork
