/*
 * Forwards listeners to the two events of the camera brain and keeps no list of its own, so what
 * is registered lives in the brain. The handle filled in OnStart is the only state, and each
 * method tests it first.
 */
#include "scene/cameras/XCameraBrainEvent.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XCameraBrainEvent::AddCutEvent(CutHandler callback) {
  // A callback that comes before the brain is found is dropped, not queued, so it has to be added
  // again after OnStart.
  if (_brain) _brain->cameraCut.Add(std::move(callback));
}

void XCameraBrainEvent::RemoveCutEvent(const CutHandler& callback) {
  if (_brain) _brain->cameraCut.Remove(callback);
}

void XCameraBrainEvent::AddActivatedEvent(ActivatedHandler callback) {
  if (_brain) _brain->cameraActivated.Add(std::move(callback));
}

void XCameraBrainEvent::RemoveActivatedEvent(const ActivatedHandler& callback) {
  if (_brain) _brain->cameraActivated.Remove(callback);
}

void XCameraBrainEvent::RemoveAllListeners() {
  if (!_brain) return;
  _brain->cameraCut.Clear();
  _brain->cameraActivated.Clear();
}

void XCameraBrainEvent::Describe(Class<XCameraBrainEvent, Component>& c) {
  c.Publish("XFrameWork.XCameraBrainEvent");
  c.Field<&XCameraBrainEvent::_brain>("_brain", Stored);
  c.Method<&XCameraBrainEvent::AddCutEvent>("AddCutEvent");
  c.Method<&XCameraBrainEvent::RemoveCutEvent>("RemoveCutEvent");
  c.Method<&XCameraBrainEvent::AddActivatedEvent>("AddActivatedEvent");
  c.Method<&XCameraBrainEvent::RemoveActivatedEvent>("RemoveActivatedEvent");
  c.Method<&XCameraBrainEvent::RemoveAllListeners>("RemoveAllListeners");
}
ENGINE_CLASS(XCameraBrainEvent);

}  // namespace XFrameWork
