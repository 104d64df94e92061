/*
 * Clamps a progress and writes it into the property block of the object's sprite renderer.
 */
#include "scene/world/MapCutUVProgressControl.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void MapCutUVProgressControl::SetProgress(float newProgress) {
  static const PropertyId kProgress("_Progress");
  progress = Clamp01(newProgress);
  if (!spriteRenderer) return;
  // Starts from the renderer's present block, so that other values in it survive.
  propBlock = spriteRenderer->GetPropertyBlock();
  propBlock.SetFloat(kProgress, progress);
  spriteRenderer->SetPropertyBlock(propBlock);
}

void MapCutUVProgressControl::Describe(Class<MapCutUVProgressControl, Component>& c) {
  c.Publish("XApp.MapCutUVProgressControl");
  // Writing this field alone does not reach the material.
  c.Field<&MapCutUVProgressControl::progress>("progress");
  c.Method<&MapCutUVProgressControl::SetProgress>("SetProgress");
}
ENGINE_CLASS(MapCutUVProgressControl);

}  // namespace XFrameWork
