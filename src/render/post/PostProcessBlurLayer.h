#pragma once

#include "render/post/PostProcessLayer.h"

namespace XFrameWork {

// A blurred backdrop. On a raw image it keeps up with the scene for a while.
class PostProcessBlurLayer final : public PostProcessLayer, public BlurSettings {
 public:
  PostProcessBlurLayer();

  void OnUpdate() override;

  static void Describe(Engine::Class<PostProcessBlurLayer, PostProcessLayer>& c);

  // For how long it blurs again, and how often; every frame counts as one fixed step. Without a time it never
  // stops, and leaves nodes and cameras alone. With a step below 0 it never starts.
  float updateBlurTime = 1;
  float updateBlurStep = 0.06f;

 private:
  PostProcess::Texture TakeSnapshot() override { return PostProcess::GetBlurTexture(cameraType, *this); }
  void Clear() override;
  void UpdateRawBlur();

  float mCurUpdateBlurStep = 0;
  float mCurUpdateBlurTime = 0;
};

}  // namespace XFrameWork
