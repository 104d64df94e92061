#pragma once

#include <span>

#include "engine/math/Vector.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Component.h"

namespace Engine {

// An object's place in space and in the hierarchy. Every scene object has exactly one. World values are
// worked out when they are asked for, so that moving something costs next to nothing until it is looked at.
class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return mPosition; }
  Quaternion LocalRotation() const { return mRotation; }
  Vector3 LocalEulerAngles() const { return ToEuler(mRotation); }
  Vector3 LocalScale() const { return mScale; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  // The world scale, as far as three numbers can tell it under a rotated and stretched parent.
  Vector3 LossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vector3 point, Vector3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  const Matrix4& LocalToWorld() const {
    if (mStale) Recompute();
    return mLocalToWorld;
  }
  // An axis of scale 0 maps to 0.
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }
  // Differs from its earlier values when the LocalToWorld of any transform may. Once a scene stands still, a
  // cache of world values needs to look at no transform to know that it is current.
  static uint64_t WorldEpoch() { return gWorldEpoch; }
  // Differs from its earlier values when LocalToWorld may.
  uint32_t WorldVersion() const {
    if (mStale) Recompute();
    return mWorldVersion;
  }

  Handle<Transform> Parent() const { return mParent; }
  Handle<Transform> Root() const;
  // Makes it the last child, or a root. Ignored while it is being destroyed.
  void SetParent(const Handle<Transform>& parent, bool keepWorld = true);
  // Also true for itself.
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(mChildren.size()); }
  Handle<Transform> GetChild(int index) const { return At(mChildren, index); }
  // A copy, which is safe to walk while handlers run.
  std::vector<Handle<Transform>> Children() const { return {mChildren.begin(), mChildren.end()}; }
  // The list itself, for a walk that calls nothing that could change it.
  std::span<Transform* const> ChildrenInPlace() const { return mChildren; }
  // A child by name, or a descendant by "a/b/c"; inactive ones count. "" is itself.
  Handle<Transform> Find(std::string_view path) const;
  // The names from the root down, joined by "/".
  std::string Path() const;

  // 0 for a root.
  int SiblingIndex() const;
  // An index out of range means the last place.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

  static void Describe(Class<Transform, Component>& c);

 protected:
  // For a subclass that keeps other values in step with these. None of the three may run script code.
  virtual void OnLocalPositionSet() {}
  // Called once the new parent and local values are in place, before any component hears of it.
  virtual void OnReparented(bool /*keptWorld*/) {}
  // SetLocalPosition without OnLocalPositionSet.
  void StoreLocalPosition(Vector3 position);
  // After a template has filled the stored fields, which `fields` gives, for a subclass that derives some of
  // them from others. A given field that cannot take effect is a JsonError that names it.
  virtual void OnTemplateFieldsRead(JsonValue /*fields*/) {}

 private:
  friend class SceneObject;
  friend class Template;

  void CheckDestroyable() const final;
  void CheckParent(const Transform& parent) const;
  void Link(Transform* parent);
  void TakePlaceOf(Transform& old);
  void Invalidate();
  void Recompute() const;
  int Depth() const;
  int Height() const;

  Vector3 mPosition;
  Quaternion mRotation;
  Vector3 mScale{1};
  Transform* mParent = nullptr;
  std::vector<Transform*> mChildren;

  static inline uint64_t gWorldEpoch = 1;

  mutable Matrix4 mLocalToWorld;
  mutable uint32_t mWorldVersion = 0;
  // Below a stale transform, all are stale.
  mutable bool mStale = true;
};

}  // namespace Engine
