#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/EnabledList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Handle<SceneObject> GetSceneObject() const;

  static void Describe(Class<RaycastHit>& c);

  // Empty when nothing was hit.
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

// A shape that rays can hit while it is enabled. It follows its transform.
class Collider : public Component {
 public:
  // In the order in which they were enabled. Nothing may be enabled or disabled during a walk.
  static std::span<Collider* const> AllEnabled();

  virtual Bounds WorldBounds() const = 0;
  // Where the ray enters the shape; a ray that starts inside does not.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray) = 0;
  bool IsInLayers(LayerMask layers) const { return Owner()->IsInLayers(layers); }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<Collider, Component>& c);

 private:
  EnabledList<Collider>::Ticket mTicket = 0;
};

}  // namespace Engine
