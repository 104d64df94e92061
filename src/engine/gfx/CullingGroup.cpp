/*
 * Tests the spheres of the registered groups in the frame's culling phase and calls onStateChanged
 * for the slots whose visibility has flipped.
 */
#include "engine/gfx/CullingGroup.h"

#include "engine/scene/Frame.h"

namespace Engine {
namespace {

std::vector<CullingGroup*> gGroups;

// By index, since a handler may make a group.
const FrameHook kCull(Phase::Culling, [] {
  for (size_t i = 0; i < gGroups.size(); ++i) gGroups[i]->Cull();
});

}  // namespace

CullingGroup::CullingGroup() { gGroups.push_back(this); }
CullingGroup::~CullingGroup() { std::erase(gGroups, this); }

void CullingGroup::SetSpheres(std::span<const BoundingSphere> spheres) {
  mSpheres = spheres;
  // Slots that remain keep their flag; those cut off go without a call.
  mVisible.resize(spheres.size());
}

void CullingGroup::MoveSlot(size_t from, size_t to) {
  // Cleared first and written second, so that moving a slot onto itself keeps its flag.
  const bool visible = std::exchange(At(mVisible, from), false);
  At(mVisible, to) = visible;
}

void CullingGroup::Cull() {
  if (!enabled || !targetCamera || !targetCamera->IsActiveAndEnabled()) return;
  const Frustum frustum = targetCamera->GetFrustum();
  for (size_t slot = 0; slot < mSpheres.size(); ++slot) {
    const bool visible = frustum.Intersects(mSpheres[slot].center, mSpheres[slot].radius);
    if (visible == static_cast<bool>(mVisible[slot])) continue;
    // Stored before the call, so that IsVisible gives the handler the new state.
    mVisible[slot] = visible;
    onStateChanged(slot, visible);
  }
}

}  // namespace Engine
