/*
 * Accepts a pointer position only where it falls inside the mask's own rectangle, as seen through
 * the given camera.
 */
#include "engine/ui/RectMask.h"

#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"

namespace Engine {

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Handle<Camera>& camera) const {
  return ScreenPoints::IsInside(GetRectTransform(), screenPoint, camera);
}

void RectMask::Describe(Class<RectMask, UIComponent>& c) { c.Publish("Engine.RectMask"); }
ENGINE_CLASS(RectMask);

}  // namespace Engine
