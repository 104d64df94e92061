#pragma once

#include <unordered_map>

#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

// Keeps a UI element over a scene point or a scene object. Under a followed object it moves only when the
// object or the zoom changes, and can rescale its children with the zoom.
class HudFollow : public Engine::Component {
 public:
  enum FollowType { FixedPoint = 0, FollowObject = 1 };

  // Enabled exactly when both cameras are there.
  void Init(const Engine::Handle<Engine::Camera>& uiCamera, Engine::Camera& sceneCamera);
  // `followPos` is an offset: in UI placement in the parent's units, and no offset at all in world placement.
  void DoFollowTrans(const Engine::Handle<Engine::Transform>& followTrans, Engine::Vector3 followPos);
  void DoFollowPos(Engine::Vector3 followPos);
  void UpdatePos(bool forceUpdate);
  // Forgets the cameras, the object and the rectangles, and disables itself; the authored child layout stays.
  void ClearFollow();

  void OnCreate() override;
  void OnEnable() override { UpdatePos(true); }
  void OnLateUpdate() override { UpdatePos(false); }

  static void Describe(Engine::Class<HudFollow, Engine::Component>& c);

  // UI placement (the anchored position) or world placement, for a followed object.
  bool isUI = false;
  // Set by the template only.
  bool orthChangeUpdate = false;
  Engine::Handle<Engine::Camera> mUiCamera;
  Engine::Handle<Engine::Camera> mSceneCamera;
  // Kept for the scripts; no step reads it.
  Engine::Handle<Engine::Transform> mSceneCameraTrans;
  // The point, or the offset from the followed object; z is always 0.
  Engine::Vector3 mFollowPos{0};
  int32_t mFollowType = FixedPoint;
  Engine::Handle<Engine::Transform> mFollowTrans;
  // The zoom at which the children show their authored size.
  float mEditOrthographicSize = 9;

 private:
  void FollowPoint();
  void FollowTransform(bool forceUpdate);
  void RescaleChildren(float zoom);

  // Where the followed object stood at the last placement.
  Engine::Vector3 mFollowTransPos{0};
  float mFollowOrthographicSize = 0;
  float mFollowChildCount = 0;
  Engine::Handle<Engine::RectTransform> m_RectTrans;
  Engine::Handle<Engine::RectTransform> m_ParentRectTrans;
  // By the child's instance id; never forgotten.
  std::unordered_map<int32_t, Engine::Vector3> m_ChildOrgPosMap;
  std::unordered_map<int32_t, Engine::Vector3> m_ChildOrgScaleMap;
  float m_SceneCameraLastSize = 0;
};

}  // namespace XFrameWork
