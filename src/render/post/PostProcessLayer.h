#pragma once

#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIImage.h"
#include "render/post/PostProcess.h"

namespace XFrameWork {

// The backdrop of a window: takes a processed snapshot of what the cameras show without that window, and
// fades it in on its object's raw image, image or sprite renderer.
class PostProcessLayer : public Engine::Component {
 public:
  void SetCameraType(int iType) { cameraType = static_cast<PostCameraType>(iType); }
  // Takes the snapshot anew.
  void ResetLayer();

  void OnCreate() override;
  void OnEnable() override { InitLayerAsync(); }
  void OnStart() override;
  void OnDisable() override { StopWaiting(); }
  void OnDestroy() override { Clear(); }

  static void Describe(Engine::Class<PostProcessLayer, Engine::Component>& c);

  // Whether an image gets the notch anchors of PostProcess.
  bool adjustNotch = true;
  PostCameraType cameraType = PostCameraType::UI;
  // The layers that a snapshot may show. With 0, neither cameras nor nodes are changed for it.
  Engine::LayerMask CameraCullingMask = 0b10'0011'0111;
  // For its own object, unless below 0.
  int layer = -1;
  Engine::Color layerColor{0.55f, 0.55f, 0.55f};
  float fadeTime = 0.3f;
  // An alpha.
  float fadeFrom = 0;
  // Whether it waits for its object to be active, and for `delayShowTime`.
  bool isAsyncPost = false;
  float delayShowTime = 0;
  // They are on `changeLayer` during a snapshot. When empty, it becomes the nearest canvas above.
  std::vector<Engine::Handle<Engine::SceneObject>> changeLayerNodes;
  int changeLayer = 11;

 protected:
  // The shared destination of PostProcess, with one more user.
  virtual PostProcess::Texture TakeSnapshot() = 0;
  virtual void Clear();

  bool IsInitialised() const { return mIsInit; }
  // Empty unless a raw image shows it.
  PostProcess::Texture OwnTexture() const { return mTargetRawImage ? mTargetRT : nullptr; }
  void ShowRTComponent(bool bShow);
  // Runs `work` with the nodes moved and the cameras narrowed.
  void WithoutWindow(const std::function<void()>& work);

 private:
  void InitLayerSync();
  void InitLayerAsync();
  Engine::Task CoInitLayerAsync();
  void StopWaiting() { std::exchange(mCoroutine, {}).Stop(); }
  void InitLayer();
  void ShowCopyOf(Engine::RenderTexture& snapshot);
  void AdjustNotch(const Engine::Component& graphic) const;
  void FadeTween();
  void MoveNodes();
  void RestoreWindow();
  Engine::Handle<Engine::SceneObject> FindWindow() const;
  template <class T>
  void FindGraphics(Engine::Handle<T>& own);

  Engine::Handle<Engine::RawImage> mTargetRawImage;
  Engine::Handle<Engine::UIImage> mTargetImage;
  Engine::Handle<Engine::SpriteRenderer> mTargetSprite;
  // Those three, and the others of their kinds below.
  std::vector<Engine::Handle<Engine::Component>> mGraphics;

  // A raw image shows the snapshot itself, and the others a copy.
  PostProcess::Texture mTargetRT;
  Engine::Handle<Engine::ImageTexture> mTexture2D;
  Engine::Handle<Engine::Sprite> mSprite;
  // The sprite renderer's, while it is changed.
  std::optional<Engine::Vector3> mLocalScale;

  // The layer that each node had when it was first moved.
  std::vector<int> mNodeLayerList;
  // False while nodes and cameras are changed.
  bool mIsPostRTRender = true;
  bool mIsInit = false;
  Engine::Task mCoroutine;
  std::vector<Engine::TweenPtr> mFadeTweens;
};

}  // namespace XFrameWork
