#pragma once

#include "engine/gfx/CameraBrain.h"

namespace XFrameWork {

// Lets the scripts listen to the cuts and activations of the camera brain on its object. It finds the brain
// when it starts; until then, and without one, every call does nothing.
class XCameraBrainEvent final : public Engine::Component {
 public:
  using CutHandler = Engine::CameraBrain::CutHandler;
  using ActivatedHandler = Engine::CameraBrain::ActivatedHandler;

  void AddCutEvent(CutHandler callback);
  // Takes out the listener that equals it: the same script function will do.
  void RemoveCutEvent(const CutHandler& callback);
  // The listener gets the incoming camera, then the outgoing one.
  void AddActivatedEvent(ActivatedHandler callback);
  void RemoveActivatedEvent(const ActivatedHandler& callback);
  // Also those that others added to the brain.
  void RemoveAllListeners();

  void OnStart() override { _brain = GetComponent<Engine::CameraBrain>(); }

  static void Describe(Engine::Class<XCameraBrainEvent, Engine::Component>& c);

  Engine::Handle<Engine::CameraBrain> _brain;
};

}  // namespace XFrameWork
