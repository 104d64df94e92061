#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

// Questions about the enabled colliders. Nothing is simulated, so the answers are always up to date.
class Physics {
 public:
  // Who would step a simulation. The touch boxes choose their geometry by it.
  enum class SimulationMode { FixedUpdate, Update, Script };

  static constexpr LayerMask kDefaultLayers = ~MaskOf(NamedLayer::IgnoreRaycast);

  // The direction may have any length; a zero one hits nothing.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           LayerMask layers = kDefaultLayers);
  // Nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask layers = kDefaultLayers);

  static SimulationMode simulationMode;

  static void Describe(Class<Physics>& c);
};

}  // namespace Engine
