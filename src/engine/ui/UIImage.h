#pragma once

#include "engine/atlas/AtlasManager.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

// Shows a sprite, or without one a rectangle of its colour.
class UIImage : public MaskableGraphic, public ILayoutElement, public IRaycastFilter, public ISpriteApplier {
 public:
  // Sliced and Tiled keep the sprite's border at its size, and stretch or repeat what lies between.
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial };
  // The edge at which a fill starts. A straight fill takes the left or the bottom for an edge that is not
  // its.
  enum class FillOrigin { Bottom, Right, Top, Left };

  const Handle<Sprite>& GetSprite() const { return mSprite; }
  void SetSprite(const Handle<Sprite>& sprite) { ChangeSprite(mSprite, sprite); }
  // Shown in place of the sprite while it is set; never stored.
  const Handle<Sprite>& OverrideSprite() const { return mOverrideSprite; }
  void SetOverrideSprite(const Handle<Sprite>& sprite) { ChangeSprite(mOverrideSprite, sprite); }
  Handle<Sprite> ActiveSprite() const override { return mOverrideSprite ? mOverrideSprite : mSprite; }

  Type GetType() const { return mType; }
  void SetType(Type type);
  bool PreservesAspect() const { return mPreserveAspect; }
  void SetPreserveAspect(bool preserve) { Set(mPreserveAspect, preserve); }
  bool FillsCenter() const { return mFillCenter; }
  void SetFillCenter(bool fill) { Set(mFillCenter, fill); }
  FillMethod GetFillMethod() const { return mFillMethod; }
  void SetFillMethod(FillMethod method) { Set(mFillMethod, method); }
  FillOrigin GetFillOrigin() const { return mFillOrigin; }
  void SetFillOrigin(FillOrigin origin) { Set(mFillOrigin, origin); }
  float FillAmount() const { return mFillAmount; }
  void SetFillAmount(float amount) { Set(mFillAmount, Clamp01(amount)); }
  bool FillsClockwise() const { return mFillClockwise; }
  void SetFillClockwise(bool clockwise) { Set(mFillClockwise, clockwise); }

  Handle<Texture> MainTexture() const override;
  void SetNativeSize() override;
  LayoutSizes Measure(Axis axis) override;
  bool IsRaycastLocationValid(Vector2, const Handle<Camera>&) const override { return true; }

  Handle<Object> Context() const override { return const_cast<UIImage*>(this); }
  int GetUniqueID() const override { return GetInstanceID(); }
  void SetDirty() override { SetAllDirty(); }
  bool ApplySprite(const Handle<Sprite>& foundSprite) override;

  void OnEnable() override;
  void OnDestroy() override;

  static void Describe(Class<UIImage, MaskableGraphic>& c);

 protected:
  // A simple image gives four vertices: bottom left, top left, top right, bottom right.
  void OnPopulateMesh(VertexCollector& mesh) override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (Change(field, value)) SetVerticesDirty();
  }
  void ChangeSprite(Handle<Sprite>& field, const Handle<Sprite>& sprite);
  void Track();
  Task AwaitTexture();
  Rect AspectRect() const;
  void PopulateSliced(VertexCollector& mesh, const Sprite& sprite) const;
  void PopulateStraightFill(VertexCollector& mesh, const Rect& uv) const;
  void PopulateRadialFill(VertexCollector& mesh, const Rect& uv) const;

  Handle<Sprite> mSprite;
  Handle<Sprite> mOverrideSprite;
  Task mTextureWait;
  Type mType = Type::Simple;
  FillMethod mFillMethod = FillMethod::Horizontal;
  FillOrigin mFillOrigin = FillOrigin::Bottom;
  float mFillAmount = 1;
  bool mFillClockwise = true;
  bool mFillCenter = true;
  bool mPreserveAspect = false;
};

}  // namespace Engine
