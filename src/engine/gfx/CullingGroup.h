#pragma once

#include <span>

#include "engine/gfx/Camera.h"

namespace Engine {

struct BoundingSphere {
  Vector3 center;
  float radius = 0;
};

// Tests spheres against one camera in every frame, and tells of each change. It does nothing while that
// camera is disabled or gone.
class CullingGroup {
 public:
  CullingGroup();
  CullingGroup(const CullingGroup&) = delete;
  ~CullingGroup();

  // The caller keeps the spheres, and may move them at any time. A slot that is added counts as hidden, so a
  // sphere that starts in view is reported by its first cull.
  void SetSpheres(std::span<const BoundingSphere> spheres);
  // For a sphere that has been moved to another slot: its visibility follows, and the old slot counts as
  // hidden.
  void MoveSlot(size_t from, size_t to);
  // As of the last cull.
  bool IsVisible(size_t slot) const { return At(mVisible, slot); }

  // The frame calls it. The handler must not destroy the group.
  void Cull();

  Handle<Camera> targetCamera;
  bool enabled = true;
  // (slot, visible)
  Callback<void(size_t, bool)> onStateChanged;

 private:
  std::span<const BoundingSphere> mSpheres;
  std::vector<uint8_t> mVisible;
};

}  // namespace Engine
