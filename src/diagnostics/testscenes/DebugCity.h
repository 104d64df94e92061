#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace XApp {

// For test scenes: circles on the ground around points, drawn each frame as editor lines, which show on the
// editor platform only.
class DebugCity : public Engine::Component {
 public:
  struct CircleData {
    Engine::Vector3 center;
    float radius = 1;
    static void Describe(Engine::Class<CircleData>& c);
  };

  // Not used.
  Engine::Handle<Engine::Transform> oriTrans;
  Engine::Color colorLine{1, 0.92156863f, 0.015686275f, 1};
  Engine::Color colorCenter{1, 0, 0};
  int segments = 36;
  float center_radius = 0.015f;
  std::vector<CircleData> circleDatas;

  void OnUpdate() override { OnDrawGizmos(); }
  void OnDrawGizmos() const;

  static void Describe(Engine::Class<DebugCity, Engine::Component>& c);
};

}  // namespace XApp
