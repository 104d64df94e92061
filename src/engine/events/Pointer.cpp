/*
 * Keeps the state of one pointer and sends its events in order. A frame starts with MoveTo and
 * SetHit, which fill the shared PointerEvent; Hover, Press, Drag and Release then read it. Press
 * records which objects take the click and the drag, Drag may take the press away from the first,
 * and Release sends what is left and clears them.
 */
#include "engine/events/Pointer.h"

#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kMultiClickSeconds = 0.3f;

std::vector<Handle<SceneObject>> WithAncestors(const Handle<SceneObject>& object) {
  std::vector<Handle<SceneObject>> chain;
  for (Handle<Transform> at = object ? object->GetTransform() : nullptr; at; at = at->Parent())
    chain.push_back(at->GetSceneObject());
  return chain;
}

bool Lacks(const std::vector<Handle<SceneObject>>& objects, const Handle<SceneObject>& object) {
  return std::find(objects.begin(), objects.end(), object) == objects.end();
}

}  // namespace

Pointer::Pointer(int id, MouseButton button) : mEvent(std::make_shared<PointerEvent>()) {
  mEvent->pointerId = id;
  mEvent->button = button;
}

void Pointer::MoveTo(Vector2 position, bool jumps) {
  mEvent->used = false;
  mEvent->delta = jumps ? Vector2() : position - mEvent->position;
  mEvent->position = position;
  mEvent->scrollDelta = {};
}

void Pointer::SetHit(RaycastResult hit) {
  mWasOverObject = static_cast<bool>(hit.object);
  mEvent->currentRaycast = std::move(hit);
}

void Pointer::Hover() {
  PointerEvent& event = *mEvent;
  // Objects in both chains hear neither exit nor enter. Going from a button to a label in the same
  // panel, the button gets the exit and the label the enter, but the panel neither.
  const auto before = std::exchange(mHovered, WithAncestors(event.currentRaycast.object));
  for (const Handle<SceneObject>& object : before) {
    if (Lacks(mHovered, object)) Send(object, &PointerExitHandler::OnPointerExit, event);
  }
  // Between the two loops, so exit handlers still see the object that was entered before.
  event.pointerEnter = event.currentRaycast.object;
  for (const Handle<SceneObject>& object : mHovered) {
    if (Lacks(before, object)) Send(object, &PointerEnterHandler::OnPointerEnter, event);
    if (event.delta != Vector2()) Send(object, &PointerMoveHandler::OnPointerMove, event);
  }
}

void Pointer::Leave() {
  // Bypasses SetHit, so WasOverObject keeps its answer after a finger is lifted.
  mEvent->currentRaycast = {};
  Hover();
}

void Pointer::Press() {
  PointerEvent& event = *mEvent;
  const Handle<SceneObject> hit = event.currentRaycast.object;
  event.delta = {};
  event.pressPosition = event.position;
  event.pressRaycast = event.currentRaycast;
  // Set anew before the handlers run, so one that hears OnInitializePotentialDrag can clear
  // useDragThreshold for this press.
  event.eligibleForClick = event.useDragThreshold = true;

  const Handle<SceneObject> down = FindHandler<PointerDownHandler>(hit);
  event.pointerClick = FindHandler<PointerClickHandler>(hit);
  event.pointerPress = down ? down : event.pointerClick;
  // Before the down is sent, so that its handlers already see the right clickCount.
  CountClick(event.pointerPress);
  Send(down, &PointerDownHandler::OnPointerDown, event);

  event.pointerDrag = FindHandler<DragHandler>(hit);
  Send(event.pointerDrag, &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void Pointer::CountClick(const Handle<SceneObject>& pressed) {
  const float now = Time::UnscaledNow();
  // The time runs from the previous press, not the first: presses of one object at 1.0, 1.2 and
  // 1.4 s count 1, 2, 3, and one at 1.8 s counts 1 again.
  const bool repeats = pressed && pressed == mLastPressed && now - mEvent->clickTime < kMultiClickSeconds;
  mEvent->clickCount = repeats && mEvent->clickCount < INT_MAX ? mEvent->clickCount + 1 : 1;
  mEvent->clickTime = now;
  mLastPressed = pressed;
}

void Pointer::Drag(float threshold) {
  PointerEvent& event = *mEvent;
  if (!event.pointerDrag || event.delta == Vector2()) return;
  if (!event.dragging) {
    // Measured from the press, so slow movement adds up. With a threshold of 10, moving by (5, 5)
    // waits and by (6, 8) begins the drag.
    if (event.useDragThreshold && glm::distance(event.position, event.pressPosition) < threshold) return;
    Send(event.pointerDrag, &BeginDragHandler::OnBeginDrag, event);
    event.dragging = true;
  }
  // A button in a scrolling list lets go, and will not be clicked.
  if (event.pointerPress != event.pointerDrag) {
    Send(event.pointerPress, &PointerUpHandler::OnPointerUp, event);
    event.eligibleForClick = false;
    event.pointerPress = nullptr;
  }
  Send(event.pointerDrag, &DragHandler::OnDrag, event);
}

void Pointer::Release(bool completed) {
  PointerEvent& event = *mEvent;
  // Without a hit, no click handler can match and no object gets the drop.
  const Handle<SceneObject> hit = completed ? event.currentRaycast.object : nullptr;
  Send(event.pointerPress, &PointerUpHandler::OnPointerUp, event);
  // Compares handlers rather than hits: a press on a button's label that ends on its icon still
  // clicks the button.
  if (event.eligibleForClick && event.pointerClick == FindHandler<PointerClickHandler>(hit))
    Send(event.pointerClick, &PointerClickHandler::OnPointerClick, event);
  if (event.dragging) {
    SendUpwards(hit, &DropHandler::OnDrop, event);
    Send(event.pointerDrag, &EndDragHandler::OnEndDrag, event);
  }
  // Cleared last, as the handlers above may read these.
  event.eligibleForClick = event.dragging = false;
  event.pointerPress = event.pointerClick = event.pointerDrag = nullptr;
}

}  // namespace Engine
