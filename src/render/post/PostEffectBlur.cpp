/*
 * Blurs the picture with a downsampling blit and then blurTimes passes of four taps, swapping two
 * textures after each pass. The textures are temporary and smaller, or the source and destination
 * themselves when blurZoom is below 2.
 */
#include "render/post/PostEffectBlur.h"

#include "engine/gfx/Graphics.h"
#include "render/post/PostUtility.h"

namespace XFrameWork {

using namespace Engine;

void PostEffectBlur::ApplyParameter(const std::string& key, const PostProcessValue& value, float per) {
  // The zoom ignores the fade's share; only the strength grows and shrinks with it.
  if (key == "blurZoom") blurZoom = RoundToInt(value.AsNumber(key));
  if (key == "blurStrength") blurStrength = value.AsNumber(key) * per;
}

bool PostEffectBlur::OnRenderPostEffect(RenderTexture& source, RenderTexture& destination) {
  if (blurStrength == 0 || !CanDraw()) return false;
  if (blurTimes > kMaxTimes)
    throw RangeError(Concat("blurTimes is at most ", kMaxTimes, ", not ", blurTimes));
  // Keeps both divided sizes at 1 or more. Zooms of 0 and below take the branch without a
  // division.
  if (blurZoom > std::min(source.Width(), source.Height()))
    throw RangeError(Concat("blurZoom ", blurZoom, " is larger than the picture"));

  if (blurZoom < 2) {
    Blur(source, destination, &destination, &source);
  } else {
    const int width = source.Width() / blurZoom, height = source.Height() / blurZoom;
    const auto a = PostUtility::GetTemporary(width, height), b = PostUtility::GetTemporary(width, height);
    Blur(source, destination, a.Get(), b.Get());
    PostUtility::ReleaseTemporary(a);
    PostUtility::ReleaseTemporary(b);
  }
  return true;
}

void PostEffectBlur::Blur(RenderTexture& source, RenderTexture& destination, RenderTexture* a,
                          RenderTexture* b) const {
  if (blurTimes < 1) return Graphics::Blit(&source, &destination);
  DownSample4x(source, *a);
  for (int pass = 1; pass <= blurTimes; ++pass) {
    FourTapCone(*a, *b, blurOffer * pass);
    std::swap(a, b);
  }
  // After each swap `a` holds the newest picture. Without a zoom, two passes end in the
  // destination and need no copy, while one or three end in the source.
  if (a != &destination) Graphics::Blit(a, &destination);
}

// One tap is taken twice. Pictures are tuned to the slight shift that this gives.
void PostEffectBlur::DownSample4x(RenderTexture& source, RenderTexture& dest) const {
  Graphics::BlitFourTaps(&source, &dest, mPostMat, {{{1, 1}, {-1, 1}, {1, 1}, {1, -1}}});
}

void PostEffectBlur::FourTapCone(RenderTexture& source, RenderTexture& dest, float iteration) const {
  // With the default values the offsets are 0.5 * 1.5 + 0.5 = 1.25 in the first pass and 0.5 * 3 +
  // 0.5 = 2 in the second.
  Graphics::BlitFourTaps(&source, &dest, mPostMat, PostUtility::Corners(blurStrength * iteration + 0.5f));
}

}  // namespace XFrameWork
