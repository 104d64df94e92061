#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

// The scene's fog and ambient light, which shaders apply with WithFog() and Ambient().
struct RenderSettings {
  // Reset at shutdown.
  static RenderSettings current;

  // Hands these and the main light to the shaders. Every camera does so before it draws.
  void Publish() const;

  static void Describe(Class<RenderSettings>& c);

  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  Color ambientSkyColor{0.5f, 0.5f, 0.5f};
  Color ambientEquatorColor{0.4f, 0.4f, 0.4f};
  Color ambientGroundColor{0.3f, 0.3f, 0.3f};
};

}  // namespace Engine
