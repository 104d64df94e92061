#pragma once

#include "render/post/PostEffectSimple.h"

namespace XFrameWork {

struct BlurSettings {
  static constexpr int kMaxTimes = 64;

  // The blur works on a picture that many times smaller. Below 2 it overwrites its source.
  int blurZoom = 1;
  // How far the taps spread; 0 is no blur at all.
  float blurStrength = 0.5f;
  // How much farther in each pass.
  float blurOffer = 1.5f;
  int blurTimes = 2;
};

// Blurs by passes of four taps, each wider than the one before.
class PostEffectBlur final : public PostEffectSimple, public BlurSettings {
 public:
  using PostEffectSimple::PostEffectSimple;

  // A zoom that leaves no pixel, and more than kMaxTimes passes, are RangeErrors.
  bool OnRenderPostEffect(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

  void DownSample4x(Engine::RenderTexture& source, Engine::RenderTexture& dest) const;
  void FourTapCone(Engine::RenderTexture& source, Engine::RenderTexture& dest, float iteration) const;

 private:
  void ApplyParameter(const std::string& key, const PostProcessValue& value, float per) override;
  // Works back and forth between `a` and `b`.
  void Blur(Engine::RenderTexture& source, Engine::RenderTexture& destination, Engine::RenderTexture* a,
            Engine::RenderTexture* b) const;
};

}  // namespace XFrameWork
