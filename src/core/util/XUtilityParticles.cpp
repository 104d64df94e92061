/*
 * Recolors particle systems for scripts, either one system's start color or the tint of the
 * materials under a whole object. Neither call reports when it finds nothing to color.
 */
#include "core/util/XUtility.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// A system holds its main settings itself.
void SetParticleStartColorByColor(ParticleSystem& main, Color color) { main.startColor = color; }

void SetParticleObjColor(const Handle<SceneObject>& go, Color color) {
  static const PropertyId TineColorId("_TintColor");
  if (!go) return;
  for (const Handle<ParticleSystem>& system : go->GetComponentsInChildren<ParticleSystem>()) {
    const Handle<Material> material = system->GetMaterial();
    // The material keeps its own alpha: red with alpha 1 over a tint of alpha 0.3 gives red with
    // alpha 0.3.
    if (material && material->HasProperty(TineColorId))
      material->SetColor(TineColorId, color.WithAlpha(material->GetColor(TineColorId).a));
  }
}

void DescribeParticles(Members<XUtility>& c) {
  c.Method<&SetParticleStartColorByColor>("SetParticleStartColorByColor");
  c.Method<&SetParticleObjColor>("SetParticleObjColor");
}

}  // namespace

ENGINE_EXTEND(XUtility, DescribeParticles);

}  // namespace XFrameWork
