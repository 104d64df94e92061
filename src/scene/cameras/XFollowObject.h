#pragma once

#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"

namespace XFrameWork {

enum class CFollowObjectMode { None, Normal, UI, Map };

// Keeps its object on a target after all updates: in the world, on a UI rectangle over a world target, or on
// the map ground under a point that it found there, as the main camera sees it.
class XFollowObject final : public Engine::Component {
 public:
  void SetEnableFollow(bool bEnable) { _isEnableFollow = bEnable; }
  void SetLimit(bool bLimit, Engine::Vector3 minPos, Engine::Vector3 maxPos);
  // Places the follower at once, without the clamp box.
  void SetFollow(const Engine::Handle<Engine::Transform>& target, Engine::Vector3 offsetPos);
  // The follower's local position becomes the point on the rectangle's plane, which is a world point.
  void SetUIFollow(const Engine::Handle<Engine::Transform>& target,
                   const Engine::Handle<Engine::Camera>& sceneCam, Engine::Vector3 offsetPos,
                   const Engine::Handle<Engine::RectTransform>& uiRect,
                   const Engine::Handle<Engine::Camera>& uiCam, Engine::Vector3 uiOffsetPos);
  void SetMapFollow(std::string groundName, Engine::Vector3 offsetPos);
  // Looks for the ground object under the follower, as the main camera sees it. Without a hit the follower
  // stays where it is until a later call finds the ground.
  void ResetMapFollow();

  Engine::Handle<Engine::Transform> Target() const { return _target; }
  void SetTarget(const Engine::Handle<Engine::Transform>& target) { _target = target; }
  Engine::Vector3 OffsetPos() const { return _offsetPos; }
  void SetOffsetPos(Engine::Vector3 offset) { _offsetPos = offset; }

  void OnLateUpdate() override;

  static void Describe(Engine::Class<XFollowObject, Engine::Component>& c);

  Engine::Handle<Engine::RectTransform> _uiRect;
  Engine::Handle<Engine::Camera> _sceneCam;
  Engine::Handle<Engine::Camera> _uiCam;
  Engine::Handle<Engine::Transform> _target;
  Engine::Vector3 _offsetPos{0};
  Engine::Vector3 minLimit{-9999};
  Engine::Vector3 maxLimit{9999};
  bool isLimitBounds = false;
  Engine::Vector3 _tarPos{0};
  Engine::Vector3 _uiOffsetPos{0};
  Engine::Vector3 _curPos{0};
  CFollowObjectMode _followMode = CFollowObjectMode::None;
  std::string _mapGroundName;
  // In the ground object's local space.
  Engine::Vector3 _mapLocalPos{0};
  Engine::Handle<Engine::Transform> _mapTrans;
  bool _isEnableFollow = false;

 private:
  Engine::Vector3 Limited(Engine::Vector3 pos) const;
  void FollowInWorld();
  void FollowOnUI();
  void FollowOnMap();
};

}  // namespace XFrameWork
