#pragma once

#include "render/post/PostCameraShotBehaviour.h"

namespace XFrameWork {

// The effect that stands for a camera shot. It leaves the camera's picture alone.
class PostCameraShot final : public PostEffectBase {
 public:
  PostCameraShot(std::string postKey, Engine::Handle<PostProcess> postProcess)
      : PostEffectBase(std::move(postKey), PostEffectType::Shot, std::move(postProcess)) {}

  // Enables the working component on a child of the host, which is made if there is none. False without a
  // host.
  bool OnEnable() override;
  void OnDisable() override;
  // Takes a shot.
  void OnPostRendered() const;

  Engine::Handle<PostCameraShotBehaviour> camerashotBehaviour;
};

}  // namespace XFrameWork
