#pragma once

#include "engine/base/Event.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

class Camera;
class Canvas;

// A component that can refuse pointer hits on its object and on everything below it.
class IRaycastFilter {
 public:
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Handle<Camera>& camera) const = 0;

 protected:
  ~IRaycastFilter() = default;
};

// Something that a canvas draws; by itself a rectangle of one colour. Graphics are drawn in the order of the
// hierarchy. An override of a step calls the one that it overrides.
class Graphic : public UIComponent {
 public:
  // "Builtin/UI.mat".
  static Handle<Material> DefaultMaterial();

  Color GetColor() const { return mColor; }
  virtual void SetColor(Color color);
  // The one that was set, or else the default. It is shared with its other users.
  virtual Handle<Material> GetMaterial() const;
  virtual void SetMaterial(const Handle<Material>& material);
  // Empty for the material's own.
  virtual Handle<Texture> MainTexture() const { return nullptr; }
  bool IsRaycastTarget() const { return mRaycastTarget; }
  void SetRaycastTarget(bool target) { mRaycastTarget = target; }

  // The nearest one on its object or above it.
  Handle<Canvas> GetCanvas() const;
  Handle<Canvas> GetRootCanvas() const;
  CanvasRenderer& GetRenderer() { return mRenderer; }
  const CanvasRenderer& GetRenderer() const { return mRenderer; }
  // Its rectangle, moved to whole pixels when the canvas is pixel perfect.
  Rect PixelAdjustedRect() const;
  virtual void SetNativeSize() {}

  // These do nothing while it is not active; it starts out dirty when it is enabled.
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  virtual void SetLayoutDirty() { MarkForLayout(); }
  void SetAllDirty();

  // Fade the renderer's colour, on unscaled time. One that cannot run, or is cut short by a disable, ends at
  // its target.
  void CrossFadeColor(Color target, float seconds);
  void CrossFadeAlpha(float target, float seconds) {
    CrossFadeColor(FadeTarget().WithAlpha(target), seconds);
  }

  // Whether the filters on its object and above it let a hit through. The rectangle is tested by the caller.
  virtual bool Raycast(Vector2 screenPoint, const Handle<Camera>& camera) const;

  void Rebuild(CanvasStage stage) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;
  void OnParentChanged() override;
  void OnCanvasChanged() override;

  static void Describe(Class<Graphic, UIComponent>& c);

  // Raised by SetVerticesDirty.
  Event<> onVerticesDirty;

 protected:
  Graphic() = default;

  // Fills the empty mesh.
  virtual void OnPopulateMesh(VertexCollector& mesh);
  // The two halves of a rebuild: they hand the mesh, and the material with the texture, to the renderer.
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  // Each step of a fade.
  virtual void SetTint(Color tint) { mRenderer.SetColor(tint); }
  const Handle<Material>& OwnMaterial() const { return mMaterial; }
  // Gives the rectangle a size that no longer follows its parent's.
  void Resize(Vector2 size);

 private:
  Color FadeTarget() const { return mFade.IsRunning() ? mFadeTarget : mRenderer.GetColor(); }
  Task Fade(float seconds);

  Color mColor = kWhite;
  Handle<Material> mMaterial;
  CanvasRenderer mRenderer;
  // Found when they are asked for.
  mutable Handle<Canvas> mCanvas;
  mutable Handle<Canvas> mRootCanvas;
  Task mFade;
  Color mFadeTarget;
  bool mRaycastTarget = true;
  bool mVerticesDirty = false;
  bool mMaterialDirty = false;
};

}  // namespace Engine
