#pragma once

#include "engine/base/Event.h"
#include "engine/gfx/Frustum.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// An enabled component of this kind on a camera's object gets that camera's finished picture.
class ImageEffect {
 public:
  // It must fill `destination`, and may overwrite `source`.
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

 protected:
  ~ImageEffect() = default;
};

// What Camera::CopyFrom copies. Values that make no sense give a poor picture, never a failure.
struct CameraSettings {
  enum class ClearMode { SolidColor, DepthOnly, Nothing };
  // An overlay draws over what is there, at full size and with no post-processing; it never clears the
  // colour.
  enum class RenderType { Base, Overlay };
  enum class Kind { Game, Other };
  // How the distance of transparent things is measured. The default follows the projection.
  enum class SortMode { Default, Perspective, Orthographic, CustomAxis };

  bool orthographic = false;
  // Half the height of the view.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;
  // Its share of the target.
  Rect viewport{0, 0, 1, 1};

  ClearMode clearMode = ClearMode::SolidColor;
  Color backgroundColor = kBlack;
  LayerMask cullingMask = -1;
  // Cameras draw from the lowest to the highest.
  float depth = 0;
  // The screen when empty.
  Handle<RenderTexture> targetTexture;
  RenderType renderType = RenderType::Base;
  Kind kind = Kind::Game;
  // Whether the pipeline's uber material is applied.
  bool postProcessing = true;
  SortMode transparencySortMode = SortMode::Default;
  Vector3 transparencySortAxis = kForward;

  // Kept for those who ask: there is one display, and neither high range nor multisampling.
  int targetDisplay = 0;
  bool allowHDR = false;
  bool allowMSAA = false;
};

// Looks along its object's +z, whatever the scale, and draws every frame while it is enabled. Screen points
// are pixels from the bottom left of its target, with z the distance in front of the camera.
class Camera final : public Component, public CameraSettings {
 public:
  // The first enabled camera whose object has the tag "MainCamera".
  static Handle<Camera> Main();
  // The enabled cameras, in the order in which they draw.
  static std::vector<Handle<Camera>> All();
  static void GetAll(std::vector<Handle<Camera>>& cameras);

  // The settings, and the object's world position and rotation.
  void CopyFrom(const Camera& other);
  // Draws now, also when it is disabled. Inside its own drawing it is an InvalidOperationError.
  void Render();

  Rect PixelRect() const;
  int PixelWidth() const { return RoundToInt(PixelRect().width); }
  int PixelHeight() const { return RoundToInt(PixelRect().height); }
  float Aspect() const;

  Matrix4 CameraToWorld() const;
  Matrix4 WorldToCamera() const;
  Matrix4 Projection() const;
  Frustum GetFrustum() const { return Frustum(Projection() * WorldToCamera()); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The same with x and y from 0 to 1 across its viewport.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Class<Camera, Component>& c);

  // Raised with the target each time the camera has finished drawing into it.
  Event<RenderTexture&> rendered;

 private:
  // Half the width and height of the view at a distance.
  Vector2 HalfExtents(float distance) const;
  Vector2 ScreenToViewport(Vector2 screen) const;

  bool mRendering = false;
};

// Left-handed, as a camera's.
Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

}  // namespace Engine
