/*
 * Draws the picture through a material whose values can fade in and out. SetPostValues and
 * SetPostTime store what the next ShowPostEffect uses. That call makes a fresh material, then
 * applies the values in full or starts a tween that feeds shares between 0 and 1 to
 * ResetMatValues. Finish calls the callback at the end.
 */
#include "render/post/PostEffectSimple.h"

#include "engine/gfx/Graphics.h"
#include "engine/script/Convert.h"
#include "render/post/PostUtility.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {

using namespace Engine;

void PostEffectSimple::SetPostTime(float postTime, float reverseTime, LuaFunction callback) {
  mPostTime = postTime;
  mReverseTime = reverseTime;
  mPostCall = std::move(callback);
}

void PostEffectSimple::SetPostValues(const PostProcessValueGroup::Values& postValues) {
  // The new set replaces the old one as a whole, and entries without a value are left out.
  ClearMatValues();
  for (const auto& [key, value] : postValues) {
    if (value) mPostValueMap.emplace_back(key, *value);
  }
}

void PostEffectSimple::OnDisable() {
  KillTween(mPropertyTweener);
  PostUtility::DestroyMaterial(std::exchange(mPostMat, nullptr));
}

void PostEffectSimple::ShowPostEffect() {
  // Ends an earlier show first, so that its tween cannot write to the new material.
  OnDisable();
  mPostMat = PostUtility::CreateMaterial(GetPostKey());
  if (!mPostMat) return;
  if (mPostTime > 0 || mReverseTime > 0) return StartFade();
  ResetMatValues(1);
  Finish();
}

void PostEffectSimple::StartFade() {
  // Sets the starting share before the tween's first step: 0 if a fade in follows, 1 if there is
  // only a fade out.
  ResetMatValues(mPostTime > 0 ? 0 : 1);
  const Callback<void(float)> apply = Bind<&PostEffectSimple::ResetMatValues>(this);
  mPropertyTweener = Sequence::New();
  if (mPostTime > 0) mPropertyTweener->Append(Tween::Float(0, 1, mPostTime, apply));
  if (mReverseTime > 0) mPropertyTweener->Append(Tween::Float(1, 0, mReverseTime, apply));
  mPropertyTweener->AppendCallback(Bind<&PostEffectSimple::Finish>(this));
}

// Taken first, so that the callback can show the effect again with another.
void PostEffectSimple::Finish() { XLuaInvokeUtil::InvokeFunc(true, std::exchange(mPostCall, {})); }

void PostEffectSimple::ResetMatValues(float per) {
  if (!mPostMat) return;
  for (const auto& [key, value] : mPostValueMap) {
    switch (value.valueType) {
      // Parameters are for the subclass, which decides itself what the share does to them.
      case PostProcessValue::kParameter: ApplyParameter(key, value, per); break;
      // Rounded after scaling: 10 at a share of 0.33 gives 3.
      case PostProcessValue::kInteger: mPostMat->SetInt(key, RoundToInt(value.AsNumber(key) * per)); break;
      case PostProcessValue::kFloat: mPostMat->SetFloat(key, value.AsNumber(key) * per); break;
      case PostProcessValue::kColor: mPostMat->SetColor(key, value.AsColor(key) * per); break;
      case PostProcessValue::kVector: mPostMat->SetVector(key, value.AsVector(key) * per); break;
    }
  }
}

bool PostEffectSimple::CanDraw() const {
  return mPostMat && mPostMat->GetShader() && mPostMat->GetShader()->IsSupported();
}

bool PostEffectSimple::OnRenderPostEffect(RenderTexture& source, RenderTexture& destination) {
  if (!CanDraw()) return false;
  Graphics::Blit(&source, &destination, mPostMat);
  return true;
}

}  // namespace XFrameWork
