#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// An index into a vector.
enum Axis { kAxisX, kAxisY };
inline constexpr Axis kAxes[] = {kAxisX, kAxisY};
constexpr Axis Across(Axis axis) { return axis == kAxisX ? kAxisY : kAxisX; }

// The transform of a UI object: a rectangle that hangs in its parent's by two anchors, which are shares of
// the parent's size. Anchors, offsets and the local position always agree, whichever of them was set. Under a
// plain transform the parent's rectangle counts as a point.
class RectTransform final : public Transform {
 public:
  // Null for a plain transform and for null.
  static RectTransform* Of(const Transform* transform);
  // The object's rectangle, which replaces a plain transform.
  static RectTransform& Ensure(SceneObject& object);
  // A new object with a rectangle of 100 by 100, on its parent's layer.
  static Handle<RectTransform> New(std::string name, const Handle<Transform>& parent = nullptr);

  Vector2 AnchorMin() const { return mAnchorMin; }
  Vector2 AnchorMax() const { return mAnchorMax; }
  Vector2 Pivot() const { return mPivot; }
  // Of the pivot, from the anchors.
  Vector2 AnchoredPosition() const { return mAnchoredPosition; }
  // The size less the distance between the anchors.
  Vector2 SizeDelta() const { return mSizeDelta; }
  // The lower left corner from the minimum anchor, and the upper right one from the maximum anchor.
  Vector2 OffsetMin() const { return mAnchoredPosition - mSizeDelta * mPivot; }
  Vector2 OffsetMax() const { return mAnchoredPosition + mSizeDelta * (1.f - mPivot); }

  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, mAnchorMax); }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(mAnchorMin, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 delta);
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);
  // Keeps the anchors.
  void SetSize(Axis axis, float size);
  // Everything about one axis at once.
  void Place(Axis axis, float anchorMin, float anchorMax, float anchoredPosition, float sizeDelta);
  void FillParent();

  Vector2 Size() const { return IsCreated() ? mSize : ResolveSize(); }
  // In its own space, where the pivot is the origin.
  Rect GetRect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;
  // The box around its corners in the local space of `space`.
  Bounds BoundsIn(const Transform& space) const;
  // The same around it and every active rectangle below it.
  Bounds SubtreeBoundsIn(const Transform& space) const;

  // Tells the canvases above that what they draw, or its order, has changed here.
  void MarkStructureChanged();
  uint32_t StructureVersion() const { return mStructureVersion; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  static void Describe(Class<RectTransform, Transform>& c);

 private:
  friend class CanvasUpdates;

  void OnLocalPositionSet() override;
  void OnTemplateFieldsRead(JsonValue fields) override;
  void OnReparented(bool keptWorld) override;

  Vector2 ResolveSize() const;
  // The point in the parent's space from which the anchored position counts.
  Vector2 AnchorPoint() const;
  void Follow();
  // Works out size and position here and below, and runs no other code.
  void Resolve();
  void AnnounceReshape();
  void MarkParentLayout();

  Vector2 mAnchorMin{0.5f};
  Vector2 mAnchorMax{0.5f};
  Vector2 mPivot{0.5f};
  Vector2 mAnchoredPosition;
  Vector2 mSizeDelta{100};

  Vector2 mSize{100};
  Vector2 mResolvedPivot{0.5f};
  uint32_t mStructureVersion = 0;
  // Its components have not heard of the new rectangle yet.
  bool mReshaped = false;
  bool mAwaitsLayout = false;
};

}  // namespace Engine
