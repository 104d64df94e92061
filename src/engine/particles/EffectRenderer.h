#pragma once

#include "engine/gfx/Renderer.h"

namespace Engine {

// What particles, trails and lines have in common: they face the camera, and draw with "Builtin/Particle.mat"
// until they are given a material.
class EffectRenderer : public Renderer {
 protected:
  // The rotation of the list's camera; the identity without one.
  static Quaternion FacingOf(const DrawList& list);

 private:
  Handle<Material> DefaultMaterial() const final;
};

}  // namespace Engine
