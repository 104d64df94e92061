/*
 * Switches the light-mask feature on and off with the component, and forwards light and mask calls
 * to the render manager under the feature's name. Mask colour and intensity are also kept in the
 * component's own fields, which gives a later fade its starting point. PlayLightMask differs from
 * the other calls: its task writes straight into the feature and copies the values back here.
 */
#include "render/settings/XSceneLightMaskSetting.h"

#include "engine/script/Class.h"
#include "render/Fade.h"
#include "render/XRenderManager.h"
#include "render/features/XRenderScreenLightMaskFeature.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using Feature = XRenderScreenLightMaskFeature;
// A reference to the manager's own handle, so the checks below see a manager that appears or goes
// away later.
const Handle<XRenderManager>& gManager = XRenderManager::gInstance;

}  // namespace

void XSceneLightMaskSetting::OnEnable() {
  if (gManager) gManager->SetRendererFeatureActive(Feature::kName, true);
}

void XSceneLightMaskSetting::OnDisable() {
  if (gManager) gManager->SetRendererFeatureActive(Feature::kName, false);
}

int XSceneLightMaskSetting::AddLight(const std::string& key, float posX, float posZ, float nearRange,
                                     float farRange) {
  if (!gManager) return 0;
  return gManager->ScreenLightMask_AddLight(Feature::kName, key, posX, posZ, nearRange, farRange);
}

int XSceneLightMaskSetting::AddLight(const std::string& key, float posX, float posZ, float xLength,
                                     float zLength, float smooth, float rotate) {
  if (!gManager) return 0;
  return gManager->ScreenLightMask_AddLight(Feature::kName, key, posX, posZ, xLength, zLength, smooth,
                                            rotate);
}

void XSceneLightMaskSetting::RemoveLight(const std::string& key) {
  if (gManager) gManager->ScreenLightMask_RemoveLight(Feature::kName, key);
}

void XSceneLightMaskSetting::ClearLight() {
  if (gManager) gManager->ScreenLightMask_ClearLight(Feature::kName);
}

void XSceneLightMaskSetting::SetLightPos(const std::string& key, float posX, float posZ) {
  if (gManager) gManager->ScreenLightMask_SetLightPos(Feature::kName, key, posX, posZ);
}

void XSceneLightMaskSetting::SetLightRange(const std::string& key, float nearRange, float farRange) {
  // The manager's call also takes a smoothness. This method has none to offer, so it passes the
  // feature's constant for that.
  if (gManager)
    gManager->ScreenLightMask_SetLightRange(Feature::kName, key, nearRange, farRange, Feature::kKeepSmooth);
}

void XSceneLightMaskSetting::SetMaskColor(Color color) {
  // Stored even without a manager, so that the field still tells what was last asked for.
  MaskColor = color;
  if (gManager) gManager->ScreenLightMask_SetMaskColor(Feature::kName, color);
}

void XSceneLightMaskSetting::SetMaskIntensity(float intensity) {
  MaskIntensity = intensity;
  if (gManager) gManager->ScreenLightMask_SetMaskIntensity(Feature::kName, intensity);
}

void XSceneLightMaskSetting::PlayLightMask(Color fromColor, Color toColor, float formIntensity,
                                           float toIntensity, float duration, Callback<void()> endCall) {
  // The old fade has to end before the fields are read and set below, or two tasks would write the
  // same values in turn.
  mCoPlayLightMask.Stop();
  // A negative intensity replaces both starting values, so the colour passed with it is ignored
  // too.
  if (formIntensity < 0) {
    fromColor = MaskColor;
    formIntensity = MaskIntensity;
  }
  // Without a manager there is nothing to run a fade, so the fields take the final values at once.
  SetMaskColor(gManager ? fromColor : toColor);
  SetMaskIntensity(gManager ? formIntensity : toIntensity);
  if (!gManager) return;

  const auto feature = XRenderManager::GetRenderFeature<Feature>(Feature::kName);
  // The task may outlive the component, so the lambda copies its values and holds a handle to the
  // component instead of using a bare pointer.
  const auto show = [=, self = Handle(this)](float t) {
    if (!feature) return;
    feature->MaskColor = Faded(fromColor, toColor, t);
    feature->MaskIntensity = Faded(formIntensity, toIntensity, t);
    feature->OnRefresh();
    // Checked after the feature has been updated, so the mask goes on fading when only the
    // component is gone.
    if (!self) return;
    self->MaskColor = feature->MaskColor;
    self->MaskIntensity = feature->MaskIntensity;
  };
  // When the feature is not found there is nothing to show, so the length becomes 0.
  mCoPlayLightMask = gManager->StartTask(Fade(feature ? duration : 0, show, std::move(endCall)));
}

void XSceneLightMaskSetting::Describe(Class<XSceneLightMaskSetting, Component>& c) {
  using Self = XSceneLightMaskSetting;
  using Key = const std::string&;
  c.Publish("XFrameWork.XSceneLightMaskSetting");
  c.Field<&Self::testUpdate>("testUpdate");
  c.Field<&Self::MaskIntensity>("MaskIntensity");
  c.Field<&Self::MaskColor>("MaskColor");
  // Both overloads share one name. They differ in their number of arguments, five here and seven
  // in the next.
  c.Method<Overload<Key, float, float, float, float>(&Self::AddLight)>("AddLight");
  c.Method<Overload<Key, float, float, float, float, float, float>(&Self::AddLight)>("AddLight");
  c.Method<&Self::RemoveLight>("RemoveLight");
  c.Method<&Self::ClearLight>("ClearLight");
  c.Method<&Self::SetLightPos>("SetLightPos");
  c.Method<&Self::SetLightRange>("SetLightRange");
  c.Method<&Self::SetMaskColor>("SetMaskColor");
  c.Method<&Self::SetMaskIntensity>("SetMaskIntensity");
  c.Method<&Self::PlayLightMask>("PlayLightMask");
}
ENGINE_CLASS(XSceneLightMaskSetting);

}  // namespace XFrameWork
