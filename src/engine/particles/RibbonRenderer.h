#pragma once

#include "engine/particles/EffectRenderer.h"

namespace Engine {

// A band through a row of points, with its flat side to the camera. Width, colour and the texture's u run
// from start to end by length. Widths are in world units.
class RibbonRenderer : public EffectRenderer {
 public:
  Bounds WorldBounds() const final;

  static void Describe(Class<RibbonRenderer, EffectRenderer>& c);

  float startWidth = 1;
  float endWidth = 1;
  Color startColor = kWhite;
  Color endColor = kWhite;

 protected:
  static constexpr int kPointLimit = 10000;

  // In the world, from the start.
  virtual void AppendPoints(std::vector<Vector3>& points) const = 0;

 private:
  void AddItems(DrawList& list, DrawItem item) final;
  // Without repeats, which have no direction. Good until any ribbon is asked again.
  std::span<const Vector3> Path() const;
};

}  // namespace Engine
