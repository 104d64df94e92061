/*
 * Adds a constant step to the local position in late updates while autoMove is on. At toPos,
 * EndPass stops the drift, returns it to fromPos, or sets a flag that makes the next late update
 * restart it from the target.
 */
#include "scene/layers/X2DLayerObject.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void X2DLayerObject::OnStart() {
  fromPos.z = toPos.z = GetTransform()->Position().z;
  // A count below 1 is taken as 1. From 0 to 12 in 1200 frames, the step is 0.01.
  mSpeed = (toPos - fromPos) / static_cast<float>(std::max(onceTime, 1));
}

void X2DLayerObject::OnLateUpdate() {
  Transform& transform = *GetTransform();
  if (std::exchange(mNeedFollowTarget, false)) {
    transform.SetLocalPosition(followTarget ? followTarget->LocalPosition() - followPos : fromPos);
  } else if (autoMove) {
    transform.SetLocalPosition(transform.LocalPosition() + mSpeed);
    // The product reaches zero or more at toPos and beyond it, so an overshoot still ends the
    // pass.
    if (glm::dot(transform.LocalPosition() - toPos, mSpeed) >= 0) EndPass();
  }
}

void X2DLayerObject::EndPass() {
  if (!repeatMove) {
    autoMove = false;
  } else if (followTarget) {
    mNeedFollowTarget = true;
  } else {
    GetTransform()->SetLocalPosition(fromPos);
  }
}

void X2DLayerObject::Describe(Class<X2DLayerObject, Component>& c) {
  c.Field<&X2DLayerObject::autoMove>("autoMove", Stored);
  c.Field<&X2DLayerObject::repeatMove>("repeatMove", Stored);
  c.Field<&X2DLayerObject::onceTime>("onceTime", Stored);
  c.Field<&X2DLayerObject::fromPos>("fromPos", Stored);
  c.Field<&X2DLayerObject::toPos>("toPos", Stored);
  c.Field<&X2DLayerObject::followTarget>("followTarget", Stored);
  c.Field<&X2DLayerObject::followPos>("followPos", Stored);
}
ENGINE_CLASS(X2DLayerObject);

}  // namespace XFrameWork
