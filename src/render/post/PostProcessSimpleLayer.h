/*
 * Supplies the base layer with a snapshot run through the effect named by postKey, which is read
 * anew for each snapshot.
 */
#pragma once

#include "render/post/PostProcessLayer.h"

namespace XFrameWork {

// A backdrop through one simple effect.
class PostProcessSimpleLayer final : public PostProcessLayer {
 public:
  static void Describe(Engine::Class<PostProcessSimpleLayer, PostProcessLayer>& c);

  std::string postKey = "Gray";

 private:
  PostProcess::Texture TakeSnapshot() override { return PostProcess::GetSimpleTexture(cameraType, postKey); }
};

}  // namespace XFrameWork
