/*
 * Renders the scene and UI cameras into a shared source texture and runs one short-lived effect
 * from there into a shared destination. Both textures are made on demand and reused by later
 * snapshots until they are released. Each Get call adds a user to the destination; a caller either
 * gives that use back, and the last one frees the texture, or takes the texture out of sharing and
 * becomes its owner. Culling masks are narrowed and restored by separate calls, with the originals
 * held here in between.
 */
#include "engine/base/ScopeExit.h"
#include "engine/gfx/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "render/post/PostProcess.h"
#include "render/post/PostUtility.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kDefaultDelay = 0.1f;
constexpr int kDefaultSide = 1024;

struct Shared {
  Handle<RenderTexture> mSrcRT;
  Handle<RenderTexture> mDesRT;
  int mDesRTRefCount = 0;
  // Whether the cameras are narrowed, and their masks from before.
  bool mIsCameraPrepare = false;
  LayerMask mUICullingMask = 0;
  LayerMask mSceneCullingMask = 0;
};

Shared gShared;

const FrameHook kRelease(Phase::Release, [] {
  gShared = {};
  PostProcess::PostDelayTime = kDefaultDelay;
  PostProcess::NotchAnchorMin = PostProcess::NotchAnchorMax = Vector2(0);
  PostProcess::PostScale = 1;
  PostProcess::PostWidth = PostProcess::PostHeight = kDefaultSide;
});

// The camera ends with no target, even if rendering throws; its handle is tested again in case it
// is gone by then.
void RenderSnapshot(Handle<Camera> camera) {
  if (!camera) return;
  const ScopeExit clearTarget([&] {
    if (camera) camera->targetTexture = nullptr;
  });
  camera->targetTexture = gShared.mSrcRT;
  camera->Render();
}

void ApplyOnce(PostEffectBase& effect, RenderTexture& source, RenderTexture& destination) {
  const ScopeExit hide([&] { effect.HidePostEffect(); });
  effect.ShowPostEffect();
  // When the effect reports that it did not draw, a plain copy keeps old contents from staying in
  // the destination.
  if (!effect.OnRenderPostEffect(source, destination)) Graphics::Blit(&source, &destination);
}

std::shared_ptr<PostEffectBase> NewSimple(const std::string& effKey) {
  return std::make_shared<PostEffectSimple>(effKey, PostEffectType::Simple, nullptr);
}

std::shared_ptr<PostEffectBase> NewBlur(const BlurSettings& blur) {
  const auto effect = std::make_shared<PostEffectBlur>("AverageBlur", PostEffectType::Blur, nullptr);
  // Copies only the blur settings part, so a layer that derives from them can be passed as it is.
  static_cast<BlurSettings&>(*effect) = blur;
  return effect;
}

void ProcessSnapshot(PostCameraType camType, PostEffectBase& effect) {
  PostProcess::InitRenderTexture(camType);
  ApplyOnce(effect, *gShared.mSrcRT, *gShared.mDesRT);
}

Handle<RenderTexture> TakeDestination() {
  // Two calls without a release share one texture with a count of 2, and the second overwrites the
  // first one's picture. One ReleaseRenderTexture then leaves 1, and another frees it.
  ++gShared.mDesRTRefCount;
  return gShared.mDesRT;
}

void ReleaseSource() { PostProcess::ReleaseTemporary(std::exchange(gShared.mSrcRT, nullptr)); }

void Narrow(const Handle<Camera>& camera, LayerMask& saved, LayerMask mask) {
  // A camera mask of 0b1101 narrowed by 0b0111 becomes 0b0101, and 0b1101 is saved. Layers can
  // only be taken away.
  if (camera) saved = std::exchange(camera->cullingMask, camera->cullingMask & mask);
}

}  // namespace

float PostProcess::PostDelayTime = kDefaultDelay;
Vector2 PostProcess::NotchAnchorMin, PostProcess::NotchAnchorMax;
float PostProcess::PostScale = 1;
int PostProcess::PostWidth = kDefaultSide, PostProcess::PostHeight = kDefaultSide;
Handle<Camera> PostProcess::SceneCamera, PostProcess::UICamera;

void PostProcess::InitRenderTexture(PostCameraType camType) {
  for (Texture* shared : {&gShared.mSrcRT, &gShared.mDesRT}) {
    if (!*shared) *shared = PostUtility::GetTemporary(PostWidth, PostHeight);
  }
  // UI without a UI camera renders nothing, not even the scene; as with Cache, the effect then
  // reads what the source already holds.
  const bool withUI = camType == PostCameraType::UI && UICamera;
  if (withUI || camType == PostCameraType::Scene) RenderSnapshot(SceneCamera);
  if (withUI) RenderSnapshot(UICamera);
}

PostProcess::Texture PostProcess::GetSimpleTexture(PostCameraType camType, const std::string& effKey) {
  ProcessSnapshot(camType, *NewSimple(effKey));
  return TakeDestination();
}

PostProcess::Texture PostProcess::GetBlurTexture(PostCameraType camType, const BlurSettings& blur) {
  ProcessSnapshot(camType, *NewBlur(blur));
  return TakeDestination();
}

void PostProcess::UpdateBlurTexture(const Texture& desRT, PostCameraType camType, const BlurSettings& blur) {
  if (!desRT) return;
  // Set first, so that no new destination is taken. It stays shared until ReleaseCurrentTexture;
  // before that, a ReleaseRenderTexture could free the caller's texture.
  gShared.mDesRT = desRT;
  ProcessSnapshot(camType, *NewBlur(blur));
}

PostProcess::Texture PostProcess::BlitSimpleTexture(const std::string& effKey, RenderTexture& srcRT,
                                                    Texture desRT) {
  if (!desRT) desRT = PostUtility::GetTemporary(srcRT.Width(), srcRT.Height(), srcRT.DepthBits());
  ApplyOnce(*NewSimple(effKey), srcRT, *desRT);
  return desRT;
}

void PostProcess::ReleaseCurrentTexture() {
  ReleaseSource();
  gShared.mDesRT = nullptr;
  gShared.mDesRTRefCount = 0;
}

void PostProcess::ReleaseRenderTexture() {
  ReleaseSource();
  if (!gShared.mDesRT) return;
  // A destination that only InitRenderTexture made has a count of 0; the clamp holds it there, so
  // it is freed at once.
  gShared.mDesRTRefCount = std::max(gShared.mDesRTRefCount - 1, 0);
  if (gShared.mDesRTRefCount == 0) ReleaseTemporary(std::exchange(gShared.mDesRT, nullptr));
}

void PostProcess::OnPreRTRender(LayerMask cullingMask) {
  // A second call before OnPostRTRender changes nothing, or it would save the narrowed masks as
  // the originals.
  if (std::exchange(gShared.mIsCameraPrepare, true)) return;
  Narrow(UICamera, gShared.mUICullingMask, cullingMask);
  // If one camera serves as both, this saves the mask already narrowed, and only the UI value is
  // the original one.
  Narrow(SceneCamera, gShared.mSceneCullingMask, cullingMask);
}

// In the reverse order, since one camera may serve as both.
void PostProcess::OnPostRTRender() {
  if (SceneCamera) SceneCamera->cullingMask = gShared.mSceneCullingMask;
  if (UICamera) UICamera->cullingMask = gShared.mUICullingMask;
  gShared.mIsCameraPrepare = false;
}

static void DescribeSnapshots(Members<PostProcess>& c) {
  c.Field<&PostProcess::PostDelayTime>("PostDelayTime");
  c.Field<&PostProcess::NotchAnchorMin>("NotchAnchorMin");
  c.Field<&PostProcess::NotchAnchorMax>("NotchAnchorMax");
  c.Field<&PostProcess::PostScale>("PostScale");
  c.Field<&PostProcess::PostWidth>("PostWidth");
  c.Field<&PostProcess::PostHeight>("PostHeight");
  c.Field<&PostProcess::SceneCamera>("SceneCamera");
  c.Field<&PostProcess::UICamera>("UICamera");
  c.Method<&PostProcess::BlitSimpleTexture>("BlitSimpleTexture");
  c.Method<&PostProcess::ReleaseCurrentTexture>("ReleaseCurrentTexture");
  c.Method<&PostProcess::ReleaseRenderTexture>("ReleaseRenderTexture");
  c.Method<&PostProcess::ReleaseTemporary>("ReleaseTemporary");
  // Scripts pass these three some arguments that make no difference.
  c.Method<[](int iCamType, float /*blurZoom*/, float /*blurStrength*/) {
    PostProcess::InitRenderTexture(static_cast<PostCameraType>(iCamType));
  }>("SaveRenderTexture");
  c.Method<[](int /*camType*/, LayerMask cullingMask, bool /*bOrthographicScale*/) {
    PostProcess::OnPreRTRender(cullingMask);
  }>("OnPreRTRender");
  c.Method<[](int /*camType*/, bool /*bOrthographicScale*/) { PostProcess::OnPostRTRender(); }>(
      "OnPostRTRender");
}
ENGINE_EXTEND(PostProcess, DescribeSnapshots);

}  // namespace XFrameWork
