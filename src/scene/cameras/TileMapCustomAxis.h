#pragma once

#include "engine/gfx/Camera.h"

namespace XFrameWork {

// Sets how the camera on its object sorts transparent things. What is set before it starts is applied then.
class TileMapCustomAxis final : public Engine::Component {
 public:
  using SortMode = Engine::Camera::SortMode;

  void SetCustomAxis(float x, float y, float z);
  // Back to sorting by the projection, along (0, 0, 1).
  void SetDefaultAxis();

  void OnStart() override;

  static void Describe(Engine::Class<TileMapCustomAxis, Engine::Component>& c);

  SortMode mSortMode = SortMode::Default;
  Engine::Vector3 mSortAxis{0, 0, 1};
  bool bInitialized = false;
  Engine::Handle<Engine::Camera> mCamera;

 private:
  void Apply();
};

}  // namespace XFrameWork
