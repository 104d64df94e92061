#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace XApp {

// One world line as an object of the scene. Its first child is the ribbon: a quad that is laid flat.
class WorldLineCtr final : public Engine::Component {
 public:
  void SetXScale(float xScale) { l_x_scale = xScale; }
  // The ends are in its parent's space. Throws when the first child has no mesh renderer.
  void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float speed);

  static void Describe(Engine::Class<WorldLineCtr, Engine::Component>& c);

  // The ribbon's width.
  float l_x_scale = 0.15f;
};

}  // namespace XApp
