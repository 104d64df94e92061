/*
 * Gives the renderers below an object one sorting layer, and an order summed from the window's,
 * the effect's and, if asked, their own. SetUp records the own orders before UpdateSorting
 * overwrites them. It runs at creation and at each enabling, but records only the first time.
 */
#include "ui/effects/XUIParticleSort.h"

#include "engine/gfx/Renderer.h"
#include "engine/script/Class.h"
#include "ui/effects/XUIParticleMask.h"

namespace XFrameWork {

using namespace Engine;

void XUIParticleSort::SetUp() {
  // Can only switch the check on; a check set by SetCheckInitValue survives it.
  InternalInitSorting();
  // A second recording would take the sums already written for own orders, and they would grow
  // with each enabling.
  if (!mIsInitSorting) RecordOrders();
  if (particleMask) XUIParticleMask::AddParticleMask(GetSceneObject());
  UpdateSorting();
}

void XUIParticleSort::RecordOrders() {
  for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>(true))
    mInitSortingMap[renderer->GetInstanceID()] = renderer->sortingOrder;
  mIsInitSorting = true;
}

// Gives 0 for a renderer that was not there at the recording.
int XUIParticleSort::OwnOrderOf(int rendererId) const {
  const auto found = mInitSortingMap.find(rendererId);
  return mIsCheckInitValue && found != mInitSortingMap.end() ? found->second : 0;
}

void XUIParticleSort::UpdateSorting() {
  if (!mIsInitSorting) return;
  for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
    // Parent 100, initOrder 1 and own order 3 give 104. The sum is made in 64 bits, so that it
    // cannot overflow before it is clamped to int.
    const int64_t order = int64_t{mParentOrder} + initOrder + OwnOrderOf(renderer->GetInstanceID());
    renderer->SetSortingLayerName(sortLayerName);
    renderer->sortingOrder = static_cast<int>(Clamp(order, INT32_MIN, INT32_MAX));
  }
}

void XUIParticleSort::Describe(Class<XUIParticleSort, Component>& c) {
  c.Publish("XFrameWork.XUIParticleSort");
  c.Field<&XUIParticleSort::initOrder>("initOrder");
  c.Field<&XUIParticleSort::sortLayerName>("sortLayerName");
  c.Field<&XUIParticleSort::internalInitSorting>("internalInitSorting");
  c.Field<&XUIParticleSort::particleMask>("particleMask");
  c.Method<&XUIParticleSort::SetLayerName>("SetLayerName");
  c.Method<&XUIParticleSort::SetParentOrder>("SetParentOrder");
  c.Method<&XUIParticleSort::SetInitOrder>("SetInitOrder");
  c.Method<&XUIParticleSort::SetCheckInitValue>("SetCheckInitValue");
  c.Method<&XUIParticleSort::UpdateSorting>("UpdateSorting");
}
ENGINE_CLASS(XUIParticleSort);

}  // namespace XFrameWork
