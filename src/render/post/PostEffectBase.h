#pragma once

#include "engine/gfx/RenderTexture.h"

namespace XFrameWork {

class PostProcess;

enum class PostEffectType { None, Simple, Blur, Shot };

// A named step from one picture to another. Its host, and not the engine, calls these members.
class PostEffectBase : public std::enable_shared_from_this<PostEffectBase> {
 public:
  // An effect for one use has no host.
  PostEffectBase(std::string postKey, PostEffectType postType, Engine::Handle<PostProcess> postProcess)
      : mPostProcess(std::move(postProcess)), mPostType(postType), mPostKey(std::move(postKey)) {}
  virtual ~PostEffectBase() = default;

  PostEffectType GetPostType() const { return mPostType; }
  const std::string& GetPostKey() const { return mPostKey; }

  virtual void OnDisable() {}
  virtual bool OnEnable() { return true; }
  virtual void OnValid() { OnEnable(); }
  virtual void ShowPostEffect() {}
  virtual void HidePostEffect() { OnDisable(); }
  // Whether it drew.
  virtual bool OnRenderPostEffect(Engine::RenderTexture& /*source*/, Engine::RenderTexture& /*destination*/) {
    return false;
  }
  // Applies its values at that share of their strength.
  virtual void ResetMatValues(float /*per*/) {}

  // The highest draws first.
  int priority = 1;

 protected:
  Engine::Handle<PostProcess> mPostProcess;

 private:
  PostEffectType mPostType;
  std::string mPostKey;
};

}  // namespace XFrameWork
