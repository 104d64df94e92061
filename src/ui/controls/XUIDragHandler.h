/*
 * Receives the engine's four drag events and forwards them through one helper, which puts the
 * scene object in front of the event. Beginning and end also switch a flag, so they are defined in
 * the source file, while the other two only forward.
 */
#pragma once

#include "engine/events/Handlers.h"

namespace XFrameWork {

// Hands an object's drag events to script handlers, with the object first, and says whether it is dragged.
class XUIDragHandler : public Engine::Component,
                       public Engine::DragHandler,
                       public Engine::BeginDragHandler,
                       public Engine::EndDragHandler,
                       public Engine::InitializePotentialDragHandler {
 public:
  using PointerHandler = Engine::Callback<void(Engine::Handle<Engine::SceneObject>, Engine::PointerEvent&)>;

  void OnDrag(Engine::PointerEvent& eventData) override { Call(OnDragHandler, eventData); }
  void OnBeginDrag(Engine::PointerEvent& eventData) override;
  void OnEndDrag(Engine::PointerEvent& eventData) override;
  void OnInitializePotentialDrag(Engine::PointerEvent& eventData) override {
    Call(OnInitializePotentialDragHandler, eventData);
  }

  static void Describe(Engine::Class<XUIDragHandler, Engine::Component>& c);

  PointerHandler OnDragHandler;
  PointerHandler OnBeginHandler;
  PointerHandler OnEndDragHandler;
  PointerHandler OnInitializePotentialDragHandler;
  // Follows OnBeginDrag and OnEndDrag only; a potential drag leaves it as it is.
  bool isDraging = false;

 private:
  void Call(const PointerHandler& handler, Engine::PointerEvent& eventData) {
    // The local copy stays callable while it runs, even if the script assigns a new handler to the
    // field. An empty handler is skipped.
    if (const PointerHandler called = handler) called(GetSceneObject(), eventData);
  }
};

}  // namespace XFrameWork
