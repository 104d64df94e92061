#pragma once

#include "engine/base/Event.h"
#include "engine/gfx/VirtualCamera.h"

namespace Engine {

// Gives the camera on its object the place and lens of the live virtual camera, after every other late
// update. There is no blending: each change of the live camera is a cut.
class CameraBrain final : public Component {
 public:
  using CutHandler = Callback<void(Handle<CameraBrain>)>;
  using ActivatedHandler = Callback<void(Handle<VirtualCamera> incoming, Handle<VirtualCamera> outgoing)>;

  // The live virtual camera at the last step; null while none is enabled.
  Handle<VirtualCamera> ActiveVirtualCamera() const { return mActive; }

  void OnLateUpdate() override;
  StepOrder Order() const override { return StepOrder::Last; }

  static void Describe(Class<CameraBrain, Component>& c);

  // Raised with the brain after each cut, once its camera stands at the new place.
  Event<Handle<CameraBrain>> cameraCut;
  // Raised just before cameraCut with the incoming and the outgoing camera; the outgoing one is null when
  // no camera was live.
  Event<Handle<VirtualCamera> /*incoming*/, Handle<VirtualCamera> /*outgoing*/> cameraActivated;

 private:
  void Follow(const VirtualCamera& source);

  Handle<VirtualCamera> mActive;
};

}  // namespace Engine
