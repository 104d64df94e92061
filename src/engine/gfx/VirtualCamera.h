#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// A place and a lens that a CameraBrain may lend its camera. Its object's position and rotation are the
// place.
class VirtualCamera final : public Component {
 public:
  // The enabled one of the highest priority; among equals, the one enabled last. Null when none is enabled.
  static Handle<VirtualCamera> Live();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<VirtualCamera, Component>& c);

  int priority = 10;
  // Half the height of the view, for an orthographic camera.
  float orthographicSize = 5;
  // Vertical, in degrees, for a perspective one.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;
};

}  // namespace Engine
