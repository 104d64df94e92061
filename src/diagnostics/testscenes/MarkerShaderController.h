#pragma once

#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"

namespace XApp {

// For test scenes: shows the bits of markerValue on a material, as a divisions x divisions texture
// "_MarkerTex" that is red where bit (pixel mod 32) is set, and as the material's "_Divisions".
class MarkerShaderController : public Engine::Component {
 public:
  Engine::Handle<Engine::Material> material;
  int divisions = 5;
  int markerValue = 1;
  int lastValue = 1;

  void OnStart() override { Apply(); }
  void OnUpdate() override;
  void Apply();

  static void Describe(Engine::Class<MarkerShaderController, Engine::Component>& c);
};

}  // namespace XApp
