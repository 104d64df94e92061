#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
 public:
  // Both in the object's local space.
  Vector3 Size() const { return mSize; }
  Vector3 Center() const { return mCenter; }
  void SetSize(Vector3 size);
  void SetCenter(Vector3 center);

  Bounds WorldBounds() const override {
    // Looking at the transform costs a trip through memory for each of thousands of boxes.
    if (mMeasuredEpoch == Transform::WorldEpoch()) return mBounds;
    if (!mMeasuredWith || mMeasuredWith.Get()->WorldVersion() != mMeasuredVersion) Measure();
    mMeasuredEpoch = Transform::WorldEpoch();
    return mBounds;
  }
  std::optional<RaycastHit> Raycast(const Ray& ray) override;

  static void Describe(Class<BoxCollider, Collider>& c);

 private:
  void Measure() const;

  // Empty while the bounds are out of date.
  mutable Handle<Transform> mMeasuredWith;
  mutable uint32_t mMeasuredVersion = 0;
  // 0, which no epoch is, until the bounds are measured.
  mutable uint64_t mMeasuredEpoch = 0;
  mutable Bounds mBounds;
  Vector3 mSize{1};
  Vector3 mCenter;
};

}  // namespace Engine
