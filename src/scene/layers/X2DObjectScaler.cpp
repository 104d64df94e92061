/*
 * Fits a straight line through the two depth and scale pairs in OnStart, then rescales the object
 * when its z has changed noticeably.
 */
#include "scene/layers/X2DObjectScaler.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void X2DObjectScaler::OnStart() {
  const Vector3 position = GetTransform()->Position();
  GetTransform()->SetPosition({position.x, position.y, position.y});
  const float span = fromZ - toZ;
  // The defaults give a slope of -0.125 and an offset of 0.75: scale 1 at -2 and 0.5 at 2.
  mLineK = span == 0 ? 0 : (fromScale - toScale) / span;
  mLineB = span == 0 ? fromScale : (toScale * fromZ - fromScale * toZ) / span;
  ScaleFor(position.y);
}

void X2DObjectScaler::OnUpdate() {
  const float z = GetTransform()->Position().z;
  if (!Approximately(z, mCurLineZ)) ScaleFor(z);
}

void X2DObjectScaler::ScaleFor(float z) {
  mCurLineZ = z;
  // The line runs on past both ends, so the floor of 0 keeps the scale from turning negative, with
  // the defaults beyond z = 6.
  GetTransform()->SetLocalScale(Vector3(std::max(mLineK * z + mLineB, 0.f)));
}

void X2DObjectScaler::Describe(Class<X2DObjectScaler, Component>& c) {
  c.Publish("XFrameWork.X2DObjectScaler");
  c.Field<&X2DObjectScaler::fromZ>("fromZ");
  c.Field<&X2DObjectScaler::toZ>("toZ");
  c.Field<&X2DObjectScaler::fromScale>("fromScale");
  c.Field<&X2DObjectScaler::toScale>("toScale");
}
ENGINE_CLASS(X2DObjectScaler);

}  // namespace XFrameWork
