#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace Engine {

// A ribbon through points that are given to it.
class LineRenderer final : public RibbonRenderer {
 public:
  int PositionCount() const { return static_cast<int>(mPositions.size()); }
  // New points are at the origin. A count below 0 or above the limit is a RangeError.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const { return At(mPositions, index); }
  void SetPosition(int index, Vector3 position) { At(mPositions, index) = position; }
  // Keeps the count: positions beyond it are ignored, and points beyond the list stay.
  void SetPositions(const std::vector<Vector3>& positions);

  static void Describe(Class<LineRenderer, RibbonRenderer>& c);

  // Otherwise the points are in its object's space.
  bool worldSpace = true;

 private:
  void AppendPoints(std::vector<Vector3>& points) const override;

  std::vector<Vector3> mPositions;
};

}  // namespace Engine
