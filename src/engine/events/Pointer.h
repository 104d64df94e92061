#pragma once

#include "engine/events/Handlers.h"

namespace Engine {

// The event system's memory of one finger or mouse button: what it is over, and what its press began.
class Pointer {
 public:
  Pointer(int id, MouseButton button);

  PointerEvent& Data() const { return *mEvent; }

  // Starts the pointer's frame. A jump, such as a finger coming down, has no delta.
  void MoveTo(Vector2 position, bool jumps);
  void SetHit(RaycastResult hit);
  // At the last SetHit, even if a handler has destroyed the object since.
  bool WasOverObject() const { return mWasOverObject; }
  // Sends exit, enter and move for the hit.
  void Hover();
  void Leave();

  void Press();
  void Drag(float threshold);
  // A press that was cancelled ends without a click or a drop.
  void Release(bool completed);

 private:
  void CountClick(const Handle<SceneObject>& pressed);

  std::shared_ptr<PointerEvent> mEvent;
  // Innermost first.
  std::vector<Handle<SceneObject>> mHovered;
  Handle<SceneObject> mLastPressed;
  bool mWasOverObject = false;
};

}  // namespace Engine
