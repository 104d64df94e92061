#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Places its object at a depth along the line of sight of a tilted camera.
class X2DMapNode final : public Engine::Component {
 public:
  // While any transform is listed, the node is placed again in every frame.
  void AddMoveTransform(Engine::Handle<Engine::Transform> trans) { mMoveList.push_back(std::move(trans)); }
  void RemoveMoveTransform(const Engine::Handle<Engine::Transform>& trans);

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::Class<X2DMapNode, Engine::Component>& c);

  // Degrees about x.
  float camAngle = 0;
  float nodeDepth = 0;
  // Below -360, the node faces the camera.
  float nodeAngle = -9999;

 private:
  void Place();

  Engine::Vector3 mOrgPos;
  float mCamTanValue = 0;
  std::vector<Engine::Handle<Engine::Transform>> mMoveList;
};

}  // namespace XFrameWork
