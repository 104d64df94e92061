#pragma once

#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

// A UI root that follows the scene origin across the screen while the scene camera pans, so that the
// elements below it stay over their scene objects. A zoom re-bases it where it stands.
class HudRoot : public Engine::Component {
 public:
  void Init(const Engine::Handle<Engine::Camera>& uiCamera,
            const Engine::Handle<Engine::Camera>& sceneCamera);
  void UpdatePos(bool forceUpdate);
  void ClearFollow();

  void OnCreate() override { SetEnabled(false); }
  void OnEnable() override { UpdatePos(true); }
  void OnLateUpdate() override { UpdatePos(false); }

  static void Describe(Engine::Class<HudRoot, Engine::Component>& c);

  Engine::Handle<Engine::Camera> mUiCamera;
  Engine::Handle<Engine::Camera> mSceneCamera;
  Engine::Handle<Engine::Transform> mSceneCameraTrans;

 private:
  // The scene origin on the parent, or nothing when a camera or a rectangle is missing.
  std::optional<Engine::Vector2> OriginOnParent() const;

  Engine::Handle<Engine::RectTransform> m_RectTrans;
  Engine::Handle<Engine::RectTransform> m_ParentRectTrans;
  Engine::Vector2 m_BeginAnchoredPosition{0};
  Engine::Vector2 m_BeginUILocalPos{0};
  Engine::Vector3 m_ParentLastPos{0};
  float m_SceneCameraLastSize = 0;
  Engine::Vector3 m_SceneCameraLastPos{0};
};

}  // namespace XFrameWork
