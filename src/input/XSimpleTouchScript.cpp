/*
 * Registers the XSimpleTouch gesture recogniser with the engine's script layer: its settings, its
 * events, a few queries and the enum of event names. Describe is the entry point; it publishes the
 * class and then hands the same description object to two helpers, one for settings and one for
 * events. Most settings are reachable in two ways, as a field of a given recogniser and through a
 * static setter and getter that act on the active one. The strings are the names scripts use, so
 * changing one breaks its callers even though the C++ still builds.
 */
#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"
#include "input/XSimpleTouch.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// A static setter and getter for a field of the active recogniser.
template <auto Field>
void Accessors(Members<XSimpleTouch>& c, std::string_view setter, std::string_view getter) {
  using Value = std::remove_reference_t<decltype(XSimpleTouch::Active().*Field)>;
  // Field is a template argument, so the lambda needs no capture and can itself be passed as a
  // template argument. Active() is evaluated on each call, not at registration:
  // SetSwipeTolerance(5) writes to whichever recogniser is active at that moment.
  c.Method<[](Value value) { XSimpleTouch::Active().*Field = value; }>(setter);
  // The explicit return type is the field's type without its reference, so the script gets a copy
  // and can't change the setting through it.
  c.Method<[]() -> Value { return XSimpleTouch::Active().*Field; }>(getter);
}

// Fields first, then accessors. enableRemote, useBroadcastMessage, joystickAddon and
// pickableLayers have no accessor here, so scripts need a recogniser in hand to reach them.
void DescribeSettings(Members<XSimpleTouch>& c) {
  c.Field<&XSimpleTouch::enable>("enable");
  c.Field<&XSimpleTouch::enableRemote>("enableRemote");
  c.Field<&XSimpleTouch::useBroadcastMessage>("useBroadcastMessage");
  c.Field<&XSimpleTouch::joystickAddon>("joystickAddon");
  c.Field<&XSimpleTouch::enable2FingersGesture>("enable2FingersGesture");
  c.Field<&XSimpleTouch::enableTwist>("enableTwist");
  c.Field<&XSimpleTouch::enablePinch>("enablePinch");
  c.Field<&XSimpleTouch::autoSelect>("autoSelect");
  c.Field<&XSimpleTouch::pickableLayers>("pickableLayers");
  c.Field<&XSimpleTouch::StationnaryTolerance>("StationnaryTolerance");
  c.Field<&XSimpleTouch::longTapTime>("longTapTime");
  c.Field<&XSimpleTouch::swipeTolerance>("swipeTolerance");
  c.Field<&XSimpleTouch::minPinchLength>("minPinchLength");
  c.Field<&XSimpleTouch::minTwistAngle>("minTwistAngle");

  Accessors<&XSimpleTouch::enable>(c, "SetEnabled", "GetEnabled");
  Accessors<&XSimpleTouch::enable2FingersGesture>(c, "SetEnable2FingersGesture", "GetEnable2FingersGesture");
  Accessors<&XSimpleTouch::enableTwist>(c, "SetEnableTwist", "GetEnableTwist");
  Accessors<&XSimpleTouch::enablePinch>(c, "SetEnablePinch", "GetEnablePinch");
  Accessors<&XSimpleTouch::autoSelect>(c, "SetEnableAutoSelect", "GetEnableAutoSelect");
  // The reverse case: receiverObject is registered through its accessors alone, and under a
  // different name from the member. The other pairs don't follow one pattern either, as SetEnabled
  // and SetlongTapTime show, so look a name up here instead of deriving it.
  Accessors<&XSimpleTouch::receiverObject>(c, "SetOtherReceiverObject", "GetOtherReceiverObject");
  Accessors<&XSimpleTouch::StationnaryTolerance>(c, "SetStationnaryTolerance", "GetStationnaryTolerance");
  Accessors<&XSimpleTouch::longTapTime>(c, "SetlongTapTime", "GetlongTapTime");
  Accessors<&XSimpleTouch::swipeTolerance>(c, "SetSwipeTolerance", "GetSwipeTolerance");
  Accessors<&XSimpleTouch::minPinchLength>(c, "SetMinPinchLength", "GetMinPinchLength");
  Accessors<&XSimpleTouch::minTwistAngle>(c, "SetMinTwistAngle", "GetMinTwistAngle");
}

// Each event is registered under its member's own name with the Scripted marker, which the
// settings above do without. A new event needs its line here as well as an entry in the enum list
// below.
void DescribeEvents(Members<XSimpleTouch>& c) {
  c.Field<&XSimpleTouch::On_Cancel>("On_Cancel", Scripted);
  c.Field<&XSimpleTouch::On_Cancel2Fingers>("On_Cancel2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_TouchStart>("On_TouchStart", Scripted);
  c.Field<&XSimpleTouch::On_TouchDown>("On_TouchDown", Scripted);
  c.Field<&XSimpleTouch::On_TouchUp>("On_TouchUp", Scripted);
  c.Field<&XSimpleTouch::On_SimpleTap>("On_SimpleTap", Scripted);
  c.Field<&XSimpleTouch::On_DoubleTap>("On_DoubleTap", Scripted);
  c.Field<&XSimpleTouch::On_LongTapStart>("On_LongTapStart", Scripted);
  c.Field<&XSimpleTouch::On_LongTap>("On_LongTap", Scripted);
  c.Field<&XSimpleTouch::On_LongTapEnd>("On_LongTapEnd", Scripted);
  c.Field<&XSimpleTouch::On_DragStart>("On_DragStart", Scripted);
  c.Field<&XSimpleTouch::On_Drag>("On_Drag", Scripted);
  c.Field<&XSimpleTouch::On_DragEnd>("On_DragEnd", Scripted);
  c.Field<&XSimpleTouch::On_SwipeStart>("On_SwipeStart", Scripted);
  c.Field<&XSimpleTouch::On_Swipe>("On_Swipe", Scripted);
  c.Field<&XSimpleTouch::On_SwipeEnd>("On_SwipeEnd", Scripted);
  c.Field<&XSimpleTouch::On_TouchStart2Fingers>("On_TouchStart2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_TouchDown2Fingers>("On_TouchDown2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_TouchUp2Fingers>("On_TouchUp2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_SimpleTap2Fingers>("On_SimpleTap2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_DoubleTap2Fingers>("On_DoubleTap2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_LongTapStart2Fingers>("On_LongTapStart2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_LongTap2Fingers>("On_LongTap2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_LongTapEnd2Fingers>("On_LongTapEnd2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_Twist>("On_Twist", Scripted);
  c.Field<&XSimpleTouch::On_TwistEnd>("On_TwistEnd", Scripted);
  c.Field<&XSimpleTouch::On_PinchIn>("On_PinchIn", Scripted);
  c.Field<&XSimpleTouch::On_PinchOut>("On_PinchOut", Scripted);
  c.Field<&XSimpleTouch::On_PinchEnd>("On_PinchEnd", Scripted);
  c.Field<&XSimpleTouch::On_DragStart2Fingers>("On_DragStart2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_Drag2Fingers>("On_Drag2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_DragEnd2Fingers>("On_DragEnd2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_SwipeStart2Fingers>("On_SwipeStart2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_Swipe2Fingers>("On_Swipe2Fingers", Scripted);
  c.Field<&XSimpleTouch::On_SwipeEnd2Fingers>("On_SwipeEnd2Fingers", Scripted);
}

}  // namespace

void XSimpleTouch::Describe(Class<XSimpleTouch, Component>& c) {
  c.Publish("XFrameWork.XSimpleTouch");
  c.Field<&instance>("instance");
  c.Field<&XSimpleTouch::_mainCam>("_mainCam");
  c.Method<&GetTouchCount>("GetTouchCount");
  c.Method<&GetCamera>("GetCamera");
  c.Method<&GetCurrentPickedObject>("GetCurrentPickedObject");
  c.Method<&IsRectUnderTouch>("IsRectUnderTouch");
  DescribeSettings(c);
  DescribeEvents(c);
}
ENGINE_CLASS(XSimpleTouch);
// ENGINE_ENUM quotes its arguments, so the list has to be expanded first.
#define DESCRIBE_EVENTS(...) \
  ENGINE_ENUM(XSimpleTouch::EventName, "XFrameWork.XSimpleTouch.EventName", __VA_ARGS__)
// None is passed beside the event list. If the list were A, B, ENGINE_ENUM would receive None, A,
// B; called directly, it would quote the macro's own name as a single entry.
DESCRIBE_EVENTS(None, X_TOUCH_EVENTS);

}  // namespace XFrameWork
