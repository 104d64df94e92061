#pragma once

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Shows, in the editor, the square of the map that was last asked for, with its diagonals.
class XWorldDebug : public Engine::Component {
 public:
  // Map z turns into scene z by this.
  static constexpr float scaler = 1.4142135f;

  void SetViewReq(float radius, int32_t x, int32_t z);
  void DrawGizmos() const;

  void OnUpdate() override { DrawGizmos(); }

  static void Describe(Engine::Class<XWorldDebug, Engine::Component>& c);

  float raidus = 0;
  int32_t posX = 0;
  int32_t posZ = 0;

 private:
  float halfRadius = 0;
  // Not halved: the square is as deep in scene units as the radius is in map units.
  float halfZRadius = 0;
};

}  // namespace XFrameWork
