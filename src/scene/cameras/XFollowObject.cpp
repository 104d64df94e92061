/*
 * Moves its object each late update to follow a transform in the world, a transform seen through a
 * scene camera and placed on a UI plane, or a point fixed to a named piece of ground. The
 * SetFollow, SetUIFollow and SetMapFollow calls each store their inputs, choose the mode and
 * switch following on. OnLateUpdate then runs the one method for that mode, which works out a
 * position, passes it through Limited and writes it to the transform. When something the mode
 * needs is empty, the object stays where it is.
 */
#include "scene/cameras/XFollowObject.h"

#include "engine/physics/Physics.h"
#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"

namespace XFrameWork {

using namespace Engine;

void XFollowObject::SetLimit(bool bLimit, Vector3 minPos, Vector3 maxPos) {
  isLimitBounds = bLimit;
  minLimit = minPos;
  maxLimit = maxPos;
}

void XFollowObject::SetFollow(const Handle<Transform>& target, Vector3 offsetPos) {
  _target = target;
  _offsetPos = offsetPos;
  _followMode = CFollowObjectMode::Normal;
  _isEnableFollow = true;
  // Jumps to the target at once instead of waiting for the next late update. An empty target is
  // accepted and leaves the object in place.
  if (_target) GetTransform()->SetPosition(_target->Position() + _offsetPos);
}

void XFollowObject::SetUIFollow(const Handle<Transform>& target, const Handle<Camera>& sceneCam,
                                Vector3 offsetPos, const Handle<RectTransform>& uiRect,
                                const Handle<Camera>& uiCam, Vector3 uiOffsetPos) {
  _target = target;
  _sceneCam = sceneCam;
  _offsetPos = offsetPos;
  _uiRect = uiRect;
  _uiCam = uiCam;
  _uiOffsetPos = uiOffsetPos;
  _followMode = CFollowObjectMode::UI;
  _isEnableFollow = true;
}

void XFollowObject::SetMapFollow(std::string groundName, Vector3 offsetPos) {
  _offsetPos = offsetPos;
  _mapGroundName = std::move(groundName);
  // The name must be stored before this call, which searches for the ground by it.
  ResetMapFollow();
  _followMode = CFollowObjectMode::Map;
  _isEnableFollow = true;
}

void XFollowObject::ResetMapFollow() {
  // The old anchor is cleared first, so when there is no main camera or no matching hit, the map
  // follow stands still instead of using a stale anchor.
  _mapTrans = nullptr;
  _mapLocalPos = Vector3(0);
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  // Going to the screen and back gives the ray from the main camera through the spot where the
  // object now appears.
  const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(GetTransform()->Position()));
  for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
    const Handle<SceneObject> object = hit.GetSceneObject();
    if (!object || object->Name() != _mapGroundName) continue;
    _mapTrans = hit.collider->GetTransform();
    // Kept in the space of the ground, so that the anchor goes along when the ground moves, turns
    // or scales.
    _mapLocalPos = _mapTrans->InverseTransformPoint(hit.point);
    return;
  }
}

Vector3 XFollowObject::Limited(Vector3 pos) const {
  if (!isLimitBounds) return pos;
  // Each axis is limited by itself: with x limits of -5 and 5, an x of 7 becomes 5 while y and z
  // follow their own limits.
  for (int axis = 0; axis < 3; ++axis) pos[axis] = Clamp(pos[axis], minLimit[axis], maxLimit[axis]);
  return pos;
}

void XFollowObject::OnLateUpdate() {
  if (!_isEnableFollow) return;
  switch (_followMode) {
    case CFollowObjectMode::Normal: return FollowInWorld();
    case CFollowObjectMode::UI: return FollowOnUI();
    case CFollowObjectMode::Map: return FollowOnMap();
    case CFollowObjectMode::None: return;
  }
}

void XFollowObject::FollowInWorld() {
  if (!_target) return;
  _curPos = Limited(_target->Position() + _offsetPos);
  GetTransform()->SetPosition(_curPos);
}

void XFollowObject::FollowOnUI() {
  if (!_target || !_sceneCam || !_uiRect) return;
  const Vector3 screen = _sceneCam->WorldToScreenPoint(_target->Position() + _offsetPos);
  // If the screen point cannot be placed on the plane, _tarPos keeps its last value and the object
  // does not jump.
  if (const std::optional<Vector3> onPlane = ScreenPoints::ToWorld(*_uiRect, Vector2(screen), _uiCam))
    _tarPos = *onPlane;
  _curPos = Limited(_tarPos + _uiOffsetPos);
  GetTransform()->SetLocalPosition(_curPos);
}

void XFollowObject::FollowOnMap() {
  const Handle<Camera> camera = Camera::Main();
  if (!_mapTrans || !camera) return;
  const Vector3 world = _mapTrans->TransformPoint(_mapLocalPos);
  const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
  // Only an exact zero is below the smallest positive float. Such a ray runs level and never
  // crosses the ground plane, and the division below would fail to give a point.
  if (std::abs(ray.direction.y) < std::numeric_limits<float>::denorm_min()) return;
  // Finds where the ray meets the plane y = 0. From an origin of (0, 12, 0) along (0.8, -0.6, 0)
  // the distance is 12 / 0.6 = 20, which gives the point (16, 0, 0).
  const Vector3 ground = ray.PointAt(-ray.origin.y / ray.direction.y);
  _curPos = Limited(ground + _offsetPos);
  GetTransform()->SetPosition(_curPos);
}

void XFollowObject::Describe(Class<XFollowObject, Component>& c) {
  c.Publish("XFrameWork.XFollowObject");
  c.Field<&XFollowObject::_uiRect>("_uiRect", Stored);
  c.Field<&XFollowObject::_sceneCam>("_sceneCam", Stored);
  c.Field<&XFollowObject::_uiCam>("_uiCam", Stored);
  c.Field<&XFollowObject::_target>("_target", Stored);
  c.Field<&XFollowObject::_offsetPos>("_offsetPos", Stored);
  c.Field<&XFollowObject::minLimit>("minLimit");
  c.Field<&XFollowObject::maxLimit>("maxLimit");
  c.Field<&XFollowObject::isLimitBounds>("isLimitBounds");
  c.Field<&XFollowObject::_tarPos>("_tarPos", Stored);
  c.Field<&XFollowObject::_uiOffsetPos>("_uiOffsetPos", Stored);
  c.Field<&XFollowObject::_curPos>("_curPos", Stored);
  c.Field<&XFollowObject::_followMode>("_followMode", Stored);
  c.Field<&XFollowObject::_mapGroundName>("_mapGroundName", Stored);
  c.Field<&XFollowObject::_mapLocalPos>("_mapLocalPos", Stored);
  c.Field<&XFollowObject::_mapTrans>("_mapTrans", Stored);
  c.Field<&XFollowObject::_isEnableFollow>("_isEnableFollow", Stored);
  c.Property<&XFollowObject::Target, &XFollowObject::SetTarget>("Target");
  c.Property<&XFollowObject::OffsetPos, &XFollowObject::SetOffsetPos>("OffsetPos");
  c.Method<&XFollowObject::SetEnableFollow>("SetEnableFollow");
  c.Method<&XFollowObject::SetLimit>("SetLimit");
  c.Method<&XFollowObject::SetFollow>("SetFollow");
  c.Method<&XFollowObject::SetUIFollow>("SetUIFollow");
  c.Method<&XFollowObject::SetMapFollow>("SetMapFollow");
  c.Method<&XFollowObject::ResetMapFollow>("ResetMapFollow");
}
ENGINE_CLASS(XFollowObject);
ENGINE_ENUM(CFollowObjectMode, "XFrameWork.CFollowObjectMode", None, Normal, UI, Map);

}  // namespace XFrameWork
