/*
 * Lets listeners be attached to an object at run time, instead of writing a component that derives
 * from the handlers. Each On method does nothing but name its kind and pass the event to Raise,
 * which calls the listeners stored under that kind. The handlers are found by type, not by
 * listener, so an object with this component counts as handling a kind even when nobody listens to
 * it.
 */
#pragma once

#include <map>

#include "engine/events/Handlers.h"

namespace Engine {

// Handles every kind of event but the pointer's moves, by calling the listeners added for that kind. It
// therefore keeps all of them from the objects above it.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public EndDragHandler,
                     public DragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
 public:
  // A new kind needs its handler as a base, an On method that raises it, and its name in the
  // ENGINE_ENUM list.
  enum class Kind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Drag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel
  };
  using Listener = Callback<void(EventData&)>;

  void AddListener(Kind kind, Listener listener) { mListeners[kind].Add(std::move(listener)); }
  // Asking for a kind that has no entry yet just leaves an empty one behind.
  void RemoveListener(Kind kind, const Listener& listener) { mListeners[kind].Remove(listener); }

  void OnPointerEnter(PointerEvent& event) override { Raise(Kind::PointerEnter, event); }
  void OnPointerExit(PointerEvent& event) override { Raise(Kind::PointerExit, event); }
  void OnPointerDown(PointerEvent& event) override { Raise(Kind::PointerDown, event); }
  void OnPointerUp(PointerEvent& event) override { Raise(Kind::PointerUp, event); }
  void OnPointerClick(PointerEvent& event) override { Raise(Kind::PointerClick, event); }
  void OnInitializePotentialDrag(PointerEvent& event) override {
    Raise(Kind::InitializePotentialDrag, event);
  }
  void OnBeginDrag(PointerEvent& event) override { Raise(Kind::BeginDrag, event); }
  void OnEndDrag(PointerEvent& event) override { Raise(Kind::EndDrag, event); }
  void OnDrag(PointerEvent& event) override { Raise(Kind::Drag, event); }
  void OnDrop(PointerEvent& event) override { Raise(Kind::Drop, event); }
  void OnScroll(PointerEvent& event) override { Raise(Kind::Scroll, event); }
  void OnSelect(EventData& event) override { Raise(Kind::Select, event); }
  void OnDeselect(EventData& event) override { Raise(Kind::Deselect, event); }
  void OnUpdateSelected(EventData& event) override { Raise(Kind::UpdateSelected, event); }
  // Listeners get the event as plain EventData, so one that needs the direction must cast it back
  // to AxisEvent; those of the pointer kinds cast to PointerEvent.
  void OnMove(AxisEvent& event) override { Raise(Kind::Move, event); }
  void OnSubmit(EventData& event) override { Raise(Kind::Submit, event); }
  void OnCancel(EventData& event) override { Raise(Kind::Cancel, event); }

  static void Describe(Class<EventTrigger, Component>& c);

 private:
  // The lookup adds an empty entry for a kind that has none. A std::map keeps its entries in
  // place, so a listener may add one for another kind during the call.
  void Raise(Kind kind, EventData& event) { mListeners[kind](event); }

  std::map<Kind, Event<EventData&>> mListeners;
};

}  // namespace Engine
