/*
 * Polls touches, mouse and keys once a frame and turns them into events for the scene's objects.
 * Process takes the current system and runs the selection first, then the touches, then the mouse.
 * A touch is aimed by raycast, then hovers, then presses or drags and releases; the right and
 * middle buttons do the same without hovering. Pointers live in gPointers, keyed by id and shared
 * by the systems, while the selection and the arrow repeat belong to one system. The hovering
 * mouse and finger 0 share pointer 0.
 */
#include "engine/events/EventSystem.h"

#include "engine/base/ScopeExit.h"
#include "engine/events/Pointer.h"
#include "engine/events/Raycaster.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

constexpr float kMoveRepeatDelay = 0.5f;
constexpr float kMoveRepeatInterval = 0.1f;

struct Arrow {
  Key key;
  MoveDirection direction;
  Vector2 vector;
};

constexpr Arrow kArrows[] = {{Key::LeftArrow, MoveDirection::Left, {-1, 0}},
                             {Key::UpArrow, MoveDirection::Up, {0, 1}},
                             {Key::RightArrow, MoveDirection::Right, {1, 0}},
                             {Key::DownArrow, MoveDirection::Down, {0, -1}}};

// In order of enabling. The front is the current system, so disabling it hands over to the next.
std::vector<Handle<EventSystem>> gEnabled;
// They outlive any one system, so a handler may destroy that, and a press still gets its end.
std::map<int, Pointer> gPointers;

// Forgets the pointers without sending up, exit or end of drag, unlike CancelPointers.
const FrameHook kForget(Phase::Release, [] { gPointers.clear(); });

// The button counts only when the id is first used; later calls return the pointer as it was made.
Pointer& PointerOf(int id, MouseButton button = MouseButton::Left) {
  return gPointers.try_emplace(id, id, button).first->second;
}

bool IsTouching(int fingerId) { return std::ranges::count(Input::Touches(), fingerId, &Touch::fingerId) > 0; }

// Empties gPointers before sending anything, so handlers run here can't disturb the loop. Release
// comes first, to end the press without a click, then Leave sends the exits.
void CancelPointers() {
  for (auto& [id, pointer] : std::exchange(gPointers, {})) {
    pointer.Release(false);
    pointer.Leave();
  }
}

}  // namespace

const FrameHook EventSystem::kEachFrame(Phase::PointerEvents, Process);

Handle<EventSystem> EventSystem::Current() { return gEnabled.empty() ? nullptr : gEnabled.front(); }
void EventSystem::OnEnable() { gEnabled.push_back(this); }
void EventSystem::OnDisable() { std::erase(gEnabled, this); }

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEvent& event) const {
  std::vector<RaycastResult> results;
  for (const Handle<Raycaster>& raycaster : Raycaster::All()) {
    // All gives a copy, so a raycaster may enable or disable others here; the handle is tested
    // because one may be gone by its turn.
    if (raycaster) Guarded([&] { raycaster->Raycast(event, results); });
  }
  Raycaster::Sort(results);
  return results;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
  // Any negative id is read as 0, the mouse's pointer.
  const int fingerId = std::max(pointerId, 0);
  const auto found = gPointers.find(fingerId);
  if (found == gPointers.end()) return false;
  // A lifted finger keeps its entry in gPointers, so finding one doesn't prove that the finger is
  // still there.
  const bool isPresent = IsTouching(fingerId) || (fingerId == 0 && Input::IsMouseHovering());
  return isPresent && found->second.WasOverObject();
}

void EventSystem::SetSelected(Handle<SceneObject> object, EventData* cause) {
  if (mSelecting) return Log::Error("the selection cannot change inside a select or deselect handler");
  if (object == mSelected) return;
  const ScopedValue selecting(mSelecting, true);
  const auto plain = std::make_shared<EventData>();
  EventData& event = cause ? *cause : *plain;
  // While deselect handlers run, Selected() still gives the old object; select handlers see the
  // new one.
  Send(mSelected, &DeselectHandler::OnDeselect, event);
  mSelected = object;
  Send(mSelected, &SelectHandler::OnSelect, event);
}

void EventSystem::Process() {
  EventSystem* const system = Current().Get();
  if (!system) return CancelPointers();
  // Comes before the pointers, so this frame's keys go to the object that was selected before this
  // frame's press.
  system->ProcessSelection();
  for (const Touch& touch : Input::Touches()) system->ProcessTouch(touch);
  system->ProcessMouse();
}

void EventSystem::ProcessSelection() {
  if (!mSelected) return;
  const auto event = std::make_shared<EventData>();
  Send(mSelected, &UpdateSelectedHandler::OnUpdateSelected, *event);
  if (event->used || !sendNavigationEvents) return;
  // Each Send reads mSelected again: if a move handler changes the selection, submit and cancel go
  // to the new object.
  ProcessMove();
  if (Input::WasKeyPressed(Key::Return) || Input::WasKeyPressed(Key::KeypadEnter))
    Send(mSelected, &SubmitHandler::OnSubmit, *event);
  if (Input::WasKeyPressed(Key::Escape)) Send(mSelected, &CancelHandler::OnCancel, *event);
}

// An arrow pressed at 10.0 s sends at once, then from 10.5 s on, then every 0.1 s or at the next
// frame after that. Only the latest arrow repeats: with Left held, pressing Up stops Left until it
// is pressed anew, even once Up is let go.
void EventSystem::ProcessMove() {
  const float now = Time::UnscaledNow();
  for (const Arrow& arrow : kArrows) {
    const bool isNew = Input::WasKeyPressed(arrow.key);
    const bool repeats =
        arrow.direction == mHeldDirection && Input::IsKeyHeld(arrow.key) && now >= mNextMoveTime;
    if (!isNew && !repeats) continue;
    mHeldDirection = arrow.direction;
    mNextMoveTime = now + (isNew ? kMoveRepeatDelay : kMoveRepeatInterval);
    const auto event = std::make_shared<AxisEvent>();
    event->moveDir = arrow.direction;
    event->moveVector = arrow.vector;
    Send(mSelected, &MoveHandler::OnMove, *event);
  }
}

void EventSystem::ProcessTouch(const Touch& touch) {
  Pointer& pointer = PointerOf(touch.fingerId);
  const bool began = touch.phase == TouchPhase::Began;
  Aim(pointer, touch.position, began);
  pointer.Hover();
  if (began) return Press(pointer);
  // Before the release, so that the last movement still reaches the dragged object.
  pointer.Drag(dragThreshold);
  if (!touch.IsOver()) return;
  pointer.Release(touch.phase == TouchPhase::Ended);
  // Finger 0 doesn't leave while the mouse hovers, or the shared pointer would send an exit and
  // then enter the same objects again.
  if (touch.fingerId != 0 || !Input::IsMouseHovering()) pointer.Leave();
}

void EventSystem::ProcessMouse() {
  Pointer& mouse = PointerOf(0);
  // While finger 0 touches, ProcessTouch has already aimed and hovered this pointer in this frame.
  if (!IsTouching(0)) {
    if (Input::IsMouseHovering()) {
      Aim(mouse, Input::MousePosition(), false);
      mouse.Hover();
    } else {
      mouse.Leave();
    }
  }
  ProcessMouseButton(MouseButton::Right, PointerEvent::kMouseRight);
  ProcessMouseButton(MouseButton::Middle, PointerEvent::kMouseMiddle);

  PointerEvent& event = mouse.Data();
  // Set after aiming, because MoveTo clears it.
  event.scrollDelta = Input::ScrollDelta();
  if (event.scrollDelta != Vector2())
    SendUpwards(event.currentRaycast.object, &ScrollHandler::OnScroll, event);
}

void EventSystem::ProcessMouseButton(MouseButton button, int pointerId) {
  const bool pressed = Input::WasButtonPressed(button);
  const bool released = Input::WasButtonReleased(button);
  if (!pressed && !released && !Input::IsButtonHeld(button)) return;
  Pointer& pointer = PointerOf(pointerId, button);
  // A press counts as a jump, since the pointer's last position dates from the button's last use.
  Aim(pointer, Input::MousePosition(), pressed);
  pressed ? Press(pointer) : pointer.Drag(dragThreshold);
  // Not an else: a button pressed and released within one frame gets both, and so can still click.
  if (released) pointer.Release(true);
}

void EventSystem::Aim(Pointer& pointer, Vector2 position, bool jumps) const {
  // Must come first, as the raycasters read the position from the event.
  pointer.MoveTo(position, jumps);
  const std::vector<RaycastResult> results = RaycastAll(pointer.Data());
  pointer.SetHit(results.empty() ? RaycastResult() : results.front());
}

// A control selects itself when it is pressed; a press on anything else clears the selection.
void EventSystem::Press(Pointer& pointer) {
  PointerEvent& event = pointer.Data();
  // Comes before the press is sent, so a control that selects itself in OnPointerDown isn't
  // cleared again. Pressing a child of the selected control finds that control, and leaves it
  // selected.
  if (FindHandler<SelectHandler>(event.currentRaycast.object) != mSelected) SetSelected(nullptr, &event);
  pointer.Press();
}

void EventSystem::Describe(Class<EventSystem, Component>& c) {
  c.Publish("Engine.EventSystem");
  c.Property<&Current>("current");
  c.Field<&EventSystem::dragThreshold>("dragThreshold");
  c.Field<&EventSystem::sendNavigationEvents>("sendNavigationEvents");
  c.Property<&EventSystem::Selected, [](EventSystem& self, const Handle<SceneObject>& object) {
    self.SetSelected(object);
  }>("selected");
  c.Method<&EventSystem::RaycastAll>("RaycastAll");
  c.Method<&EventSystem::IsPointerOverObject>("IsPointerOverObject", Defaults(PointerEvent::kMouse));
}
ENGINE_CLASS(EventSystem);

}  // namespace Engine
