#pragma once

#include <span>

#include "engine/base/Event.h"
#include "engine/host/Key.h"
#include "engine/math/Vector.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Left, Right, Middle };

struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  static void Describe(Class<Touch>& c);

  // The smallest number that was free when the finger came down.
  int fingerId = 0;
  Vector2 position;
  // Both since the previous frame; the time is unscaled.
  Vector2 deltaPosition;
  float deltaTime = 0;
  // 2 for the second of two quick taps on one spot, and so on.
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// What the user is doing. It stands still during a frame; InputFeed is the way in.
//
// The mouse and the fingers stand in for each other: the left button makes a touch, and touches move the
// mouse and hold its left button.
class Input {
 public:
  // Oldest first. Every touch shows as Began for one frame, and as Ended or Canceled for a later one.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static Touch GetTouch(int index);

  static Vector2 MousePosition();
  // False while the position is only where a finger was, or the mouse has left the window.
  static bool IsMouseHovering();
  // In notches; up and right are positive.
  static Vector2 ScrollDelta();

  // A press and a release are seen for one frame.
  static bool IsButtonHeld(MouseButton button);
  static bool WasButtonPressed(MouseButton button);
  static bool WasButtonReleased(MouseButton button);
  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  static bool WasKeyReleased(Key key);

  // In g. Zero on a device without the sensor.
  static Vector3 Acceleration();
  static bool HasAccelerometer();
  static bool HasGyroscope();
  // A short buzz, on a device that can.
  static void Vibrate();
  static bool CanVibrate();
  // Raised by Vibrate on every device. Emptied at shutdown.
  static Event<> vibrated;

  static void Describe(Class<Input>& c);
};

}  // namespace Engine
