#pragma once

#include "engine/host/Input.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;
class Raycaster;

// Something that lies under a pointer.
struct RaycastResult {
  static void Describe(Class<RaycastResult>& c);

  Handle<SceneObject> object;
  Handle<Raycaster> raycaster;
  // Of each of these three, the higher lies in front. The layer is its rank, not its name's id.
  int sortingLayer = 0;
  int sortingOrder = 0;
  int depth = 0;
  float distance = 0;
  // Its place in the list to which it was added.
  int index = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;
};

// What a handler is told. The event system's own are shared, so scripts get them as themselves, and a task
// can keep one with Share.
class EventData : public std::enable_shared_from_this<EventData> {
 public:
  virtual ~EventData() = default;

  void Use() { used = true; }

  static void Describe(Class<EventData>& c);

  bool used = false;
};

// One pointer, or one button of the mouse. The same record serves all of its events.
class PointerEvent : public EventData {
 public:
  // The mouse with its left button is finger 0, and also answers to the first of these.
  static constexpr int kMouse = -1;
  static constexpr int kMouseRight = -2;
  static constexpr int kMouseMiddle = -3;

  explicit PointerEvent(Vector2 at = {}) : position(at) {}

  // Itself, or a copy of one that is not shared.
  std::shared_ptr<PointerEvent> Share();
  // Those of the raycasters behind `pressRaycast` and `currentRaycast`. An overlay has none.
  Handle<Camera> PressCamera() const;
  Handle<Camera> EnterCamera() const;

  static void Describe(Class<PointerEvent, EventData>& c);

  int pointerId = 0;
  MouseButton button = MouseButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  int clickCount = 0;
  // Of the last press, unscaled.
  float clickTime = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  // A potential-drag handler clears it to have the drag begin at the first pixel.
  bool useDragThreshold = true;
  RaycastResult currentRaycast;
  RaycastResult pressRaycast;
  // What the pointer is over, and what gets the up, the click and the drag of the present press.
  Handle<SceneObject> pointerEnter;
  Handle<SceneObject> pointerPress;
  Handle<SceneObject> pointerClick;
  Handle<SceneObject> pointerDrag;
};

enum class MoveDirection { Left, Up, Right, Down, None };

// A step with the arrow keys.
class AxisEvent : public EventData {
 public:
  static void Describe(Class<AxisEvent, EventData>& c);

  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Engine
