#pragma once

#include "engine/host/Input.h"
#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Scripts know it as XSimpleTouch.GestureType.
enum class GestureType { Tap, Drag, Swipe, None, LongTap, Pinch, Twist, Cancel, Acquisition };

// One finger on the screen. A new record is Began and Tap; a reset one is Ended and None.
struct XFinger {
  void Reset();

  static void Describe(Engine::Class<XFinger>& c);

  int fingerIndex = 0;
  int touchCount = 0;
  Engine::Vector2 startPosition;
  // Where it was when the pair of fingers began.
  Engine::Vector2 complexStartPosition;
  Engine::Vector2 position;
  Engine::Vector2 deltaPosition;
  // Where it was when the pair's twist was last measured.
  Engine::Vector2 oldPosition;
  int tapCount = 0;
  float deltaTime = 0;
  Engine::TouchPhase phase = Engine::TouchPhase::Began;
  GestureType gesture = GestureType::Tap;
  Engine::Handle<Engine::SceneObject> pickedObject;
};

}  // namespace XFrameWork
