#pragma once

#include "engine/events/Raycaster.h"

namespace Engine {

// On a camera's object: gives pointer events to the objects with colliders that the camera can see.
class PhysicsRaycaster : public Raycaster {
 public:
  void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
  Handle<Camera> GetEventCamera() const override;

  static void Describe(Class<PhysicsRaycaster, Raycaster>& c);

  LayerMask eventMask = -1;

 protected:
  // Each result needs its object, distance and world position.
  virtual std::vector<RaycastResult> Cast(const Ray& ray, float maxDistance, LayerMask layers) const;
};

// The same for 2D colliders, each at its object's z, and in the sorting order of the object's renderer.
class Physics2DRaycaster final : public PhysicsRaycaster {
 public:
  static void Describe(Class<Physics2DRaycaster, PhysicsRaycaster>& c);

 private:
  std::vector<RaycastResult> Cast(const Ray& ray, float maxDistance, LayerMask layers) const override;
};

}  // namespace Engine
