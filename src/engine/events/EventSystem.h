#pragma once

#include "engine/events/Handlers.h"
#include "engine/scene/Frame.h"

namespace Engine {

class Pointer;

// Turns Input into the events of Handlers.h, early in each frame, and knows which object is selected.
class EventSystem : public Component {
 public:
  // The one that has been enabled for longest; the others rest.
  static Handle<EventSystem> Current();

  // What the enabled raycasters find at the event's position, front first.
  std::vector<RaycastResult> RaycastAll(const PointerEvent& event) const;
  // Still true in the frame in which the finger is lifted.
  bool IsPointerOverObject(int pointerId = PointerEvent::kMouse) const;

  Handle<SceneObject> Selected() const { return mSelected; }
  // Sends deselect, then select, with `cause` as their data. Refused, with an error line, inside those two.
  void SetSelected(Handle<SceneObject> object, EventData* cause = nullptr);
  bool IsSelecting() const { return mSelecting; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<EventSystem, Component>& c);

  // How far a pointer moves before a drag begins, in pixels.
  int dragThreshold = 10;
  // Whether the arrow keys, Return and Escape send move, submit and cancel.
  bool sendNavigationEvents = true;

 private:
  static const FrameHook kEachFrame;

  static void Process();
  void ProcessSelection();
  void ProcessMove();
  void ProcessTouch(const Touch& touch);
  void ProcessMouse();
  void ProcessMouseButton(MouseButton button, int pointerId);
  void Aim(Pointer& pointer, Vector2 position, bool jumps) const;
  void Press(Pointer& pointer);

  Handle<SceneObject> mSelected;
  bool mSelecting = false;
  MoveDirection mHeldDirection = MoveDirection::None;
  float mNextMoveTime = 0;
};

}  // namespace Engine
