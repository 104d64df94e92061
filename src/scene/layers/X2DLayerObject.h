#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Drifts from one local position to another by a fixed step in every frame, whatever the frame rate.
class X2DLayerObject final : public Engine::Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

  static void Describe(Engine::Class<X2DLayerObject, Engine::Component>& c);

  bool autoMove = false;
  bool repeatMove = false;
  // Frames for one pass.
  int onceTime = 1200;
  Engine::Vector3 fromPos;
  Engine::Vector3 toPos;
  // With one, a repeat starts `followPos` short of it, and not at `fromPos`.
  Engine::Handle<Engine::Transform> followTarget;
  Engine::Vector3 followPos;

 private:
  void EndPass();

  Engine::Vector3 mSpeed;
  bool mNeedFollowTarget = false;
};

}  // namespace XFrameWork
