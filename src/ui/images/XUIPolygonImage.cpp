#include "ui/images/XUIPolygonImage.h"

#include "engine/gfx/Camera.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

const Handle<PolygonCollider2D>& XUIPolygonImage::polygon() const {
  if (!_polygon) _polygon = GetComponent<PolygonCollider2D>();
  return _polygon;
}

bool XUIPolygonImage::IsRaycastLocationValid(Vector2 screenPoint, const Handle<Camera>& camera) const {
  // An overlay has no camera, and its world is the screen.
  const Vector2 world = camera ? Vector2(camera->ScreenToWorldPoint({screenPoint, 0})) : screenPoint;
  return polygon() && polygon()->OverlapPoint(world);
}

ENGINE_CLASS(XUIPolygonImage);

}  // namespace XFrameWork
