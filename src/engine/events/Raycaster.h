#pragma once

#include "engine/events/EventData.h"
#include "engine/math/Geometry.h"

namespace Engine {

// Finds what lies under a pointer. The event system asks all that are enabled, so a subclass that overrides
// OnEnable and OnDisable calls these.
class Raycaster : public Component {
 public:
  // In the order in which they were enabled.
  static std::vector<Handle<Raycaster>> All();
  // Front first: by the raycasters' priority, then sorting layer, sorting order, depth, distance and index.
  static void Sort(std::vector<RaycastResult>& results);

  // Appends to `results`, in any order.
  virtual void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) = 0;
  virtual Handle<Camera> GetEventCamera() const = 0;
  // The higher lies in front: its camera's depth, or infinity for an overlay, which has no camera.
  float Priority() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<Raycaster, Component>& c);

 protected:
  // Nothing without an enabled camera on the one display, or outside that camera's part of the screen.
  std::optional<Ray> RayThrough(Vector2 screenPoint) const;
};

}  // namespace Engine
