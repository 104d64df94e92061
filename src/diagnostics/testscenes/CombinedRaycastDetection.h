#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace XApp {

// For test scenes: logs what lies under the mouse, the 3D collider straight below the point of the ground
// plane that the mouse shows, and the 2D collider at that point.
class CombinedRaycastDetection : public Engine::Component {
 public:
  float rayDistance = 100;
  Engine::LayerMask collisionLayer2D = 1;
  Engine::LayerMask collisionLayer3D = 1;

  void OnUpdate() override;

  static void Describe(Engine::Class<CombinedRaycastDetection, Engine::Component>& c);
};

}  // namespace XApp
