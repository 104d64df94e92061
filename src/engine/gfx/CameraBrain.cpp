/*
 * Each late update copies the live virtual camera's lens, position and rotation to the camera on
 * the same object, then raises the two events if the live one has changed. Losing the last live
 * camera only clears mActive, so the next is announced with no outgoing one.
 */
#include "engine/gfx/CameraBrain.h"

#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"

namespace Engine {

void CameraBrain::OnLateUpdate() {
  Handle<VirtualCamera> live = VirtualCamera::Live();
  if (!live) {
    mActive = nullptr;
    return;
  }
  Follow(*live);
  if (live == mActive) return;
  // Stored before the events, so that a handler that asks for the active camera gets the new one.
  const Handle<VirtualCamera> outgoing = std::exchange(mActive, live);
  // Handlers may switch cameras or destroy this brain; the events walk their own snapshots.
  const Handle<CameraBrain> self(this);
  cameraActivated(live, outgoing);
  cameraCut(self);
}

void CameraBrain::Follow(const VirtualCamera& source) {
  const Handle<Camera> camera = GetComponent<Camera>();
  // Without a camera the object is not moved either.
  if (!camera) return;
  camera->orthographicSize = source.orthographicSize;
  camera->fieldOfView = source.fieldOfView;
  camera->nearClip = source.nearClip;
  camera->farClip = source.farClip;
  const Handle<Transform> place = source.GetTransform();
  GetTransform()->SetPosition(place->Position());
  GetTransform()->SetRotation(place->Rotation());
}

void CameraBrain::Describe(Class<CameraBrain, Component>& c) {
  c.Publish("Engine.CameraBrain");
  c.Field<&CameraBrain::cameraCut>("cameraCut", Scripted);
  c.Field<&CameraBrain::cameraActivated>("cameraActivated", Scripted);
  c.Property<&CameraBrain::ActiveVirtualCamera>("activeVirtualCamera");
}
ENGINE_CLASS(CameraBrain);

}  // namespace Engine
