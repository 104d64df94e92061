#pragma once

#include "engine/anim/Tween.h"
#include "engine/gfx/Material.h"
#include "render/post/PostEffectBase.h"
#include "render/post/PostProcessValue.h"

namespace XFrameWork {

// Copies the picture through the material of its key. It must live in a shared_ptr.
class PostEffectSimple : public PostEffectBase {
 public:
  using PostEffectBase::PostEffectBase;

  // For the next show: the seconds to fade in and then out again, and what to call when that is over.
  void SetPostTime(float postTime, float reverseTime, Engine::LuaFunction callback);
  // Keeps copies.
  void SetPostValues(const PostProcessValueGroup::Values& postValues);
  void ClearMatValues() { mPostValueMap.clear(); }

  void OnDisable() override;
  void ShowPostEffect() override;
  bool OnRenderPostEffect(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
  void ResetMatValues(float per) final;

 protected:
  bool CanDraw() const;
  virtual void ApplyParameter(const std::string& /*key*/, const PostProcessValue& /*value*/, float /*per*/) {}

  Engine::Handle<Engine::Material> mPostMat;

 private:
  void StartFade();
  void Finish();

  std::vector<std::pair<std::string, PostProcessValue>> mPostValueMap;
  float mPostTime = 0;
  float mReverseTime = 0;
  Engine::LuaFunction mPostCall;
  std::shared_ptr<Engine::Sequence> mPropertyTweener;
};

}  // namespace XFrameWork
