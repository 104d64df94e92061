#pragma once

#include "input/LogicBoundsRaycaster.h"
#include "input/XSimpleTouch.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Makes the gesture recogniser, and tells scripts what lies under a screen point. The physics queries use the
// main camera; those that respect the UI give nothing while that finger is over it.
class XTouchManager : public XUManager {
 public:
  using ObjectHandle = Engine::Handle<Engine::SceneObject>;
  using Hits = std::vector<Engine::RaycastHit>;

  static inline Engine::Handle<XTouchManager> gInstance;
  static Engine::Handle<XTouchManager> Instance() { return gInstance; }

  static void EnableSimpleTouch(bool bEnable);
  void OnEnableSimpleTouch(bool bEnable);
  static Engine::Handle<XSimpleTouch> GetSimpleTouch();

  static std::vector<Engine::RaycastResult> EventSystemRaycastAll(Engine::Vector2 pos);
  static ObjectHandle EventSystemRaycastGameObject(Engine::Vector2 pos);
  // Without `bCheckFinger` it asks about the first touch, or else the mouse.
  static bool IsPointerOverGameObject(bool bCheckFinger, int fingerId);
  static ObjectHandle GetCurrentSelectedGameObject();
  static std::optional<std::string> GetCurrentSelectedGameObjectTag();

  // A miss is a hit without a collider.
  static Engine::RaycastHit TouchHitIgnoreUI(Engine::Vector2 screenPos, int fingerId);
  static Hits TouchAllHitIgnoreUI(Engine::Vector2 screenPos, int fingerId);
  static Engine::RaycastHit TouchRaycastHit(Engine::Vector2 screenPos, int fingerId);
  static std::optional<Hits> TouchRaycastHits(Engine::Vector2 screenPos, int fingerId);
  static ObjectHandle TouchHitObject(Engine::Vector2 screenPos, int fingerId);
  static std::optional<Hits> TouchHitRays(Engine::Vector2 screenPos, int fingerId, bool hitAll);
  // The objects of the touch boxes, nearest first, whatever covers them.
  static std::vector<ObjectHandle> TouchHitObjects(Engine::Vector2 screenPos, bool ignoreUI, int fingerId);

  static Engine::Rect GetTouchScreenKeyboradArea();

  void OnCreate() override;
  bool DoInit();
  void OnDestroy() override;

  static void Describe(Engine::Class<XTouchManager, XUManager>& c);

  Engine::Handle<XSimpleTouch> mSimpleTouch;

 private:
  ObjectHandle mTouchGo;
  Engine::Handle<LogicBoundsRaycaster> mRaycaster;
  // Both are reused by TouchHitObjects.
  Engine::PointerEvent mDummyEvent;
  std::vector<Engine::RaycastResult> mResults;
};

}  // namespace XFrameWork
