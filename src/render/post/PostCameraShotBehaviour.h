#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "render/post/PostProcess.h"

namespace XFrameWork {

struct PostCameraShotParam {
  static void Describe(Engine::Class<PostCameraShotParam>& c);

  // The shot's size, as a share of the design screen.
  float blurDownRate = 0.25f;
  // In texels, for a first blur of four taps; 0 skips that.
  float blurOffset = 1;
  // How often a Gaussian blur follows.
  int blurSamples = 5;
};

struct PostCameraShotVar {
  static constexpr Engine::LayerMask camMaskUndef = -11;

  // The callback goes only with `bDestroy`.
  void Clear(bool bDestroy);

  // Without a `shotImage`, this object's raw image shows the shot; it gets one if need be.
  Engine::Handle<Engine::SceneObject> shotImageParent;
  Engine::Handle<Engine::RawImage> shotImage;
  Engine::Handle<Engine::Camera> shotCamera;
  // A root canvas that is to be in the shot.
  Engine::Handle<Engine::Canvas> shotCanvas1;
  Engine::LayerMask shotCameraMask = camMaskUndef;
  // Below the document folder. With one, the shot is saved and not shown.
  std::string shotFilePath;
  // Gets the path of the file that was written, or nil.
  Engine::LuaFunction shotDoneFunc;
};

// Takes a small, blurred picture of what a camera sees. It works on a child of a PostProcess's object.
class PostCameraShotBehaviour final : public Engine::Component {
 public:
  void ShowCameraShot();

  void OnEnable() override { SetUp(); }
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Engine::Class<PostCameraShotBehaviour, Engine::Component>& c);

  PostCameraShotVar camerashotVar;
  PostCameraShotParam camerashotParam;

 private:
  void SetUp();
  void SetUpCamera();
  void SetUpImage();
  void SetUpTexture(PostProcess::Texture& texture, const std::string& title) const;
  void RenderShot();
  // Gives the one of the two textures that holds the result.
  PostProcess::Texture BlurShot();
  std::optional<std::string> Deliver(const PostProcess::Texture& shot) const;

  Engine::Handle<PostProcess> mPostProcess;
  Engine::Handle<Engine::Camera> workCamera;
  PostProcess::Texture camerashotRT;
  PostProcess::Texture camerashotBlurRT;
  Engine::Handle<Engine::Material> mClearMat;
  Engine::Handle<Engine::Material> mSimpleBlurMat;
  Engine::Handle<Engine::Material> mGaussianMat;
};

}  // namespace XFrameWork
