/*
 * Copies its ambient colours and fog values into the global render settings, on enabling, on start
 * and, while openUpdate is set, in each update. Disabling puts nothing back, so the last values
 * written stay.
 */
#include "render/settings/XEnvironmentSetting.h"

#include "engine/gfx/RenderSettings.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XEnvironmentSetting::OnUpdate() {
  if (openUpdate) Apply();
}

void XEnvironmentSetting::Apply() const {
  RenderSettings& scene = RenderSettings::current;
  scene.ambientSkyColor = SkyColor * SkyColorIntensity;
  scene.ambientEquatorColor = EquatorColor * EquatorColorIntensity;
  scene.ambientGroundColor = GroundColor * GroundColorIntensity;
  // The fog switch and its mode are only read here; the scene decides them.
  if (!scene.fog) return;
  scene.fogColor = frogColor;
  scene.fogDensity = Density;
  // Density is written in every mode, but the two distances only for linear fog, so changing
  // fogStart does nothing in the other modes.
  if (scene.fogMode != FogMode::Linear) return;
  scene.fogStartDistance = fogStart;
  scene.fogEndDistance = fogEnd;
}

void XEnvironmentSetting::Describe(Class<XEnvironmentSetting, Component>& c) {
  using Self = XEnvironmentSetting;
  c.Field<&Self::openUpdate>("openUpdate", Stored);
  c.Field<&Self::frogColor>("frogColor", Stored);
  c.Field<&Self::Density>("Density", Stored);
  c.Field<&Self::fogStart>("fogStart", Stored);
  c.Field<&Self::fogEnd>("fogEnd", Stored);
  c.Field<&Self::SkyColor>("SkyColor", Stored);
  c.Field<&Self::SkyColorIntensity>("SkyColorIntensity", Stored);
  c.Field<&Self::EquatorColor>("EquatorColor", Stored);
  c.Field<&Self::EquatorColorIntensity>("EquatorColorIntensity", Stored);
  c.Field<&Self::GroundColor>("GroundColor", Stored);
  c.Field<&Self::GroundColorIntensity>("GroundColorIntensity", Stored);
}
ENGINE_CLASS(XEnvironmentSetting);

}  // namespace XFrameWork
