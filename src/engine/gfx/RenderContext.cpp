/*
 * Draws one camera from start to finish. Features queue passes, then the steps after the scene are
 * gathered, because they decide whether the scene can go straight to the target or needs a scratch
 * texture. The scene is drawn with the passes slotted in by event, and the uber material and image
 * effects then hand the picture on from texture to texture until it lands in the viewport. A
 * context is used again for later cameras, so its lists must be emptied after each one.
 */
#include "engine/gfx/RenderContext.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/DrawSource.h"
#include "engine/gfx/Pipeline.h"
#include "engine/gfx/RenderSettings.h"

namespace Engine {
namespace {

// The places in mScratch: the scene's target, then two for the steps after it to alternate between.
constexpr size_t kSceneScratch = 0;

}  // namespace

void RenderContext::Render(Camera& camera) {
  // A pass or an effect may have another camera draw; each level keeps its memory.
  static auto& levels = *new std::deque<RenderContext>;
  // Counts the renders now under way. A camera drawn from within another's pass finds depth at 1
  // and takes the second context; a deque can add it without moving the first, which is still in
  // use.
  static size_t depth = 0;
  if (depth == levels.size()) levels.emplace_back();
  RenderContext& context = levels[depth];

  const Device::SavedState saved;
  const ScopedValue deeper(depth, depth + 1);
  // These guards end in reverse order: the context is emptied while its level is still taken, then
  // the depth drops, then the device state comes back. They also run when something throws.
  const ScopeExit reset([&] { context.Reset(); });
  context.mCamera = &camera;
  context.Run();
}

void RenderContext::Run() {
  const Rect pixels = mCamera->PixelRect();
  mViewport = {ToInt(pixels.x), ToInt(pixels.y), ToInt(pixels.width), ToInt(pixels.height)};
  // An empty viewport ends here, before features are asked, and `rendered` is not raised.
  if (mViewport.width < 1 || mViewport.height < 1) return;
  mTarget = mCamera->targetTexture ? mCamera->targetTexture : Graphics::ScreenTarget();

  AskFeatures(&RenderFeature::AddPasses);
  FindSteps();
  ChooseColorTarget();
  AskFeatures(&RenderFeature::SetUpPasses);
  Begin();
  DrawScene();
  Finish();
  RaiseGuarded(mCamera->rendered, *mTarget);
}

void RenderContext::AskFeatures(void (RenderFeature::*hook)(RenderContext&)) {
  const Handle<PipelineAsset> pipeline = Pipeline::Current();
  // The size is read anew each time and the feature is held by a handle, because a hook may change
  // the list.
  for (size_t index = 0; pipeline && index < pipeline->features.size(); ++index) {
    const Handle<RenderFeature> feature = pipeline->features[index];
    if (feature && feature->IsActive()) Guarded([&] { (*feature.*hook)(*this); });
  }
}

void RenderContext::FindSteps() {
  const Handle<Material> uber = UberMaterial();
  const Handle<Shader> shader = uber->GetShader();
  // An uber material that would change nothing is left out, which can spare the scratch texture.
  if (IsBaseCamera() && mCamera->postProcessing && shader && !shader->IsIdle(*uber) && shader->IsSupported())
    mUber = uber;
  for (Component* component : mCamera->GetSceneObject()->ComponentsInPlace()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<ImageEffect*>(component))
      mEffects.emplace_back(component);
  }
}

void RenderContext::ChooseColorTarget() {
  const float scale = IsBaseCamera() && !mCamera->targetTexture ? Pipeline::RenderScale() : 1;
  // A viewport of 1920 by 1080 at scale 0.5 gives 960 by 540. The lower bound keeps a tiny
  // viewport from shrinking to 0.
  const Vector2Int size =
      glm::clamp(Vector2Int(Vector2(mViewport.width, mViewport.height) * scale), 1, Image::kMaxSide);
  // Drawing directly needs the same resolution, a viewport that covers the whole target, depth in
  // that target and no later step. If one is lacking, the scene goes to a scratch texture.
  const bool isDirect =
      scale == 1 && mViewport == mTarget->Area() && mTarget->DepthBits() > 0 && !mUber && mEffects.empty();
  mColor = isDirect ? mTarget : Scratch(kSceneScratch, size);
}

Handle<RenderTexture> RenderContext::Scratch(size_t index, Vector2Int size) {
  Handle<RenderTexture>& scratch = mScratch[index];
  // Only the scene's texture needs depth; the later steps just fill a picture.
  if (!scratch) scratch = RenderTexture::GetTemporary(size.x, size.y, index == kSceneScratch ? 24 : 0);
  scratch->Resize(size.x, size.y);
  scratch->filterMode = FilterMode::Bilinear;
  return scratch;
}

void RenderContext::Begin() {
  const Matrix4 view = mCamera->WorldToCamera(), projection = mCamera->Projection();
  Device::Current() = {.target = mColor,
                       .view = view,
                       .projection = projection,
                       .cameraPosition = mCamera->CameraToWorld()[3],
                       .screenToWorld = glm::inverse(projection * view),
                       .cameraDepth = mColor};
  RenderSettings::current.Publish();
  mList.Reset(mCamera);
  DrawSource::CollectAll(DrawSource::Stage::Cameras, mList);

  const bool isDirect = mColor == mTarget;
  const bool clearsColor = IsBaseCamera() && mCamera->clearMode == Camera::ClearMode::SolidColor;
  // A scratch texture may hold depth from earlier use, so it is cleared in every mode. Only a
  // camera that draws directly can keep what the target has.
  const bool clearsDepth = !isDirect || mCamera->clearMode != Camera::ClearMode::Nothing;
  // A camera that keeps the colour draws over what is there, so that has to be brought into the
  // scratch texture first.
  if (!clearsColor && !isDirect) Device::Copy(*mTarget, mViewport, *mColor, mColor->Area());
  Device::Clear(*mColor, clearsDepth, clearsColor, mCamera->backgroundColor);
}

void RenderContext::DrawScene() {
  size_t next = 0;
  // The passes are sorted by event, so `next` only moves forward and each call goes on where the
  // last one stopped.
  const auto runPassesBefore = [&](int64_t event) {
    for (; next < mPasses.size() && mPasses[next]->renderPassEvent < event; ++next) {
      const Device::SavedState saved;
      // Holds the pass while it runs, even if it queues another and the vector moves its elements.
      const std::shared_ptr<RenderPass> pass = mPasses[next];
      Guarded([&] { pass->Execute(*this); });
    }
  };
  runPassesBefore(PassEvent::kAfterOpaque);
  DrawRenderers({.maxQueue = RenderQueue::kLastOpaque});
  // The + 1 takes in passes at 450 itself; one at 451 waits until the transparent things are
  // drawn.
  runPassesBefore(PassEvent::kBeforeTransparent + 1);
  DrawRenderers({.sorting = DrawSettings::Sorting::Transparent, .minQueue = RenderQueue::kLastOpaque + 1});
  // Every int lies below this limit, so no pass is left over.
  runPassesBefore(INT64_MAX);
}

void RenderContext::Finish() {
  Handle<RenderTexture> picture = mColor;
  size_t stepsLeft = mEffects.size() + (mUber ? 1 : 0);
  // Steps must not read the texture they write. With the uber material and two effects, stepsLeft
  // goes 2, 1, 0: the first writes scratch 1, the second scratch 2, and the last the target, or
  // scratch 1 if the viewport covers only part of the target.
  const auto nextDestination = [&] {
    const bool isLast = --stepsLeft == 0;
    return isLast && mViewport == mTarget->Area() ? mTarget : Scratch(1 + stepsLeft % 2, picture->Size());
  };

  if (mUber) {
    const Handle<RenderTexture> destination = nextDestination();
    // The exchange passes the old picture as the source and makes the destination the new one.
    Graphics::Blit(std::exchange(picture, destination), destination, mUber);
  }
  for (const Handle<Component>& component : mEffects) {
    const Handle<RenderTexture> destination = nextDestination();
    const Device::SavedState saved;
    const Handle<ImageEffect> effect = component.As<ImageEffect>();
    // The picture goes on past an effect that has failed or is gone.
    if (effect && Guarded([&] { effect->OnRenderImage(*picture, *destination); })) {
      picture = destination;
    } else {
      Graphics::Blit(std::exchange(picture, destination), destination);
    }
  }
  // Brings a picture that is still in a scratch texture into the viewport, whatever its
  // resolution.
  Device::Copy(*picture, picture->Area(), *mTarget, mViewport);
}

void RenderContext::Reset() {
  mPasses.clear();
  mEffects.clear();
  mUber = nullptr;
  mTarget = mColor = nullptr;
  for (const Handle<RenderTexture>& scratch : mScratch) RenderTexture::ReleaseTemporary(scratch);
}

Handle<Material> RenderContext::UberMaterial() const { return Pipeline::UberMaterial(); }

void RenderContext::Enqueue(std::shared_ptr<RenderPass> pass) {
  const int event = Require(pass, "the pass").renderPassEvent;
  // Looks for the first later event, so with 250 and 300 queued, another 250 goes between them.
  const auto later =
      std::ranges::find_if(mPasses, [&](const auto& other) { return other->renderPassEvent > event; });
  mPasses.insert(later, std::move(pass));
}

void RenderContext::DrawRenderers(const DrawSettings& settings) {
  // With its target destroyed, the camera must not fall back on the screen.
  if (mColor) mList.Draw(settings);
}

void RenderContext::Execute(const CommandBuffer& buffer) { Graphics::Execute(buffer); }

}  // namespace Engine
