/*
 * Passes the colour, range and strength of a haze to the base class's material. The setters change
 * the settings and call OnRefresh; Publish writes them out, and Withdraw zeroes the vector that
 * holds range and strength but leaves the colour.
 */
#include "render/features/XRenderScreenTopFogFeature.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

static const PropertyId kColor = "_ScreenTopFogColor", kStartEndIntensity = "_ScreenTopFogStartEndIntensity";

void XRenderScreenTopFogFeature::SetFogColor(Color color) {
  settings.fogColor = color;
  OnRefresh();
}

void XRenderScreenTopFogFeature::SetFogIntensity(float fogStart, float fogEnd, float fogIntensity) {
  // The braces fill the members in the order they are declared, so a member added to or moved in
  // Settings has to be followed here. The colour is carried over.
  settings = {fogStart, fogEnd, fogIntensity, settings.fogColor};
  OnRefresh();
}

void XRenderScreenTopFogFeature::Publish() {
  if (!_material) return;
  _material->SetColor(kColor, settings.fogColor);
  // The defaults give (0.8, 1, 0.6, 1). The last part is 1 here and 0 after Withdraw, whatever the
  // settings.
  _material->SetVector(kStartEndIntensity, {settings.fogStart, settings.fogEnd, settings.fogIntensity, 1});
}

void XRenderScreenTopFogFeature::Withdraw() {
  if (_material) _material->SetVector(kStartEndIntensity, Vector4(0));
}

void XRenderScreenTopFogFeature::Settings::Describe(Class<Settings>& c) {
  c.Field<&Settings::fogStart>("fogStart", Stored);
  c.Field<&Settings::fogEnd>("fogEnd", Stored);
  c.Field<&Settings::fogIntensity>("fogIntensity", Stored);
  c.Field<&Settings::fogColor>("fogColor", Stored);
}
ENGINE_CLASS(XRenderScreenTopFogFeature::Settings);

void XRenderScreenTopFogFeature::Describe(Class<XRenderScreenTopFogFeature, RenderFeature>& c) {
  c.Field<&XRenderScreenTopFogFeature::settings>("settings", Stored);
}
ENGINE_CLASS(XRenderScreenTopFogFeature);

}  // namespace XFrameWork
