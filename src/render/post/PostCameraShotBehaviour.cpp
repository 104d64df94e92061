/*
 * Renders a camera, and a root canvas if one is given, into a small texture, blurs it, and saves
 * it as a PNG or shows it on an image. ShowCameraShot drives this: SetUp refreshes the camera,
 * image and textures, RenderShot fills camerashotRT, BlurShot works between the two textures, and
 * Deliver passes the result on. Callers fill camerashotVar beforehand, and its callback ends the
 * call.
 */
#include "render/post/PostCameraShotBehaviour.h"

#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "core/io/XFileUtil.h"
#include "engine/base/ScopeExit.h"
#include "engine/gfx/Graphics.h"
#include "engine/script/Class.h"
#include "render/post/PostUtility.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {

using namespace Engine;

static const Handle<Material>& Keep(Handle<Material>& material, const std::string& key) {
  // A material is made at first use, and again when it or its shader has gone.
  if (!material || !material->GetShader()) material = PostUtility::CreateMaterial(key);
  return material;
}

void PostCameraShotVar::Clear(bool bDestroy) {
  // Copied out first, because the assignment below resets every member, the callback included.
  const LuaFunction kept = bDestroy ? LuaFunction() : shotDoneFunc;
  *this = {};
  shotDoneFunc = kept;
}

void PostCameraShotBehaviour::OnDisable() {
  if (mPostProcess && camerashotVar.shotImage) camerashotVar.shotImage->SetEnabled(false);
}

void PostCameraShotBehaviour::OnDestroy() {
  if (mPostProcess) camerashotVar.Clear(true);
  PostUtility::FreeTempRT(std::exchange(camerashotRT, nullptr));
  PostUtility::FreeTempRT(std::exchange(camerashotBlurRT, nullptr));
}

void PostCameraShotBehaviour::SetUp() {
  const Handle<Transform> parent = GetTransform()->Parent();
  // Looked up once and then kept. Without a host on the parent nothing is set up, and
  // ShowCameraShot takes no picture.
  if (!mPostProcess && parent) mPostProcess = parent->GetComponent<PostProcess>();
  if (!mPostProcess) return;
  SetUpCamera();
  SetUpImage();
  SetUpTexture(camerashotRT, "PostCameraShotRT");
  SetUpTexture(camerashotBlurRT, "PostCameraShotBlurRT");
}

void PostCameraShotBehaviour::SetUpCamera() {
  workCamera = GetSceneObject()->GetOrAddComponent<Camera>();
  // Disabled, so that it draws only when RenderShot calls Render.
  workCamera->SetEnabled(false);
  if (!camerashotVar.shotCamera) return;
  workCamera->CopyFrom(*camerashotVar.shotCamera);
  if (camerashotVar.shotCameraMask == PostCameraShotVar::camMaskUndef) return;
  // These two lines must follow CopyFrom, which would overwrite them. As only depth is cleared
  // here, the background is what the first blit of RenderShot left in the texture.
  workCamera->clearMode = Camera::ClearMode::DepthOnly;
  workCamera->cullingMask = camerashotVar.shotCameraMask;
}

void PostCameraShotBehaviour::SetUpImage() {
  Handle<RawImage>& image = camerashotVar.shotImage;
  const Handle<SceneObject> holder = camerashotVar.shotImageParent;
  if (image || !holder) return;
  image = holder->GetComponent<RawImage>();
  // A new image starts disabled, so that it does not show before Deliver has given it a shot.
  if (!image) image = holder->AddComponent<RawImage>([](RawImage& added) { added.SetEnabled(false); });
  image->SetRaycastTarget(true);
}

void PostCameraShotBehaviour::SetUpTexture(PostProcess::Texture& texture, const std::string& title) const {
  const int width = RoundToInt(camerashotParam.blurDownRate * XAppConst::ScreenDesignWidth);
  const int height = RoundToInt(camerashotParam.blurDownRate * XAppConst::ScreenDesignHeight);
  // The texture is replaced only when its size changes. For a design width of 1280, say, the
  // default rate of 0.25 asks for 320 pixels.
  if (texture && texture->Width() == width && texture->Height() == height) return;
  PostUtility::FreeTempRT(texture);
  texture = PostUtility::NewTempRT(title, width, height, 24);
}

void PostCameraShotBehaviour::ShowCameraShot() {
  std::optional<std::string> path;
  if (mPostProcess && IsEnabled()) {
    // OnEnable has done this already, but the camera, image, canvas or size may have been set
    // since then.
    SetUp();
    RenderShot();
    path = Deliver(BlurShot());
  }
  // Runs even if the component is disabled or has no host, so a caller that waits for the callback
  // still hears back, with no path.
  XLuaInvokeUtil::InvokeFunc(false, camerashotVar.shotDoneFunc, path);
}

void PostCameraShotBehaviour::RenderShot() {
  Graphics::Blit(nullptr, camerashotRT, Keep(mClearMat, "Clear"));
  const Handle<Canvas> canvas = camerashotVar.shotCanvas1;
  const Handle<Camera> canvasCamera = canvas && canvas->IsRootCanvas() ? canvas->GetCamera() : nullptr;
  // Undoes both changes on every way out, also when rendering throws. The handles are tested again
  // because their objects may have gone by then.
  const ScopeExit restore([&] {
    if (workCamera) workCamera->targetTexture = nullptr;
    if (canvas && canvasCamera) canvas->SetCamera(canvasCamera);
  });
  // The canvas is lent to the working camera for this one render, so that it appears in the shot.
  // This is done only for a root canvas that has a camera to give back.
  if (canvasCamera) canvas->SetCamera(workCamera);
  workCamera->targetTexture = camerashotRT;
  workCamera->Render();
}

PostProcess::Texture PostCameraShotBehaviour::BlurShot() {
  // The newest picture is in `a` after each step. With the defaults, the four taps go from
  // camerashotRT to camerashotBlurRT and the names swap; then five rounds of two blits each end in
  // camerashotBlurRT. With an offset of 0 the result stays in camerashotRT.
  PostProcess::Texture a = camerashotRT, b = camerashotBlurRT;
  if (camerashotParam.blurOffset != 0) {
    Graphics::BlitFourTaps(a, b, Keep(mSimpleBlurMat, "SimpleBlur"),
                           PostUtility::Corners(camerashotParam.blurOffset));
    std::swap(a, b);
  }
  for (int sample = 0; sample < camerashotParam.blurSamples; ++sample) {
    Graphics::Blit(a, b, Keep(mGaussianMat, "BlurGaussian"), 1);
    // Keep has just renewed this material in the line above, so it is used directly.
    Graphics::Blit(b, a, mGaussianMat, 0);
  }
  return a;
}

std::optional<std::string> PostCameraShotBehaviour::Deliver(const PostProcess::Texture& shot) const {
  // A file path rules out the image even when saving fails; the result is then empty, as it is for
  // a shown shot.
  if (!camerashotVar.shotFilePath.empty()) {
    const std::string path = XAppVariant::AppDocumentPath() + camerashotVar.shotFilePath;
    if (XFileUtil::SaveRenderTextureToPNG(*shot, path)) return path;
  } else if (const Handle<RawImage> image = camerashotVar.shotImage) {
    image->SetTexture(shot);
    image->SetEnabled(true);
  }
  return std::nullopt;
}

void PostCameraShotParam::Describe(Class<PostCameraShotParam>& c) {
  c.Field<&PostCameraShotParam::blurDownRate>("blurDownRate", Stored);
  c.Field<&PostCameraShotParam::blurOffset>("blurOffset", Stored);
  c.Field<&PostCameraShotParam::blurSamples>("blurSamples", Stored);
}
ENGINE_CLASS(PostCameraShotParam);

void PostCameraShotBehaviour::Describe(Class<PostCameraShotBehaviour, Component>& c) {
  c.Field<&PostCameraShotBehaviour::camerashotParam>("camerashotParam", Stored);
}
ENGINE_CLASS(PostCameraShotBehaviour);

}  // namespace XFrameWork
