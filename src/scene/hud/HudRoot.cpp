/*
 * Shifts a UI root by as much as the scene origin has moved across the parent's rectangle since a
 * base was taken. The base is a pair, the root's anchored position and the origin's place at that
 * moment, and both halves must be renewed together. Init takes the first base and enables the
 * component, and UpdatePos applies the shift or takes a new base.
 */
#include "scene/hud/HudRoot.h"

#include "engine/script/Class.h"
#include "scene/hud/HudPlacement.h"

namespace XFrameWork {

using namespace Engine;

void HudRoot::Init(const Handle<Camera>& uiCamera, const Handle<Camera>& sceneCamera) {
  mUiCamera = uiCamera;
  mSceneCamera = sceneCamera;
  mSceneCameraTrans = sceneCamera ? sceneCamera->GetTransform() : nullptr;
  m_RectTrans = RectTransform::Of(GetTransform().Get());
  const Handle<Transform> parent = GetTransform()->Parent();
  m_ParentRectTrans = RectTransform::Of(parent.Get());
  if (parent) m_ParentLastPos = parent->Position();
  if (mSceneCamera) m_SceneCameraLastSize = mSceneCamera->orthographicSize;
  if (mSceneCameraTrans) m_SceneCameraLastPos = mSceneCameraTrans->Position();
  if (m_RectTrans) m_BeginAnchoredPosition = m_RectTrans->AnchoredPosition();
  if (const auto origin = OriginOnParent()) m_BeginUILocalPos = *origin;
  SetEnabled(true);
}

// The scene origin itself never moves, so a change in this result comes from the cameras or the
// parent.
std::optional<Vector2> HudRoot::OriginOnParent() const {
  if (!mUiCamera || !mSceneCamera || !m_ParentRectTrans) return std::nullopt;
  return HudPlacement::ToLocal(*m_ParentRectTrans, mSceneCamera->WorldToScreenPoint(Vector3(0)), mUiCamera);
}

void HudRoot::UpdatePos(bool forceUpdate) {
  if (!mSceneCamera || !mSceneCameraTrans || !m_RectTrans || !m_ParentRectTrans) return;
  const std::optional<Vector2> origin = OriginOnParent();
  if (!origin) return;
  const float zoom = mSceneCamera->orthographicSize;
  // A new zoom re-bases the root where it stands, so that it does not jump.
  if (forceUpdate || zoom != m_SceneCameraLastSize) {
    // With a fresh base the shift below is zero, so a forced call, or a pan in the same frame as a
    // zoom, leaves the root in place.
    m_BeginAnchoredPosition = m_RectTrans->AnchoredPosition();
    m_BeginUILocalPos = *origin;
    m_SceneCameraLastSize = zoom;
  }
  const Vector3 cameraPos = mSceneCameraTrans->Position();
  const Vector3 parentPos = m_ParentRectTrans->Position();
  if (!forceUpdate && cameraPos == m_SceneCameraLastPos && parentPos == m_ParentLastPos) return;
  // With a base of 100 and the origin gone from 0 to -30, the root goes to 100 - (0 + 30) = 70.
  m_RectTrans->SetAnchoredPosition(m_BeginAnchoredPosition - (m_BeginUILocalPos - *origin));
  m_SceneCameraLastPos = cameraPos;
  m_ParentLastPos = parentPos;
}

// The root stays where it last stood, and Init must run again before it follows anything.
void HudRoot::ClearFollow() {
  mUiCamera = nullptr;
  mSceneCamera = nullptr;
  mSceneCameraTrans = nullptr;
  m_RectTrans = nullptr;
  m_ParentRectTrans = nullptr;
  SetEnabled(false);
}

void HudRoot::Describe(Class<HudRoot, Component>& c) {
  c.Publish("XApp.HudRoot");
  c.Field<&HudRoot::mUiCamera>("mUiCamera");
  c.Field<&HudRoot::mSceneCamera>("mSceneCamera");
  c.Field<&HudRoot::mSceneCameraTrans>("mSceneCameraTrans");
  c.Method<&HudRoot::Init>("Init");
  c.Method<&HudRoot::UpdatePos>("UpdatePos", Defaults(false));
  c.Method<&HudRoot::ClearFollow>("ClearFollow");
}
ENGINE_CLASS(HudRoot);

}  // namespace XFrameWork
