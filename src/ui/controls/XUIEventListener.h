#pragma once

#include "engine/events/EventTrigger.h"

namespace XFrameWork {

// Hands the drag, drop, selection and navigation events to script handlers, with its object first. The
// pointer's enter, exit, down, up, click and scroll stay with the trigger's own listeners.
class XUIEventListener : public Engine::EventTrigger {
 public:
  using VoidDelegate = Engine::Callback<void(Engine::Handle<Engine::SceneObject>)>;
  using BaseDelegate = Engine::Callback<void(Engine::Handle<Engine::SceneObject>, Engine::EventData&)>;
  using PointerDelegate = Engine::Callback<void(Engine::Handle<Engine::SceneObject>, Engine::PointerEvent&)>;
  using AxisDelegate = Engine::Callback<void(Engine::Handle<Engine::SceneObject>, Engine::AxisEvent&)>;

  static Engine::Handle<XUIEventListener> Get(Engine::SceneObject& object);

  void OnBeginDrag(Engine::PointerEvent& eventData) override { Call(onBeginDrag, eventData); }
  void OnDrag(Engine::PointerEvent& eventData) override { Call(onDrag, eventData); }
  void OnEndDrag(Engine::PointerEvent& eventData) override { Call(onEndDrag, eventData); }
  void OnInitializePotentialDrag(Engine::PointerEvent& eventData) override {
    Call(onInitializePotentialDrag, eventData);
  }
  void OnDrop(Engine::PointerEvent& eventData) override { Call(onDrop, eventData); }
  void OnSelect(Engine::EventData& eventData) override { Call(onSelect, eventData); }
  void OnDeselect(Engine::EventData& eventData) override { Call(onDeselect, eventData); }
  void OnMove(Engine::AxisEvent& eventData) override { Call(onMove, eventData); }
  void OnSubmit(Engine::EventData& eventData) override { Call(onSubmit, eventData); }
  void OnCancel(Engine::EventData& eventData) override { Call(onCancel, eventData); }

  static void Describe(Engine::Class<XUIEventListener, Engine::EventTrigger>& c);

  PointerDelegate onBeginDrag;
  BaseDelegate onCancel;
  BaseDelegate onDeselect;
  PointerDelegate onDrag;
  PointerDelegate onDrop;
  PointerDelegate onEndDrag;
  PointerDelegate onInitializePotentialDrag;
  AxisDelegate onMove;
  BaseDelegate onSelect;
  BaseDelegate onSubmit;

 private:
  template <class Handler, class Data>
  void Call(const Handler& handler, Data& eventData) {
    // A copy: the handler may replace itself or destroy the object.
    if (const Handler called = handler) called(GetSceneObject(), eventData);
  }
};

}  // namespace XFrameWork
