/*
 * Steers the screen fog from a component: it keeps colours, tiling, intensities and the layout of
 * the mask, sends them to XRenderScreenFogFeature, and paints circles and areas into a mask
 * texture obtained from XToonFogTexture. ToMask turns positions into mask points, with Scale as
 * the factor. Fades run as tasks on the XRenderManager, with one handle for each of the three
 * kinds, and a new fade stops the earlier one of its kind. The feature is looked up for each
 * update, which does nothing when there is none.
 */
#include "render/fog/XToonFogSetting.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"
#include "render/Fade.h"
#include "render/XRenderManager.h"
#include "render/features/XRenderScreenFogFeature.h"
#include "render/fog/XToonFogTexture.h"

namespace XFrameWork {

using namespace Engine;

namespace {

using Feature = XRenderScreenFogFeature;
// A reference, so each use sees the manager of that moment; a copy made at start-up would keep
// what the handle held then.
const Handle<XRenderManager>& gManager = XRenderManager::gInstance;

// In seconds.
constexpr float kRangeFadeStep = 0.1f;

Handle<Feature> FindFeature() {
  return gManager ? XRenderManager::GetRenderFeature<Feature>(Feature::kName) : nullptr;
}

}  // namespace

void XToonFogSetting::OnCreate() {
  // Comes before UpdateAll, whose UpdateMask hands this texture to the feature.
  mMaskTexture = XToonFogTexture::Instance().CreateTexture(autoMaskTextureSize);
  mHoldsMask = true;
  mMaskColor = maskColor;
  UpdateAll();
  if (const auto feature = FindFeature()) feature->SetConst(fogTexture);
}

void XToonFogSetting::OnEnable() {
  // The values go out first, so the fog does not come on with old ones.
  UpdateAll();
  if (const auto feature = FindFeature()) feature->SetActive(true);
}

void XToonFogSetting::OnDisable() {
  if (const auto feature = FindFeature()) feature->SetActive(false);
}

void XToonFogSetting::OnDestroy() {
  mMaskTexture = nullptr;
  // The handle is let go before the check. The flag pairs one CheckDestroy with one CreateTexture,
  // even if OnDestroy comes twice or without an OnCreate.
  if (std::exchange(mHoldsMask, false)) XToonFogTexture::Instance().CheckDestroy();
}

void XToonFogSetting::UpdateAll() {
  UpdateMain();
  UpdateMask();
  UpdateEmission();
  UpdateFogWeatherIntensity();
}

void XToonFogSetting::UpdateMain() {
  if (const auto feature = FindFeature()) feature->SetFog(fogIntensity, mainColor, mainTiling, mainSpeed);
}

void XToonFogSetting::UpdateMask() {
  const auto feature = FindFeature();
  if (!feature) return;
  if (mMaskTexture) {
    // One step in position, as a share of the mask. With a Scale of 4 and a texture of 1024 it is
    // 1/256; a fogStartX of 128 then gives an offset of 0.5, and the position 64 lands at 0.25 +
    // 0.5 = 0.75.
    const float unit = Scale() / XToonFogTexture::Instance().TextureSize();
    feature->maskArea = {Vector2(unit), ToMask(Vector2(0), unit)};
  }
  // Has to follow the change of maskArea, since this call does the OnRefresh that sends both.
  feature->SetMask(mMaskTexture, maskChannel);
}

void XToonFogSetting::UpdateEmission() {
  if (const auto feature = FindFeature()) feature->SetEmission(emissionColor, emissionIntensity);
}

void XToonFogSetting::UpdateFogWeatherIntensity() {
  if (const auto feature = FindFeature()) feature->SetFogWeatherIntensity(fogWeatherIntensity);
}

void XToonFogSetting::SetMaskChannel(Vector3 vec3) {
  // Clamped in the field itself, so a later UpdateMask sends the same values: (2, -1, 0.5) is kept
  // as (1, 0, 0.5).
  maskChannel = glm::clamp(vec3, 0.f, 1.f);
  if (const auto feature = FindFeature()) feature->SetMaskChannel(maskChannel);
}

float XToonFogSetting::Scale() const {
  // Mask points for one unit of position: 1024 over a fogSize of 256 gives 4. With a whole-number
  // fogSize the remainder is dropped, so 1024 over 300 gives 3. A fogSize of 0 gives 0 instead of
  // a division by zero.
  return fogSize == 0 ? 0 : static_cast<float>(int64_t{autoMaskTextureSize} / fogSize);
}

Vector2 XToonFogSetting::ToMask(Vector2 position, float scale) const {
  // The start is added before scaling, so it is in units of position: 64 with a start of 128 and a
  // scale of 4 gives 768.
  return (position + Vector2(fogStartX, fogStartY)) * scale;
}

void XToonFogSetting::ClearMaskAll() {
  if (mMaskTexture) XToonFogTexture::Instance().ClearTexture(maskChannel);
}

void XToonFogSetting::SetMaskCircle(Vector2 orgPoint, float radius, float maskIntensity, bool isClearRange) {
  if (radius <= 0) return;
  XToonFogTexture::Instance().SetMaskCircle(ToMask(orgPoint, Scale()), radius * Scale(),
                                            Ink(isClearRange) * maskIntensity);
}

void XToonFogSetting::SetMaskRange(const std::optional<Region>& posList, float maskIntensity,
                                   bool isClearRange, float duration) {
  // Comes before the Stop, so a call without a region leaves a running fade alone.
  if (!posList) return;
  mCoSetMask.Stop();
  // A fade cut short is drawn at its full intensity at once, or its region would stay half faded.
  // The exchange empties the record, so the region is not finished a second time.
  if (const auto cut = std::exchange(mRangeFade, std::nullopt))
    InnerSetMaskRange(cut->posList, Ink(cut->isClearRange) * cut->intensity, Scale());

  if (duration > 0 && gManager) {
    mRangeFade = {*posList, maskIntensity, isClearRange};
    mCoSetMask =
        gManager->StartTask(FadeRange(*posList, Ink(isClearRange), Scale(), maskIntensity, duration));
  } else {
    InnerSetMaskRange(*posList, Ink(isClearRange) * maskIntensity, Scale());
  }
}

// The region is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first co_await.
Task XToonFogSetting::FadeRange(Region posList, Color maskCol, float scale, float intensity, float duration) {
  co_await NextFrame();
  for (float time = 0; time < duration;) {
    time += kRangeFadeStep;
    // The clamp makes the last step land on the full intensity: a duration of 0.25 takes steps at
    // 0.1, 0.2 and 0.3, which give 0.4, 0.8 and 1 of it.
    InnerSetMaskRange(posList, maskCol * (intensity * Clamp01(time / duration)), scale);
    co_await Seconds(kRangeFadeStep);
  }
  // The fade has run out, so the next SetMaskRange finds nothing to finish.
  mRangeFade.reset();
}

void XToonFogSetting::InnerSetMaskRange(const Region& posList, Color maskCol, float scaleSize) {
  const auto at = [&](size_t index) { return ToMask(posList[index], scaleSize); };
  // Two points are opposite corners of an upright rectangle, four are the corners of a quad. Any
  // other number draws nothing.
  if (posList.size() == 2) SetMaskRectangle(at(0), at(1), maskCol);
  if (posList.size() == 4) SetMaskQuad({at(0), at(1), at(2), at(3)}, maskCol);
}

void XToonFogSetting::SetMaskRectangle(Vector2 pos0, Vector2 pos1, Color maskCol) {
  const auto rounded = [](Vector2 v) { return Vector2(std::nearbyint(v.x), std::nearbyint(v.y)); };
  // The two corners may come in either order: (10.4, 3.6) and (2.5, 8.2) give a low of (2, 4) and
  // a high of (10, 8). In the default rounding mode halves go to the even number, hence the 2.
  const Vector2 low = rounded(glm::min(pos0, pos1)), high = rounded(glm::max(pos0, pos1));
  if (mMaskTexture) SetMaskQuad({low, {low.x, high.y}, high, {high.x, low.y}}, maskCol);
}

void XToonFogSetting::SetMaskQuad(const std::array<Vector2, 4>& corners, Color maskCol) {
  if (!mMaskTexture) return Log::Error("SetMaskQuad MaskTexture is null!");
  XToonFogTexture::Instance().SetMaskQuad(corners, maskCol);
}

void XToonFogSetting::PlayMainFog(Color fogCol, float fogVal, Color emissionCol, float emissionVal,
                                  float duration, Callback<void()> endCall) {
  mCoMainFog.Stop();
  // The starting values are copied into the callback, because each step overwrites the fields they
  // come from. A fade that replaces another thus sets out from where that one had got to.
  const Callback<void(float)> show = [=, this, color = mainColor, intensity = fogIntensity,
                                      emission = emissionColor, glow = emissionIntensity](float t) {
    mainColor = Faded(color, fogCol, t);
    fogIntensity = Faded(intensity, fogVal, t);
    emissionColor = Faded(emission, emissionCol, t);
    emissionIntensity = Faded(glow, emissionVal, t);
    UpdateMain();
    UpdateEmission();
  };
  // No task can run without a manager, so the final step is applied at once.
  if (!gManager) return show(1);
  mCoMainFog = gManager->StartTask(FadeFeature(duration, show, std::move(endCall)));
}

void XToonFogSetting::PlayWeatherFog(float fromIntensity, float toIntensity, float duration,
                                     Callback<void()> endCall) {
  mCoWeatherFog.Stop();
  // With nearly equal ends nothing is started and fogWeatherIntensity stays as it is, though the
  // earlier fade has been stopped by then.
  if (Approximately(fromIntensity, toIntensity) || !gManager) return;
  const auto show = [=, this](float t) {
    fogWeatherIntensity = Faded(fromIntensity, toIntensity, t);
    UpdateFogWeatherIntensity();
  };
  mCoWeatherFog = gManager->StartTask(FadeFeature(duration, show, std::move(endCall)));
}

Task XToonFogSetting::FadeFeature(float duration, Callback<void(float)> show, Callback<void()> endCall) {
  // Without the feature there is nothing to show: the fade gets no duration and no step callback,
  // so the fields stay unchanged, but endCall is still passed on.
  const Task fade = FindFeature() ? Fade(duration, show, endCall) : Fade(0, nullptr, endCall);
  co_await fade;
}

void XToonFogSetting::Describe(Class<XToonFogSetting, Component>& c) {
  using Self = XToonFogSetting;
  c.Publish("XFrameWork.XToonFogSetting");
  c.Field<&Self::testFog>("testFog");
  c.Field<&Self::fogTexture>("fogTexture");
  c.Field<&Self::fogSize>("fogSize");
  c.Field<&Self::fogStartX>("fogStartX");
  c.Field<&Self::fogStartY>("fogStartY");
  c.Field<&Self::mainColor>("mainColor");
  c.Field<&Self::mainTiling>("mainTiling");
  c.Field<&Self::mainSpeed>("mainSpeed");
  c.Field<&Self::fogIntensity>("fogIntensity");
  c.Field<&Self::fogWeatherIntensity>("fogWeatherIntensity");
  c.Field<&Self::emissionColor>("emissionColor");
  c.Field<&Self::emissionIntensity>("emissionIntensity");
  c.Field<&Self::maskColor>("maskColor");
  c.Field<&Self::maskChannel>("maskChannel");
  c.Field<&Self::maskPowValue>("maskPowValue");
  c.Field<&Self::autoMaskTextureSize>("autoMaskTextureSize");
  c.Field<&Self::autoMaskTextureFormat>("autoMaskTextureFormat");

  c.Method<&Self::SetMaskColor>("SetMaskColor");
  c.Method<&Self::ClearMaskAll>("ClearMaskAll");
  c.Method<&Self::SetMaskChannel>("SetMaskChannel");
  c.Method<&Self::UpdateMask>("UpdateMask");
  c.Method<&Self::UpdateMain>("UpdateMain");
  c.Method<&Self::UpdateEmission>("UpdateEmission");
  c.Method<&Self::UpdateFogWeatherIntensity>("UpdateFogWeatherIntensity");
  // The defaults stand for the last parameters: a call with just a point and a radius gets a
  // maskIntensity of 1 and isClearRange false.
  c.Method<&Self::SetMaskCircle>("SetMaskCircle", Defaults(1, false));
  c.Method<&Self::SetMaskRange>("SetMaskRange", Defaults(1, false, 0));
  c.Method<&Self::PlayMainFog>("PlayMainFog", Defaults(0, nullptr));
  c.Method<&Self::PlayWeatherFog>("PlayWeatherFog", Defaults(0, nullptr));
}
ENGINE_CLASS(XToonFogSetting);

}  // namespace XFrameWork
