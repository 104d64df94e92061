/*
 * Hides the object's graphics, takes a snapshot at once or in a task, and then shows the result
 * with a fade. During the snapshot the window's nodes are on another layer and the cameras' masks
 * are narrowed; both are put back afterwards, also when something throws. A raw image keeps the
 * shared texture as its own, while an image or sprite renderer gets a copy. Clear gives back what
 * was taken, so a reset is a Clear followed by a new start.
 */
#include "render/post/PostProcessLayer.h"

#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

using namespace Engine;

void PostProcessLayer::OnCreate() {
  ShowRTComponent(false);
  isAsyncPost ? InitLayerAsync() : InitLayerSync();
}

void PostProcessLayer::OnStart() {
  InitLayerAsync();
  if (layer >= 0) GetSceneObject()->SetLayer(layer);
}

// The graphics are hidden as at creation, since what they showed has been given back.
void PostProcessLayer::ResetLayer() {
  Clear();
  PostProcessLayer::OnCreate();
}

// Called at creation, enabling and start; the tests let only one task run and only one snapshot be
// taken. Disabling stops a waiting task, so the next enabling waits the whole delay again.
void PostProcessLayer::InitLayerAsync() {
  if (isAsyncPost && !mIsInit && !mCoroutine && IsOnActiveObject())
    mCoroutine = StartTask(CoInitLayerAsync());
}

Task PostProcessLayer::CoInitLayerAsync() {
  if (delayShowTime > 0) co_await Seconds(delayShowTime);
  InitLayerSync();
}

void PostProcessLayer::InitLayerSync() {
  if (!mIsInit) WithoutWindow([this] { InitLayer(); });
}

void PostProcessLayer::InitLayer() {
  // The graphics are still hidden here, so the backdrop is not in its own picture.
  const PostProcess::Texture snapshot = TakeSnapshot();
  ShowRTComponent(true);
  if (mTargetRawImage) {
    // Makes the shared state forget the texture without freeing it; from here on it is this
    // layer's, and Clear releases it.
    PostProcess::ReleaseCurrentTexture();
    mTargetRT = snapshot;
    mTargetRawImage->SetTexture(snapshot);
    AdjustNotch(*mTargetRawImage);
  } else {
    // Runs after the copy, even if that throws, so this layer's use of the shared texture is given
    // back.
    const ScopeExit release(&PostProcess::ReleaseRenderTexture);
    ShowCopyOf(*snapshot);
  }
  mIsInit = true;
  FadeTween();
}

void PostProcessLayer::ShowCopyOf(RenderTexture& snapshot) {
  if (!mTargetImage && !mTargetSprite) return;
  mTexture2D = ImageTexture::New(snapshot.ReadPixels(TextureFormat::RGB24));
  mSprite = Sprite::New(mTexture2D);
  if (mTargetImage) {
    mTargetImage->SetSprite(mSprite);
    AdjustNotch(*mTargetImage);
  } else {
    const Handle<Transform> transform = mTargetSprite->GetTransform();
    mLocalScale = transform->LocalScale();
    // With a PostScale of 0.5 a scale of 1 becomes 2. The old scale is kept for Clear, or a reset
    // would divide it again.
    transform->SetLocalScale(*mLocalScale / PostProcess::PostScale);
    mTargetSprite->SetSprite(mSprite);
  }
}

void PostProcessLayer::AdjustNotch(const Component& graphic) const {
  const auto rect = graphic.GetComponent<RectTransform>();
  if (adjustNotch && rect) rect->SetAnchors(PostProcess::NotchAnchorMin, PostProcess::NotchAnchorMax);
}

void PostProcessLayer::FadeTween() {
  const auto fadeIn = [this](Object& target, std::function<void(Color)> setColor) {
    if (!(fadeTime > 0)) return setColor(layerColor);
    setColor(layerColor.WithAlpha(fadeFrom));
    const auto setAlpha = [=, color = layerColor](float alpha) { setColor(color.WithAlpha(alpha)); };
    // The fade ends at alpha 1 whatever layerColor has; its own alpha counts only without a fade.
    mFadeTweens.push_back(Tween::Float(fadeFrom, 1, fadeTime, setAlpha)->SetTarget(target));
  };
  for (const Handle<Graphic>& graphic : {Handle<Graphic>(mTargetImage), Handle<Graphic>(mTargetRawImage)}) {
    if (graphic) fadeIn(*graphic, [graphic](Color color) { graphic->SetColor(color); });
  }
  if (mTargetSprite) fadeIn(*mTargetSprite, [sprite = mTargetSprite](Color color) { sprite->color = color; });
}

void PostProcessLayer::Clear() {
  mIsInit = false;
  StopWaiting();
  for (const TweenPtr& tween : std::exchange(mFadeTweens, {})) tween->Kill();
  const auto scale = std::exchange(mLocalScale, std::nullopt);
  if (scale && mTargetSprite) mTargetSprite->GetTransform()->SetLocalScale(*scale);
  // The sprite goes before the texture it was made from.
  DestroyNow(mSprite);
  DestroyNow(mTexture2D);
  PostProcess::ReleaseTemporary(std::exchange(mTargetRT, nullptr));
  RestoreWindow();
}

template <class T>
void PostProcessLayer::FindGraphics(Handle<T>& own) {
  if (own) return;
  own = GetComponent<T>();
  if (own) std::ranges::copy(GetComponentsInChildren<T>(), std::back_inserter(mGraphics));
}

void PostProcessLayer::ShowRTComponent(bool bShow) {
  FindGraphics(mTargetRawImage);
  FindGraphics(mTargetImage);
  FindGraphics(mTargetSprite);
  for (const Handle<Component>& graphic : std::vector(mGraphics)) {
    if (graphic) graphic->SetEnabled(bShow);
  }
}

void PostProcessLayer::WithoutWindow(const std::function<void()>& work) {
  // Set up before the changes, so that a failure half-way through them is undone too.
  const ScopeExit restore([this] { RestoreWindow(); });
  if (CameraCullingMask != 0) {
    mIsPostRTRender = false;
    PostProcess::OnPreRTRender(CameraCullingMask);
    MoveNodes();
  }
  work();
}

void PostProcessLayer::MoveNodes() {
  if (changeLayerNodes.empty()) changeLayerNodes = {FindWindow()};
  // A null node is recorded as 0, which keeps both lists matched by index.
  for (size_t i = mNodeLayerList.size(); i < changeLayerNodes.size(); ++i)
    mNodeLayerList.push_back(changeLayerNodes[i] ? changeLayerNodes[i]->Layer() : 0);
  for (const Handle<SceneObject>& node : changeLayerNodes) {
    // The default mask has bits 0, 1, 2, 4, 5 and 9, so nodes on the default changeLayer 11 are
    // not drawn.
    if (node) node->SetLayer(changeLayer);
  }
}

void PostProcessLayer::RestoreWindow() {
  // Does nothing unless a change is pending, so WithoutWindow and Clear may both call it.
  if (std::exchange(mIsPostRTRender, true)) return;
  for (size_t i = 0; i < std::min(changeLayerNodes.size(), mNodeLayerList.size()); ++i) {
    if (changeLayerNodes[i]) changeLayerNodes[i]->SetLayer(mNodeLayerList[i]);
  }
  PostProcess::OnPostRTRender();
}

// The search starts at the parent, so a canvas on this object does not count; without one above,
// it ends at the root.
Handle<SceneObject> PostProcessLayer::FindWindow() const {
  Handle<Transform> node = GetTransform();
  while (node->Parent()) {
    node = node->Parent();
    if (node->GetComponent<Canvas>()) break;
  }
  return node->GetSceneObject();
}

void PostProcessLayer::Describe(Class<PostProcessLayer, Component>& c) {
  using Self = PostProcessLayer;
  c.Field<&Self::adjustNotch>("adjustNotch");
  c.Field<&Self::cameraType>("cameraType");
  c.Field<&Self::CameraCullingMask>("CameraCullingMask");
  c.Field<&Self::layer>("layer");
  c.Field<&Self::layerColor>("layerColor");
  c.Field<&Self::fadeTime>("fadeTime");
  c.Field<&Self::fadeFrom>("fadeFrom");
  c.Field<&Self::isAsyncPost>("isAsyncPost");
  c.Field<&Self::delayShowTime>("delayShowTime");
  c.Field<&Self::changeLayerNodes>("changeLayerNodes");
  c.Field<&Self::changeLayer>("changeLayer");
  c.Method<&Self::SetCameraType>("SetCameraType");
  c.Method<&Self::ResetLayer>("ResetLayer");
}
ENGINE_CLASS(PostProcessLayer);

}  // namespace XFrameWork
