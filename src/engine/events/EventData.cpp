/*
 * Describes raycast results and the pointer and axis events to the script layer, field by field.
 * It also finds the cameras behind a pointer's raycasts and lets a pointer event outlive the call
 * that delivered it.
 */
#include "engine/events/EventData.h"

#include "engine/events/Raycaster.h"
#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

Handle<Camera> CameraOf(const RaycastResult& result) {
  // A result that hit nothing has no raycaster, and then the camera is null.
  return result.raycaster ? result.raycaster->GetEventCamera() : nullptr;
}

}  // namespace

std::shared_ptr<PointerEvent> PointerEvent::Share() {
  // Locking the weak pointer gives null for an event that no shared_ptr owns, such as one on the
  // stack, where `shared_from_this` would throw.
  const std::shared_ptr<EventData> shared = weak_from_this().lock();
  // The cast holds because `shared` points to this very object. A copy is separate from then on:
  // calling `Use` on it does not mark the original.
  return shared ? std::static_pointer_cast<PointerEvent>(shared) : std::make_shared<PointerEvent>(*this);
}

Handle<Camera> PointerEvent::PressCamera() const { return CameraOf(pressRaycast); }
Handle<Camera> PointerEvent::EnterCamera() const { return CameraOf(currentRaycast); }

void RaycastResult::Describe(Class<RaycastResult>& c) {
  c.Publish("Engine.RaycastResult");
  // Scripts see `object` as "sceneObject". The sorting layer, index and display index are not
  // described, so they stay on the C++ side.
  c.Field<&RaycastResult::object>("sceneObject", ReadOnly);
  c.Field<&RaycastResult::raycaster>("raycaster", ReadOnly);
  c.Field<&RaycastResult::sortingOrder>("sortingOrder", ReadOnly);
  c.Field<&RaycastResult::depth>("depth", ReadOnly);
  c.Field<&RaycastResult::distance>("distance", ReadOnly);
  c.Field<&RaycastResult::worldPosition>("worldPosition", ReadOnly);
  c.Field<&RaycastResult::worldNormal>("worldNormal", ReadOnly);
  c.Field<&RaycastResult::screenPosition>("screenPosition", ReadOnly);
}
ENGINE_CLASS(RaycastResult);

void EventData::Describe(Class<EventData>& c) {
  c.Publish("Engine.EventData");
  c.Constructor<>();
  // Read-only, so that a script marks an event through `Use` and cannot clear the mark by
  // assigning to the field.
  c.Field<&EventData::used>("used", ReadOnly);
  c.Method<&EventData::Use>("Use");
}
ENGINE_CLASS(EventData);

void PointerEvent::Describe(Class<PointerEvent, EventData>& c) {
  c.Publish("Engine.PointerEvent");
  c.Constructor<Vector2>(Defaults(Vector2()));
  c.Field<&PointerEvent::pointerId>("pointerId", Scripted);
  c.Field<&PointerEvent::button>("button", Scripted);
  c.Field<&PointerEvent::position>("position", Scripted);
  c.Field<&PointerEvent::delta>("delta", Scripted);
  c.Field<&PointerEvent::pressPosition>("pressPosition", Scripted);
  c.Field<&PointerEvent::scrollDelta>("scrollDelta", Scripted);
  c.Field<&PointerEvent::clickCount>("clickCount", Scripted);
  c.Field<&PointerEvent::eligibleForClick>("eligibleForClick", Scripted);
  c.Field<&PointerEvent::dragging>("dragging", Scripted);
  c.Field<&PointerEvent::useDragThreshold>("useDragThreshold", Scripted);
  // The raycasts and `pointerEnter` are read-only, unlike the press and drag targets below.
  // `clickTime` and `pointerClick` are not described at all.
  c.Field<&PointerEvent::currentRaycast>("currentRaycast", ReadOnly);
  c.Field<&PointerEvent::pressRaycast>("pressRaycast", ReadOnly);
  c.Field<&PointerEvent::pointerEnter>("pointerEnter", ReadOnly);
  c.Field<&PointerEvent::pointerPress>("pointerPress", Scripted);
  c.Field<&PointerEvent::pointerDrag>("pointerDrag", Scripted);
  // Both cameras are worked out by methods from the raycasts, so they follow `pressRaycast` and
  // `currentRaycast` without being stored.
  c.Property<&PointerEvent::PressCamera>("pressCamera");
  c.Property<&PointerEvent::EnterCamera>("enterCamera");
}
ENGINE_CLASS(PointerEvent);

void AxisEvent::Describe(Class<AxisEvent, EventData>& c) {
  c.Publish("Engine.AxisEvent");
  c.Constructor<>();
  c.Field<&AxisEvent::moveVector>("moveVector", Scripted);
  c.Field<&AxisEvent::moveDir>("moveDir", Scripted);
}
ENGINE_CLASS(AxisEvent);
// In the order of the declaration, from Left as 0 to None as 4.
ENGINE_ENUM(MoveDirection, "Engine.MoveDirection", Left, Up, Right, Down, None);

}  // namespace Engine
