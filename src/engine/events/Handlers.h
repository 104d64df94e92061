#pragma once

#include "engine/base/Log.h"
#include "engine/events/EventData.h"

// A component hears an event by deriving publicly from its handler, while it is active and enabled.
namespace Engine {

// Enter and exit go to the object under the pointer and to all above it.
struct PointerEnterHandler {
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct PointerExitHandler {
  virtual void OnPointerExit(PointerEvent& event) = 0;
};
struct PointerMoveHandler {
  virtual void OnPointerMove(PointerEvent& event) = 0;
};

// Down, click, drag, drop and scroll go to the nearest object, from the one hit upwards, that handles them.
struct PointerDownHandler {
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

// To the object that took the down, or else the one that takes the click; also when a drag takes over.
struct PointerUpHandler {
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct PointerClickHandler {
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

// These three go to the object that has the DragHandler; this one at the press.
struct InitializePotentialDragHandler {
  virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
struct BeginDragHandler {
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
struct EndDragHandler {
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
struct DragHandler {
  virtual void OnDrag(PointerEvent& event) = 0;
};
struct DropHandler {
  virtual void OnDrop(PointerEvent& event) = 0;
};
struct ScrollHandler {
  virtual void OnScroll(PointerEvent& event) = 0;
};

// The rest go to the selected object.
struct SelectHandler {
  virtual void OnSelect(EventData& event) = 0;
};
struct DeselectHandler {
  virtual void OnDeselect(EventData& event) = 0;
};

// Every frame. Using the event keeps that frame's move, submit and cancel from being sent.
struct UpdateSelectedHandler {
  virtual void OnUpdateSelected(EventData& event) = 0;
};
struct MoveHandler {
  virtual void OnMove(AxisEvent& event) = 0;
};
struct SubmitHandler {
  virtual void OnSubmit(EventData& event) = 0;
};
struct CancelHandler {
  virtual void OnCancel(EventData& event) = 0;
};

template <class Handler>
bool Handles(const Handle<SceneObject>& object) {
  return object && std::ranges::any_of(object->ComponentsInPlace(), [](Component* component) {
           return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component);
         });
}

// The nearest object, from this one upwards, that handles the event.
template <class Handler>
Handle<SceneObject> FindHandler(Handle<SceneObject> object) {
  while (object && !Handles<Handler>(object)) {
    const Handle<Transform> parent = object->GetTransform()->Parent();
    object = parent ? parent->GetSceneObject() : nullptr;
  }
  return object;
}

// Tells every handler on the object, each behind a boundary: `Send(list, &DragHandler::OnDrag, event)`.
// False when there is none.
template <class Handler, class Data>
bool Send(Handle<SceneObject> object, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
  if (!Handles<Handler>(object)) return false;
  for (const Handle<Handler>& handler : object->GetComponents<Handler>()) {
    const Handle<Component> component = handler.template As<Component>();
    if (component && component->IsActiveAndEnabled()) Guarded([&] { (*handler.*method)(event); });
  }
  return true;
}

// Sends to what FindHandler finds, and gives that.
template <class Handler, class Data>
Handle<SceneObject> SendUpwards(const Handle<SceneObject>& object, void (Handler::*method)(Data&),
                                std::type_identity_t<Data>& event) {
  const Handle<SceneObject> receiver = FindHandler<Handler>(object);
  Send(receiver, method, event);
  return receiver;
}

}  // namespace Engine
