#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Keeps its object at a fixed offset from a target's world position, in the updates and after them.
class XUIFollow : public Engine::Component {
 public:
  void SetFollow(const Engine::Handle<Engine::Transform>& target, Engine::Vector3 offset);

  void OnUpdate() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

  static void Describe(Engine::Class<XUIFollow, Engine::Component>& c);

  // Once it is destroyed, the object stays where it was last put.
  Engine::Handle<Engine::Transform> m_target;
  Engine::Vector3 m_offset;

 private:
  void Follow();
};

}  // namespace XFrameWork
