/*
 * Takes one blurred snapshot through the base layer, then counts frames and blurs the scene again
 * into the same texture while the time lasts. Only a raw image takes part, since it shows the
 * texture itself. Clearing the layer sets both counters back, so a reset begins a new period.
 */
#include "render/post/PostProcessBlurLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

PostProcessBlurLayer::PostProcessBlurLayer() {
  isAsyncPost = true;
  blurStrength = 0.6f;
}

void PostProcessBlurLayer::Clear() {
  mCurUpdateBlurStep = mCurUpdateBlurTime = 0;
  PostProcessLayer::Clear();
}

void PostProcessBlurLayer::OnUpdate() {
  const bool isOver = updateBlurTime > 0 && mCurUpdateBlurTime > updateBlurTime;
  if (!IsInitialised() || updateBlurStep < 0 || isOver) return;
  mCurUpdateBlurTime += Time::FixedDelta();
  mCurUpdateBlurStep += Time::FixedDelta();
  if (mCurUpdateBlurStep < updateBlurStep) return;
  // The overshoot is dropped: with a step of 0.05 and a fixed delta of 0.02 it blurs on every
  // third frame, at 0.06.
  mCurUpdateBlurStep = 0;
  UpdateRawBlur();
}

void PostProcessBlurLayer::UpdateRawBlur() {
  if (!OwnTexture()) return;
  const auto blurAgain = [this] {
    // Left visible, the backdrop could be drawn into the snapshot and be blurred over itself.
    ShowRTComponent(false);
    // A failure must leave neither the backdrop hidden nor its texture shared.
    Guarded([this] { PostProcess::UpdateBlurTexture(OwnTexture(), cameraType, *this); });
    PostProcess::ReleaseCurrentTexture();
    ShowRTComponent(true);
  };
  updateBlurTime > 0 ? WithoutWindow(blurAgain) : blurAgain();
}

void PostProcessBlurLayer::Describe(Class<PostProcessBlurLayer, PostProcessLayer>& c) {
  using Self = PostProcessBlurLayer;
  c.Publish("XFrameWork.PostProcessBlurLayer");
  c.Field<&Self::blurZoom>("blurZoom");
  c.Field<&Self::blurStrength>("blurStrength");
  c.Field<&Self::blurOffer>("blurOffer");
  c.Field<&Self::blurTimes>("blurTimes");
  c.Field<&Self::updateBlurTime>("updateBlurTime");
  c.Field<&Self::updateBlurStep>("updateBlurStep");
}
ENGINE_CLASS(PostProcessBlurLayer);

}  // namespace XFrameWork
