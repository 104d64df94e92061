/*
 * Forwards calls on the render manager to a screen feature that the caller names. A templated
 * lookup finds the feature in the static registry and casts it to the kind wanted; the lookup is
 * repeated at each call, so a feature that registers late is found from then on. The top-fog fade
 * is the one call that goes on over later frames: it runs as a task that the manager holds, so
 * that a new fade can stop the old one. The methods are then added to the manager's script class.
 */
#include "engine/script/Class.h"
#include "render/Fade.h"
#include "render/XRenderManager.h"
#include "render/features/XRenderScreenFogFeature.h"
#include "render/features/XRenderScreenLightMaskFeature.h"
#include "render/features/XRenderScreenTopFogFeature.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Pointers to instantiations of the static lookup, so that the methods below can call them like
// functions. An unknown name and a feature of another kind both give an empty handle, which makes
// one test enough.
constexpr auto LightMask = &XRenderManager::GetRenderFeature<XRenderScreenLightMaskFeature>;
constexpr auto ScreenFog = &XRenderManager::GetRenderFeature<XRenderScreenFogFeature>;
constexpr auto TopFog = &XRenderManager::GetRenderFeature<XRenderScreenTopFogFeature>;

}  // namespace

void XRenderManager::ScreenLightMask_SetMaskColor(Text name, Color color) {
  if (const auto mask = LightMask(name)) mask->SetMaskColor(color);
}

void XRenderManager::ScreenLightMask_SetMaskIntensity(Text name, float intensity) {
  if (const auto mask = LightMask(name)) mask->SetMaskIntensity(intensity);
}

// Two overloads share this name and differ in the number of arguments: the six here describe a
// light by a near and a far range, the eight below by two lengths, a smoothing and a rotation.
int XRenderManager::ScreenLightMask_AddLight(Text name, Text key, float posX, float posZ, float nearRange,
                                             float farRange) {
  const auto mask = LightMask(name);
  return mask ? mask->AddLight(key, posX, posZ, nearRange, farRange) : -1;
}

int XRenderManager::ScreenLightMask_AddLight(Text name, Text key, float posX, float posZ, float xLength,
                                             float zLength, float smooth, float rotate) {
  const auto mask = LightMask(name);
  return mask ? mask->AddLight(key, posX, posZ, xLength, zLength, smooth, rotate) : -1;
}

void XRenderManager::ScreenLightMask_RemoveLight(Text name, Text key) {
  if (const auto mask = LightMask(name)) mask->RemoveLight(key);
}

void XRenderManager::ScreenLightMask_ClearLight(Text name) {
  if (const auto mask = LightMask(name)) mask->ClearLight();
}

void XRenderManager::ScreenLightMask_SetLightPos(Text name, Text key, float posX, float posZ) {
  if (const auto mask = LightMask(name)) mask->SetLightPos(key, posX, posZ);
}

void XRenderManager::ScreenLightMask_SetLightRange(Text name, Text key, float nearRange, float farRange,
                                                   float smooth) {
  if (const auto mask = LightMask(name)) mask->SetLightRange(key, nearRange, farRange, smooth);
}

bool XRenderManager::ScreenLightMask_HasLight(Text name, Text key) {
  const auto mask = LightMask(name);
  // The handle is tested first, so a missing feature counts as one that does not have the light.
  return mask && mask->HasLight(key);
}

std::string XRenderManager::ScreenLightMask_GetAllLightInfo(Text name) {
  const auto mask = LightMask(name);
  return mask ? mask->GetAllLightInfo() : "";
}

void XRenderManager::ScreenFog_SetConst(Text name, const Handle<Texture>& fogTexture) {
  if (const auto fog = ScreenFog(name)) fog->SetConst(fogTexture);
}

void XRenderManager::ScreenFog_SetClip(Text name, float fogClipAlpha) {
  if (const auto fog = ScreenFog(name)) fog->SetClipAlpha(fogClipAlpha);
}

void XRenderManager::ScreenFog_SetFog(Text name, float intensity, Color color, Vector4 tiling,
                                      Vector4 speed) {
  if (const auto fog = ScreenFog(name)) fog->SetFog(intensity, color, tiling, speed);
}

void XRenderManager::ScreenFog_SetEmission(Text name, Color emissionColor, float emissionIntensity) {
  if (const auto fog = ScreenFog(name)) fog->SetEmission(emissionColor, emissionIntensity);
}

void XRenderManager::ScreenFog_SetFogWeatherIntensity(Text name, float intensity) {
  if (const auto fog = ScreenFog(name)) fog->SetFogWeatherIntensity(intensity);
}

void XRenderManager::ScreenFog_SetMask(Text name, const Handle<Texture>& maskTexture, Vector3 maskChannel) {
  if (const auto fog = ScreenFog(name)) fog->SetMask(maskTexture, maskChannel);
}

void XRenderManager::ScreenFog_SetMaskChannel(Text name, Vector3 maskChannel) {
  if (const auto fog = ScreenFog(name)) fog->SetMaskChannel(maskChannel);
}

void XRenderManager::SetScreenTopFogColor(Text name, Color color) {
  if (const auto fog = TopFog(name)) fog->SetFogColor(color);
}

void XRenderManager::SetScreenTopFogIntensity(Text name, float fogStart, float fogEnd, float fogIntensity) {
  if (const auto fog = TopFog(name)) fog->SetFogIntensity(fogStart, fogEnd, fogIntensity);
}

void XRenderManager::ShowScreenTopFog(Text name, Color color, float fogStart, float fogEnd,
                                      float fogIntensity, float duration, Callback<void()> endCall) {
  // This comes before the settings are read, so that the old fade cannot go on writing to the same
  // fog beside the new one. The manager holds a single task, so a fade on a feature of another
  // name is stopped too.
  mCoScreenTopFog.Stop();
  const auto fog = TopFog(name);
  // The starting values are copied once, and each step blends from that copy; blending from the
  // live settings would make the curve depend on the number of frames. The captures are copies
  // because the task outlives this call. With fogStart going from 10 to 20 over 2 seconds, the
  // progress after half a second is 0.25 and the value 12.5.
  const auto show = [=, from = fog ? fog->settings : XRenderScreenTopFogFeature::Settings()](float t) {
    // The feature can be missing from the outset or be destroyed during the fade. The steps then
    // do nothing, but the task runs on and still reaches the end call.
    if (!fog) return;
    // At progress 1 Faded returns the target itself, so the last step leaves no rounding error in
    // the settings.
    fog->SetFogColor(Faded(from.fogColor, color, t));
    fog->SetFogIntensity(Faded(from.fogStart, fogStart, t), Faded(from.fogEnd, fogEnd, t),
                         Faded(from.fogIntensity, fogIntensity, t));
  };
  // Without a feature the duration becomes 0, so the end call comes after one frame instead of a
  // full wait with nothing to see.
  mCoScreenTopFog = StartTask(Fade(fog ? duration : 0, show, std::move(endCall)));
}

// A new screen method needs a line here to be published with the others.
static void DescribeScreenEffects(Members<XRenderManager>& c) {
  using Self = XRenderManager;
  using Text = Self::Text;
  c.Method<&Self::ScreenLightMask_SetMaskColor>("ScreenLightMask_SetMaskColor");
  c.Method<&Self::ScreenLightMask_SetMaskIntensity>("ScreenLightMask_SetMaskIntensity");
  // The address of an overloaded method is ambiguous by itself, so the parameter types pick the
  // overload. Both are published under the same name.
  c.Method<Overload<Text, Text, float, float, float, float>(&Self::ScreenLightMask_AddLight)>(
      "ScreenLightMask_AddLight");
  c.Method<Overload<Text, Text, float, float, float, float, float, float>(&Self::ScreenLightMask_AddLight)>(
      "ScreenLightMask_AddLight");
  c.Method<&Self::ScreenLightMask_RemoveLight>("ScreenLightMask_RemoveLight");
  c.Method<&Self::ScreenLightMask_ClearLight>("ScreenLightMask_ClearLight");
  c.Method<&Self::ScreenLightMask_SetLightPos>("ScreenLightMask_SetLightPos");
  c.Method<&Self::ScreenLightMask_SetLightRange>("ScreenLightMask_SetLightRange");
  c.Method<&Self::ScreenLightMask_HasLight>("ScreenLightMask_HasLight");
  c.Method<&Self::ScreenLightMask_GetAllLightInfo>("ScreenLightMask_GetAllLightInfo");

  c.Method<&Self::ScreenFog_SetConst>("ScreenFog_SetConst");
  c.Method<&Self::ScreenFog_SetClip>("ScreenFog_SetClip");
  c.Method<&Self::ScreenFog_SetFog>("ScreenFog_SetFog");
  c.Method<&Self::ScreenFog_SetEmission>("ScreenFog_SetEmission");
  c.Method<&Self::ScreenFog_SetFogWeatherIntensity>("ScreenFog_SetFogWeatherIntensity");
  c.Method<&Self::ScreenFog_SetMask>("ScreenFog_SetMask");
  c.Method<&Self::ScreenFog_SetMaskChannel>("ScreenFog_SetMaskChannel");

  c.Method<&Self::SetScreenTopFogColor>("SetScreenTopFogColor");
  c.Method<&Self::SetScreenTopFogIntensity>("SetScreenTopFogIntensity");
  c.Method<&Self::ShowScreenTopFog>("ShowScreenTopFog");
}
ENGINE_EXTEND(XRenderManager, DescribeScreenEffects);

}  // namespace XFrameWork
