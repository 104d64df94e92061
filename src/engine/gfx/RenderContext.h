#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/DrawList.h"

namespace Engine {

class RenderContext;
class RenderFeature;

// A camera draws its opaque things before kAfterOpaque, and its transparent ones right after the passes of
// kBeforeTransparent. Its uber material and image effects follow all passes.
namespace PassEvent {
inline constexpr int kBeforeRendering = 0;
inline constexpr int kBeforeOpaque = 250;
inline constexpr int kAfterOpaque = 300;
inline constexpr int kBeforeTransparent = 450;
inline constexpr int kAfterTransparent = 500;
inline constexpr int kBeforePostProcessing = 550;
}  // namespace PassEvent

// A step in the drawing of a camera. Passes run by event, and in the order of queuing within one.
class RenderPass {
 public:
  explicit RenderPass(int event) : renderPassEvent(event) {}
  virtual ~RenderPass() = default;

  // Runs behind a boundary, with the camera's colour target active and its matrices set.
  virtual void Execute(RenderContext& context) = 0;

  int renderPassEvent;
};

// One camera while it draws, as features and passes see it.
class RenderContext {
 public:
  Camera& GetCamera() const { return *mCamera; }
  bool IsBaseCamera() const { return mCamera->renderType == Camera::RenderType::Base; }
  bool IsGameCamera() const { return mCamera->kind == Camera::Kind::Game; }
  // Known from SetUpPasses on. Shaders read its depth as "_CameraDepthTexture", also while they draw into it.
  Handle<RenderTexture> ColorTarget() const { return mColor; }
  Handle<Material> UberMaterial() const;

  // From a feature's AddPasses.
  void Enqueue(std::shared_ptr<RenderPass> pass);
  // From a pass. The first draws what the camera sees, once more.
  void DrawRenderers(const DrawSettings& settings);
  void Execute(const CommandBuffer& buffer);

 private:
  friend class Camera;

  static void Render(Camera& camera);
  void Run();
  void AskFeatures(void (RenderFeature::*hook)(RenderContext&));
  void FindSteps();
  void ChooseColorTarget();
  void Begin();
  void DrawScene();
  void Finish();
  void Reset();
  Handle<RenderTexture> Scratch(size_t index, Vector2Int size);

  Camera* mCamera = nullptr;
  DrawList mList;
  std::vector<std::shared_ptr<RenderPass>> mPasses;
  // The steps after the scene.
  Handle<Material> mUber;
  std::vector<Handle<Component>> mEffects;

  Handle<RenderTexture> mTarget;
  PixelArea mViewport;
  // The target itself when nothing comes between the scene and it.
  Handle<RenderTexture> mColor;
  std::array<Handle<RenderTexture>, 3> mScratch;
};

}  // namespace Engine
