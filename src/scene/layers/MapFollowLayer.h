#pragma once

#include "scene/cameras/ScrollingCamera.h"

namespace XFrameWork {

// A layer that stays on the camera of the MapUnlimitedCamera above it.
class MapFollowLayer final : public Engine::Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Engine::Handle<MapUnlimitedCamera> unlimitedCamera;
};

}  // namespace XFrameWork
