/*
 * Converts positions for scripts with the help of ScreenPoints: canvas points come from mapping a
 * screen point into the canvas's rectangle, and collider measures from projecting world bounds
 * through a camera. The calls are independent of each other, except that GetScreenPoint also
 * leaves its result in a static field that all callers share.
 */
#include "ui/layout/XUIPointUtil.h"

#include "engine/physics/Collider2D.h"
#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// An object without a 2D collider gives an empty handle, which both callers turn into (0, 0).
Handle<Collider2D> ColliderOf(const Transform& trans) {
  return Require(trans.GetSceneObject(), "the transform's object").GetComponent<Collider2D>();
}

Vector2 OnScreen(Vector3 world, const Handle<Camera>& cam) { return ScreenPoints::FromWorld(world, cam); }

}  // namespace

Vector2 XUIPointUtil::GetScreenPoint(Canvas& m_UICanvas, const Transform& trans) {
  const auto local = ScreenPoints::ToLocal(m_UICanvas.GetRectTransform(), Vector2(trans.Position()), nullptr);
  // A failed conversion returns before the assignment, so convertedPos keeps the last point that
  // was found.
  if (!local) return {};
  return convertedPos = *local;
}

Vector2 XUIPointUtil::InverseScreenPoint(Canvas& canvas, Vector2 screenPoint,
                                         const Handle<Camera>& uiCamera) {
  return ScreenPoints::ToLocal(canvas.GetRectTransform(), screenPoint, uiCamera).value_or(Vector2());
}

Vector2 XUIPointUtil::GetColliderSize(const Handle<Camera>& cam, const Transform& trans) {
  const Handle<Collider2D> collider = ColliderOf(trans);
  if (!collider) return {};
  const Bounds bounds = collider->WorldBounds();
  // Corners that project to (420, 310) and (300, 250) give a size of (120, 60).
  return OnScreen(bounds.Max(), cam) - OnScreen(bounds.Min(), cam);
}

Vector2 XUIPointUtil::GetColliderCenter(const Handle<Camera>& cam, const Transform& trans) {
  const Handle<Collider2D> collider = ColliderOf(trans);
  return collider ? OnScreen(collider->WorldBounds().center, cam) : Vector2();
}

void XUIPointUtil::Describe(Class<XUIPointUtil>& c) {
  c.Publish("XFrameWork.XUIPointUtil");
  c.Constructor<>();
  c.Field<&XUIPointUtil::convertedPos>("convertedPos");
  c.Method<&XUIPointUtil::GetScreenPoint>("GetScreenPoint");
  c.Method<&XUIPointUtil::InverseScreenPoint>("InverseScreenPoint");
  c.Method<&XUIPointUtil::GetColliderSize>("GetColliderSize");
  c.Method<&XUIPointUtil::GetColliderCenter>("GetColliderCenter");
}
ENGINE_CLASS(XUIPointUtil);

}  // namespace XFrameWork
