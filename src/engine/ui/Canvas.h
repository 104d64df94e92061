#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawSource.h"
#include "engine/ui/CanvasBatches.h"

namespace Engine {

// Draws the graphics on its object and below it. The topmost canvas of a hierarchy is the root: it decides
// where all of them appear. One below it can hide its part, by being disabled or by its object's layer, and
// can give it a sorting order of its own.
class Canvas : public UIComponent {
 public:
  enum class RenderMode {
    // Over everything that the cameras draw. One world unit is one pixel.
    Overlay,
    // Fills the picture of its camera, and is an overlay while it has none.
    Camera,
    World
  };
  // Bits of the vertex channels that are passed on besides position, colour and uv0.
  enum Channel { kUv1 = 1, kUv2 = 2, kNormal = 8, kTangent = 16 };

  Handle<Canvas> RootCanvas() const;
  bool IsRootCanvas() const { return RootCanvas() == this; }
  // The one whose order holds for it: itself, or the nearest above that is the root or overrides sorting.
  Handle<Canvas> SortingCanvas() const;

  // These are read from the root, wherever they are asked.
  RenderMode GetRenderMode() const { return RootCanvas()->mRenderMode; }
  Handle<Camera> GetCamera() const { return RootCanvas()->mCamera; }
  // Pixels to a unit.
  float ScaleFactor() const { return RootCanvas()->mScaleFactor; }
  bool IsPixelPerfect() const { return RootCanvas()->mPixelPerfect; }
  // The camera for converting screen points: none for an overlay, and the main one for a world canvas that
  // has none.
  Handle<Camera> EventCamera() const;
  // In pixels: the camera's picture, or the screen.
  Vector2 DisplaySize() const;

  void SetRenderMode(RenderMode mode);
  void SetCamera(const Handle<Camera>& camera);
  void SetScaleFactor(float factor);
  void SetPixelPerfect(bool pixelPerfect);
  // From the camera.
  float PlaneDistance() const { return mPlaneDistance; }
  void SetPlaneDistance(float distance);

  bool OverridesSorting() const { return mOverrideSorting; }
  void SetOverrideSorting(bool overrides);
  int SortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }
  const std::string& SortingLayerName() const { return mSortingLayerName; }
  void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }
  int AdditionalChannels() const { return mAdditionalChannels; }
  void SetAdditionalChannels(int channels) { mAdditionalChannels = channels; }

  // Whether it and every canvas above it are enabled.
  bool IsShown() const;
  // What a sorting canvas draws, brought up to date.
  CanvasContent& Content();
  // The draws that its content took when it was last drawn.
  int BatchCount() const { return mBatches.Count(); }
  // Whether the list sees the layers of its object and of the canvases above it.
  bool IsSeenBy(const DrawList& list) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnCanvasChanged() override { mContent.Invalidate(); }
  void OnCanvasGroupChanged() override { mContent.Invalidate(); }
  void OnDestroy() override { mBatches = {}; }

  // Sizes and places the roots that fill the screen or a camera's picture.
  static void FitRoots();
  static void ClipAll();

  static void Describe(Class<Canvas, UIComponent>& c);

 private:
  // Offers the canvas to one stage of the drawing.
  class Source final : public DrawSource {
   public:
    Source(Canvas& canvas, Stage stage) : mCanvas(canvas), mOwnStage(stage) {}
    void SetDrawing(bool draws) { draws ? StartDrawing(mOwnStage) : StopDrawing(); }
    void Collect(DrawList& list) override { mCanvas.Draw(list, mOwnStage); }

   private:
    Canvas& mCanvas;
    Stage mOwnStage;
  };

  Handle<Canvas> ParentCanvas() const;
  bool IsOverlay() const;
  void FitToDisplay();
  void Announce();
  void Draw(DrawList& list, DrawSource::Stage stage);

  RenderMode mRenderMode = RenderMode::Overlay;
  Handle<Camera> mCamera;
  float mPlaneDistance = 100;
  float mScaleFactor = 1;
  std::string mSortingLayerName = "Default";
  int mSortingOrder = 0;
  int mAdditionalChannels = 0;
  bool mOverrideSorting = false;
  bool mPixelPerfect = false;
  CanvasContent mContent{*this};
  CanvasBatches mBatches;
  Source mCameraSource{*this, DrawSource::Stage::Cameras};
  Source mOverlaySource{*this, DrawSource::Stage::Overlay};
};

}  // namespace Engine
