#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"

namespace Engine {

struct RaycastHit2D {
  Handle<SceneObject> GetSceneObject() const;

  static void Describe(Class<RaycastHit2D>& c);

  Handle<Collider2D> collider;
  Vector2 point;
  float distance = 0;
};

// Questions about the enabled 2D colliders.
class Physics2D {
 public:
  // The nearest hit; of equally near ones, that with the lowest z. A ray that starts inside a collider hits
  // it at once, so a zero direction makes this a test of one point.
  static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance = kInfinity,
                                             LayerMask layers = Physics::kDefaultLayers);

  static void Describe(Class<Physics2D>& c);
};

}  // namespace Engine
