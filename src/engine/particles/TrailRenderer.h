#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace Engine {

// A ribbon that starts at its object and runs back along the way that it has come.
class TrailRenderer final : public RibbonRenderer {
 public:
  void Clear() { mPoints.clear(); }
  int PositionCount() const { return static_cast<int>(mPoints.size()); }

  void OnDisable() override;
  void OnLateUpdate() override;

  static void Describe(Class<TrailRenderer, RibbonRenderer>& c);

  // How long a point stays, in seconds of game time.
  float time = 1;
  // How far the object moves before it leaves another point, in world units.
  float minPointDistance = 0.1f;

 private:
  struct Point {
    Vector3 position;
    double leftAt;
  };

  void AppendPoints(std::vector<Vector3>& points) const override;

  // Oldest first.
  std::vector<Point> mPoints;
};

}  // namespace Engine
