#pragma once

#include "scene/cameras/FingerPan.h"

namespace XFrameWork {

// Pans its own object sideways, within the width of a background.
class MoveCamera final : public FingerPan {
 public:
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<MoveCamera, FingerPan>& c);

  // Only x is used.
  Engine::Vector3 deceleration{1, 1, 0};
  // When it is empty, the object named "bg" is taken and measured.
  Engine::Handle<Engine::SceneObject> obj;
  // The background's width, in world units.
  float center = 0;

 private:
  void FindBackground();

  // Half the view's width.
  float width = 0;
};

}  // namespace XFrameWork
