#pragma once

#include "input/Touch_ObjectPool.h"
#include "input/XGesture.h"
#include "input/XSimpleTouchInput.h"

// clang-format off
// In the order of their numbers, from 1.
#define X_TOUCH_EVENTS                                                                                    \
  On_Cancel, On_Cancel2Fingers, On_TouchStart, On_TouchDown, On_TouchUp, On_SimpleTap, On_DoubleTap,      \
  On_LongTapStart, On_LongTap, On_LongTapEnd, On_DragStart, On_Drag, On_DragEnd,                          \
  On_SwipeStart, On_Swipe, On_SwipeEnd,                                                                   \
  On_TouchStart2Fingers, On_TouchDown2Fingers, On_TouchUp2Fingers, On_SimpleTap2Fingers,                  \
  On_DoubleTap2Fingers, On_LongTapStart2Fingers, On_LongTap2Fingers, On_LongTapEnd2Fingers,               \
  On_Twist, On_TwistEnd, On_PinchIn, On_PinchOut, On_PinchEnd,                                            \
  On_DragStart2Fingers, On_Drag2Fingers, On_DragEnd2Fingers,                                              \
  On_SwipeStart2Fingers, On_Swipe2Fingers, On_SwipeEnd2Fingers
// clang-format on

namespace XFrameWork {

// Turns touches into gesture events. Each frame it steps one state machine for the pair, when exactly two
// fingers are down, and then one for every finger. Scripts rely on the order of the events.
class XSimpleTouch : public Engine::Component {
 public:
  using GestureType = XFrameWork::GestureType;
  using SwipeType = XFrameWork::SwipeType;
  enum class EventName { None, X_TOUCH_EVENTS };
  using Handlers = Engine::Event<const std::shared_ptr<XGesture>& /*gesture*/>;

  // The first that was created; the others rest.
  static Engine::Handle<XSimpleTouch> instance;
  // The same, or an error.
  static XSimpleTouch& Active();

  static int GetTouchCount();
  static Engine::Handle<Engine::Camera> GetCamera();
  static Engine::Handle<Engine::SceneObject> GetCurrentPickedObject(int fingerIndex);
  // Asks the finger with the lowest id only.
  static bool IsRectUnderTouch(Engine::Rect rect);

  // Copies the device's touches, or the emulated ones, into the finger records.
  void UpdateTouches(bool realTouch, int touchCount);
  SwipeType GetSwipe(Engine::Vector2 start, Engine::Vector2 end) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { InitTouchInput(); }
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<XSimpleTouch, Engine::Component>& c);

  Handlers X_TOUCH_EVENTS;

  bool enable = true;
  bool enableRemote = false;
  // Events go to scene objects as messages named after them, in place of the handlers...
  bool useBroadcastMessage = false;
  // ...or, for one finger, to both.
  bool joystickAddon = false;
  bool enable2FingersGesture = true;
  bool enableTwist = true;
  bool enablePinch = true;
  bool autoSelect = true;
  Engine::LayerMask pickableLayers = 0;
  // Lengths are pixels, whatever the screen's density.
  float StationnaryTolerance = 25;
  float longTapTime = 1;
  // The least cosine between a motion and an axis.
  float swipeTolerance = 0.85f;
  // Both within one frame; the angle is in degrees.
  float minPinchLength = 0;
  float minTwistAngle = 1;
  Engine::Handle<Engine::SceneObject> receiverObject;

 private:
  static constexpr int kSlots = 100;

  // XSimpleTouch.cpp
  void InitTouchInput() { input = {}; }
  void ReleaseGhosts();
  void ReleaseFinger(int slot);
  XFinger& Occupy(int slot);
  Engine::Handle<Engine::Camera> PickingCamera();
  Engine::Handle<Engine::SceneObject> Pick(Engine::Vector2 position);
  bool FingerInTolerance(const XFinger& finger) const;
  XGesture WithStep(XGesture gesture) const;
  XGesture WithWholeMotion(XGesture gesture) const;
  void Deliver(EventName name, const XGesture& values);
  void RaiseEvent(EventName name, const std::shared_ptr<XGesture>& gesture);
  void SendGesture(EventName name, const std::shared_ptr<XGesture>& gesture);

  // XSimpleTouchOneFinger.cpp
  void OneFinger(int fingerIndex);
  void BeginFinger(XFinger& finger);
  void ContinueFinger(XFinger& finger, const XGesture& gesture);
  void LeaveTolerance(XFinger& finger, const XGesture& gesture);
  void EndFinger(const XFinger& finger, const XGesture& gesture);
  static XGesture CreateGesture(const XFinger& finger, float actionTime);

  // XSimpleTouchTwoFingers.cpp
  void TwoFingers();
  void BeginPair();
  void DetectLongTap(const XGesture& gesture);
  void DetectPinch(XGesture gesture, float distance);
  void DetectTwist(XGesture gesture);
  void DetectParallelMove(const XGesture& gesture);
  // Ends a state for the sake of another, while the pair goes on.
  void Interrupt(GestureType state, const XGesture& gesture);
  void EndPair(const XGesture& gesture);
  void CreateStateEnd2Fingers(GestureType state, const XGesture& gesture);
  void RaiseCancel2Fingers();
  void ResetPair();
  int GetTwoFinger(int index) const;
  float TwistAngle() const;
  XGesture CreateGesture2Fingers() const;
  XFinger& First() const { return *fingers[twoFinger0]; }
  XFinger& Second() const { return *fingers[twoFinger1]; }

  XSimpleTouchInput input;
  // By finger id.
  std::array<std::shared_ptr<XFinger>, kSlots> fingers;
  // This frame's ids, in the order of the touches.
  std::vector<int> _activeFingers;
  Touch_ObjectPool<XGesture> _gesturePool{50};
  Touch_ObjectPool<XFinger> _fingerPool{10};
  Engine::Handle<Engine::Camera> _mainCam;
  // One for all fingers and the pair: each new finger restarts it.
  float startTimeAction = 0;
  int oldTouchCount = 0;

  GestureType complexCurrentGesture = GestureType::None;
  GestureType oldGesture = GestureType::None;
  int twoFinger0 = 0;
  int twoFinger1 = 0;
  // False once one of those two slots has been emptied.
  bool mPairIntact = false;
  Engine::Vector2 startPosition2Finger;
  Engine::Vector2 oldStartPosition2Finger;
  float oldFingerDistance = 0;
  Engine::Handle<Engine::SceneObject> pickObject2Finger;
  Engine::Handle<Engine::SceneObject> oldPickObject2Finger;
  bool twoFingerDragStart = false;
  bool twoFingerSwipeStart = false;
};

}  // namespace XFrameWork
