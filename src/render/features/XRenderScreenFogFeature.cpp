/*
 * Holds the settings of a screen fog and hands them to the base class's material. The setters
 * store their values and call OnRefresh, and it is left to the base class when Publish or Withdraw
 * runs. Publish writes the whole set, while Withdraw writes only what makes the fog vanish; both
 * switch a shader keyword as well. Withdraw leaves the fields alone, so the next Publish brings
 * the same fog back.
 */
#include "render/features/XRenderScreenFogFeature.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr std::string_view kKeyword = "X_SCENE_FOG";
// No fog is that thick, so all of it is clipped.
constexpr float kClipAll = 2;

const PropertyId kClipAlpha = "_ScreenFogClipAlpha", kIntensity = "_ScreenFogIntensity",
                 kColor = "_ScreenFogColor", kTex = "_ScreenFogTex", kTiling = "_ScreenFogTiling",
                 kSpeed = "_ScreenFogSpeed", kHeight = "_ScreenFogHeight",
                 kEmissionColor = "_ScreenFogEmissionColor",
                 kEmissionIntensity = "_ScreenFogEmissionIntensity", kMaskTex = "_ScreenFogMaskTex",
                 kMaskChannel = "_ScreenFogMaskChannel", kMaskArea = "_ScreenFogMaskArea",
                 kWeatherIntensity = "_ScreenFogWeatherIntensity";

}  // namespace

void XRenderScreenFogFeature::Create() {
  // Switched off before it is registered. XToonFogSetting turns it on and off as that component is
  // enabled and disabled.
  SetActive(false);
  Register(kName);
}

void XRenderScreenFogFeature::SetConst(const Handle<Texture>& texture) {
  fogTexture = texture;
  OnRefresh();
}

void XRenderScreenFogFeature::SetClipAlpha(float clipAlpha) {
  fogClipAlpha = clipAlpha;
  OnRefresh();
}

void XRenderScreenFogFeature::SetFogWeatherIntensity(float weatherIntensity) {
  fogWeatherIntensity = weatherIntensity;
  OnRefresh();
}

void XRenderScreenFogFeature::SetFog(float fogIntensity, Color fogColor, Vector4 fogTiling,
                                     Vector4 fogSpeed) {
  intensity = fogIntensity;
  color = fogColor;
  tiling = fogTiling;
  speed = fogSpeed;
  OnRefresh();
}

void XRenderScreenFogFeature::SetEmission(Color glowColor, float glowIntensity) {
  emissionColor = glowColor;
  emissionIntensity = glowIntensity;
  OnRefresh();
}

void XRenderScreenFogFeature::SetMask(const Handle<Texture>& texture, Vector3 channel) {
  maskTexture = texture;
  // Stores the channel and refreshes, so the texture and its channel go out together with a single
  // OnRefresh.
  SetMaskChannel(channel);
}

void XRenderScreenFogFeature::SetMaskChannel(Vector3 channel) {
  maskChannel = channel;
  OnRefresh();
}

void XRenderScreenFogFeature::Publish() {
  // Comes before the material check because the keyword is not set on a material: it goes on even
  // when there is no _material to write to.
  Shader::SetKeyword(kKeyword, true);
  if (!_material) return;
  _material->SetFloat(kClipAlpha, fogClipAlpha);
  _material->SetFloat(kIntensity, intensity);
  _material->SetColor(kColor, color);
  _material->SetTexture(kTex, fogTexture);
  _material->SetVector(kTiling, tiling);
  _material->SetVector(kSpeed, speed);
  _material->SetFloat(kHeight, fogHeight);
  _material->SetColor(kEmissionColor, emissionColor);
  _material->SetFloat(kEmissionIntensity, emissionIntensity);
  _material->SetTexture(kMaskTex, maskTexture);
  _material->SetVector(kMaskChannel, {maskChannel, 0});
  _material->SetVector(kMaskArea, maskArea);
  _material->SetFloat(kWeatherIntensity, fogWeatherIntensity);
}

void XRenderScreenFogFeature::Withdraw() {
  Shader::SetKeyword(kKeyword, false);
  if (!_material) return;
  // Only the material gets the 2. fogClipAlpha keeps its own value, say 0, which the next Publish
  // writes over it; the same holds for fogWeatherIntensity and the 0 below.
  _material->SetFloat(kClipAlpha, kClipAll);
  _material->SetFloat(kWeatherIntensity, 0);
}

// Some of these fields are private and have no setter, as fogHeight; Describe can name them
// because it is a member.
void XRenderScreenFogFeature::Describe(Class<XRenderScreenFogFeature, RenderFeature>& c) {
  using Self = XRenderScreenFogFeature;
  c.Field<&Self::color>("color", Stored);
  c.Field<&Self::intensity>("intensity", Stored);
  c.Field<&Self::tiling>("tiling", Stored);
  c.Field<&Self::speed>("speed", Stored);
  c.Field<&Self::fogHeight>("fogHeight", Stored);
  c.Field<&Self::emissionColor>("emissionColor", Stored);
  c.Field<&Self::emissionIntensity>("emissionIntensity", Stored);
  c.Field<&Self::maskTexture>("maskTexture", Stored);
  c.Field<&Self::maskChannel>("maskChannel", Stored);
  c.Field<&Self::maskArea>("maskArea", Stored);
  c.Field<&Self::fogWeatherIntensity>("fogWeatherIntensity", Stored);
  c.Field<&Self::fogClipAlpha>("fogClipAlpha", Stored);
  c.Field<&Self::fogTexture>("fogTexture", Stored);
}
ENGINE_CLASS(XRenderScreenFogFeature);

}  // namespace XFrameWork
