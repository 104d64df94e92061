/*
 * Places an element over a fixed scene point or a followed object by going through the scene
 * camera to the screen and from there through the UI camera. Init supplies the cameras, and
 * DoFollowTrans or DoFollowPos selects the mode. UpdatePos then does the work after each frame's
 * updates, and a forced call skips the test for changes.
 */
#include "scene/hud/HudFollow.h"

#include "engine/script/Class.h"
#include "scene/hud/HudPlacement.h"

namespace XFrameWork {

using namespace Engine;

void HudFollow::OnCreate() { SetEnabled(mUiCamera && mSceneCamera); }

void HudFollow::Init(const Handle<Camera>& uiCamera, Camera& sceneCamera) {
  mUiCamera = uiCamera;
  mSceneCamera = &sceneCamera;
  mSceneCameraTrans = sceneCamera.GetTransform();
  SetEnabled(mUiCamera && mSceneCamera);
}

// Notes the target's present position as if already placed. At an unchanged zoom the next plain
// UpdatePos therefore leaves the element where it is, while a forced one places it at once.
void HudFollow::DoFollowTrans(const Handle<Transform>& followTrans, Vector3 followPos) {
  mFollowTrans = followTrans;
  mFollowPos = {followPos.x, followPos.y, 0};
  mFollowType = FollowObject;
  mFollowTransPos = followTrans ? followTrans->Position() : Vector3(0);
  // The rectangles are fetched only here, so isUI must be set before this call; without them
  // FollowTransform gives up.
  if (!isUI) return;
  m_RectTrans = RectTransform::Of(GetTransform().Get());
  const Handle<Transform> parent = GetTransform()->Parent();
  m_ParentRectTrans = RectTransform::Of(parent.Get());
}

void HudFollow::DoFollowPos(Vector3 followPos) {
  mFollowPos = {followPos.x, followPos.y, 0};
  mFollowType = FixedPoint;
}

void HudFollow::UpdatePos(bool forceUpdate) {
  if (!mUiCamera || !mSceneCamera) return;
  if (mFollowType == FixedPoint) FollowPoint();
  if (mFollowType == FollowObject) FollowTransform(forceUpdate);
}

void HudFollow::FollowPoint() {
  GetTransform()->SetPosition(HudPlacement::ToUIWorld(*mUiCamera, *mSceneCamera, mFollowPos));
}

void HudFollow::FollowTransform(bool forceUpdate) {
  const float zoom = mSceneCamera->orthographicSize;
  // A destroyed object is followed as the scene origin.
  const Vector3 target = mFollowTrans ? mFollowTrans->Position() : Vector3(0);
  // Zoom counts as well as position, since an unmoved object lands elsewhere on the screen at
  // another orthographic size.
  if (!forceUpdate && zoom == m_SceneCameraLastSize && target == mFollowTransPos) return;
  const Vector3 screen = mSceneCamera->WorldToScreenPoint(target);
  Vector3 reference = target;
  if (isUI) {
    if (!m_RectTrans || !m_ParentRectTrans) return;
    const auto local = HudPlacement::ToLocal(*m_ParentRectTrans, screen, mUiCamera);
    // Leaves before the position and zoom are recorded, so a change not yet placed is seen again
    // by the next call.
    if (!local) return;
    m_RectTrans->SetAnchoredPosition(*local + Vector2(mFollowPos));
    if (orthChangeUpdate) RescaleChildren(zoom);
  } else {
    GetTransform()->SetPosition(mUiCamera->ScreenToWorldPoint(screen));
    reference = {target.x + mFollowPos.x, target.y + mFollowPos.y, 0};
  }
  mFollowTransPos = reference;
  m_SceneCameraLastSize = zoom;
}

void HudFollow::RescaleChildren(float zoom) {
  const Handle<Transform> transform = GetTransform();
  const auto childCount = static_cast<float>(transform->ChildCount());
  // The child count is compared too, so that a child added at a steady zoom still gets its scale.
  if (Approximately(zoom, mFollowOrthographicSize) && childCount == mFollowChildCount) return;
  mFollowOrthographicSize = zoom;
  mFollowChildCount = childCount;
  // With an edit size of 9, a zoom of 18 gives 0.5 and a zoom of 4.5 gives 2.
  const float factor = mEditOrthographicSize / zoom;
  for (Transform* child : transform->ChildrenInPlace()) {
    const int32_t id = child->GetInstanceID();
    // try_emplace stores the layout only the first time a child is seen. Later calls scale that
    // stored layout, not the current one, so factors do not build up from one zoom to the next.
    const Vector3 position = m_ChildOrgPosMap.try_emplace(id, child->LocalPosition()).first->second;
    const Vector3 scale = m_ChildOrgScaleMap.try_emplace(id, child->LocalScale()).first->second;
    child->SetLocalScale(scale * factor);
    child->SetLocalPosition(position * factor);
  }
}

// To follow an object again in UI placement, both Init and DoFollowTrans are needed, as the
// rectangles are dropped along with the cameras.
void HudFollow::ClearFollow() {
  mUiCamera = nullptr;
  mSceneCamera = nullptr;
  mFollowTrans = nullptr;
  m_RectTrans = nullptr;
  m_ParentRectTrans = nullptr;
  SetEnabled(false);
}

void HudFollow::Describe(Class<HudFollow, Component>& c) {
  c.Publish("XApp.HudFollow");
  c.Field<&HudFollow::isUI>("isUI");
  c.Field<&HudFollow::orthChangeUpdate>("orthChangeUpdate", Stored);
  c.Field<&HudFollow::mUiCamera>("mUiCamera");
  c.Field<&HudFollow::mSceneCamera>("mSceneCamera");
  c.Field<&HudFollow::mSceneCameraTrans>("mSceneCameraTrans");
  c.Field<&HudFollow::mFollowPos>("mFollowPos");
  c.Field<&HudFollow::mFollowType>("mFollowType");
  c.Field<&HudFollow::mFollowTrans>("mFollowTrans");
  c.Field<&HudFollow::mEditOrthographicSize>("mEditOrthographicSize");
  c.Method<&HudFollow::Init>("Init");
  c.Method<&HudFollow::DoFollowTrans>("DoFollowTrans");
  c.Method<&HudFollow::DoFollowPos>("DoFollowPos");
  c.Method<&HudFollow::UpdatePos>("UpdatePos", Defaults(false));
  c.Method<&HudFollow::ClearFollow>("ClearFollow");
}
ENGINE_CLASS(HudFollow);

}  // namespace XFrameWork
