/*
 * Gives effects the rotation that turns them to the camera, and one built-in material that is
 * looked up on first need and then shared by them all.
 */
#include "engine/particles/EffectRenderer.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"

namespace Engine {

Quaternion EffectRenderer::FacingOf(const DrawList& list) {
  const Handle<Transform> eye = list.GetCamera() ? list.GetCamera()->GetTransform() : nullptr;
  return eye ? eye->Rotation() : Quaternion();
}

Handle<Material> EffectRenderer::DefaultMaterial() const {
  static Handle<Material> kept;
  // A lookup that finds nothing is tried again on the next call.
  if (!kept) kept = BuiltinAssets::Find<Material>("Builtin/Particle.mat");
  return kept;
}

ENGINE_CLASS(EffectRenderer);

}  // namespace Engine
