#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A directional light, which shines along its object's +z. Shaders get the main one as "_LightDirection" and
// "_LightColor".
class Light final : public Component {
 public:
  // The enabled light that has been so for longest.
  static Handle<Light> Main();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<Light, Component>& c);

  Color color = kWhite;
  float intensity = 1;
};

}  // namespace Engine
