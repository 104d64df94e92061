/*
 * Changes the look of a skeleton along two paths that share one property block, one tweener and
 * the fill fields. A material swap goes to the skeleton as an override and to the renderer, and a
 * timed one then runs a tween through OnPropertyUpdate, which scales the fill phase and pushes the
 * block. A tint writes the block directly or starts the same tween, and a task can write the
 * defaults back later. InitSkeleton has to record the base material before any swap, because that
 * is what gets restored.
 */
#include "scene/anim/XSkeletonObject.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {
const PropertyId kFillColor("_FillColor");
const PropertyId kFillPhase("_FillPhase");
const PropertyId kSkinPhase("_SkinPhase");
}  // namespace

void XSkeletonObject::InitSkeleton() {
  mBodyPropertyBlock = PropertyBlock();
  mSkeletonAnimation = GetComponent<SkeletonAnimation>();
  mMeshRenderer = GetComponent<MeshRenderer>();
  if (mMeshRenderer) mSharedMaterial = mMeshRenderer->SharedMaterial();
}

void XSkeletonObject::SetSkeletonMaterial(const Handle<Material>& mat, float aniTime) {
  if (!mSkeletonAnimation) InitSkeleton();
  KillTween(mPropertyTweener);
  mCurMaterial = mat;
  if (mSkeletonAnimation && mSharedMaterial) mSkeletonAnimation->SetMaterialOverride(mSharedMaterial, mat);
  if (mMeshRenderer) mMeshRenderer->SetSharedMaterial(mat);
  // Written as a negation so that NaN, too, counts as no fade.
  if (!(aniTime > 0) || !mat) return;
  mFillColor = mat->GetColor(kFillColor);
  mFillPhase = mat->GetFloat(kFillPhase);
  mPropertyAniTime = aniTime;
  // The tween's value is in seconds, so 0 means no fill. Writing it now keeps the new material
  // from showing its full phase before the tween's first step.
  OnPropertyUpdate(0);
  StartFade(0, aniTime);
}

void XSkeletonObject::SetDefaultMaterial(float aniTime) {
  KillTween(mPropertyTweener);
  if (!mCurMaterial) return;
  if (!(aniTime > 0)) {
    if (mSkeletonAnimation && mSharedMaterial)
      mSkeletonAnimation->SetMaterialOverride(mSharedMaterial, mSharedMaterial);
    if (mMeshRenderer) mMeshRenderer->SetSharedMaterial(mSharedMaterial);
    mCurMaterial = nullptr;
    return;
  }
  const Handle<Material> shown = mMeshRenderer ? mMeshRenderer->SharedMaterial() : nullptr;
  if (!shown) return;
  // The fade starts from the colour and phase of the material itself; what the block holds is not
  // read.
  mFillColor = shown->GetColor(kFillColor);
  mFillPhase = shown->GetFloat(kFillPhase);
  mPropertyAniTime = aniTime;
  OnPropertyUpdate(aniTime);
  // Running from aniTime down to 0 takes the phase from full to none. The swapped material has to
  // stay until then, so the base one returns only on completion, by a call of SetDefaultMaterial
  // with 0.
  StartFade(aniTime, 0);
  mPropertyTweener->OnComplete(Bind<&XSkeletonObject::RestoreDefaultMaterial>(this));
}

void XSkeletonObject::StartFade(float from, float to) {
  mPropertyTweener = Tween::Float(from, to, mPropertyAniTime, Bind<&XSkeletonObject::OnPropertyUpdate>(this))
                         ->SetTarget(*this);
}

void XSkeletonObject::OnPropertyUpdate(float value) {
  if (!mCurMaterial) return;
  mBodyPropertyBlock.SetColor(kFillColor, mFillColor);
  // Scales the full phase by the share of the time: with a fade of 2 seconds, a phase of 0.8 and a
  // value of 0.5, this writes 0.5 / 2 * 0.8 = 0.2.
  mBodyPropertyBlock.SetFloat(kFillPhase, value / mPropertyAniTime * mFillPhase);
  ApplyMatValue();
}

void XSkeletonObject::SetSkinColor(Color color, float fillValue, float skinValue, float time, float aniTime,
                                   bool bSetDefault) {
  const Handle<Material> shown = mMeshRenderer ? mMeshRenderer->SharedMaterial() : nullptr;
  if (bSetDefault && shown) {
    // Taken from the material and not from the block, so a tint already in force does not become
    // the default.
    DefaultFillColor = shown->GetColor(kFillColor);
    DefaultFillPhase = shown->GetFloat(kFillPhase);
    DefaultSkinPhase = shown->GetFloat(kSkinPhase);
  }
  mFillColor = color;
  mFillPhase = fillValue;
  if (aniTime > 0) {
    // Only here: a running fade divides by it, and 0 would write infinity or NaN.
    mPropertyAniTime = aniTime;
    KillTween(mPropertyTweener);
    StartFade(0, aniTime);
  } else {
    mBodyPropertyBlock.SetColor(kFillColor, color);
    mBodyPropertyBlock.SetFloat(kFillPhase, fillValue);
    mBodyPropertyBlock.SetFloat(kSkinPhase, skinValue);
    ApplyMatValue();
  }
  if (time > 0) {
    // An earlier wait would otherwise cut this tint short: after calls at 0 and 1 seconds, both
    // with a time of 2, the defaults would come back at 2 instead of 3.
    mRestore.Stop();
    mRestore = StartTask(RestoreAfter(time));
  }
}

Task XSkeletonObject::RestoreAfter(float seconds) {
  co_await Seconds(seconds);
  OnFillColorEnd();
}

void XSkeletonObject::OnFillColorEnd() {
  mBodyPropertyBlock.SetColor(kFillColor, DefaultFillColor);
  mBodyPropertyBlock.SetFloat(kFillPhase, DefaultFillPhase);
  mBodyPropertyBlock.SetFloat(kSkinPhase, DefaultSkinPhase);
  ApplyMatValue();
}

void XSkeletonObject::ApplyMatValue() {
  if (mMeshRenderer) mMeshRenderer->SetPropertyBlock(mBodyPropertyBlock);
}

void XSkeletonObject::SetMatFloatValue(const std::string& key, int32_t val) {
  mBodyPropertyBlock.SetFloat(key, static_cast<float>(val));
}

// The tween's callbacks are bound to this object, so it must not outlive it.
void XSkeletonObject::OnDestroy() { KillTween(mPropertyTweener); }

void XSkeletonObject::Describe(Class<XSkeletonObject, Component>& c) {
  c.Publish("XFrameWork.XSkeletonObject");
  c.Field<&XSkeletonObject::DefaultFillColor>("DefaultFillColor");
  c.Field<&XSkeletonObject::DefaultFillPhase>("DefaultFillPhase");
  c.Field<&XSkeletonObject::DefaultSkinPhase>("DefaultSkinPhase");
  c.Method<&XSkeletonObject::SetSkeletonMaterial>("SetSkeletonMaterial", Defaults(0.f));
  c.Method<&XSkeletonObject::SetDefaultMaterial>("SetDefaultMaterial", Defaults(0.f));
  // The two values stand for the last parameters, aniTime and bSetDefault.
  c.Method<&XSkeletonObject::SetSkinColor>("SetSkinColor", Defaults(0.f, false));
  c.Method<&XSkeletonObject::ClearMatValue>("ClearMatValue");
  c.Method<&XSkeletonObject::ApplyMatValue>("ApplyMatValue");
  c.Method<&XSkeletonObject::SetMatIntValue>("SetMatIntValue");
  c.Method<&XSkeletonObject::SetMatFloatValue>("SetMatFloatValue");
  c.Method<&XSkeletonObject::SetMatColorValue>("SetMatColorValue");
  c.Method<&XSkeletonObject::SetMatVector4Value>("SetMatVector4Value");
}
ENGINE_CLASS(XSkeletonObject);

}  // namespace XFrameWork
