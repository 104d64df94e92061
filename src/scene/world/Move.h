#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Slides its object towards a point at a constant speed in x and y, with its depth following its y. It never
// stops by itself.
class Move : public Engine::Component {
 public:
  void Init(Engine::Vector3 PointEnd, float Time);

  void OnUpdate() override;

  static void Describe(Engine::Class<Move, Engine::Component>& c);

  Engine::Vector3 pointEnd{0};
  // Seconds for the whole way.
  float time = 0;

 private:
  float distance = 0;
  bool isActive = false;
};

}  // namespace XFrameWork
