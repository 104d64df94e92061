#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

// Empty space along the four edges of a rectangle.
struct Padding {
  Padding() = default;
  Padding(int leftEdge, int rightEdge, int topEdge, int bottomEdge)
      : left(leftEdge), right(rightEdge), top(topEdge), bottom(bottomEdge) {}

  // At the left or the top, and at the right or the bottom.
  float Start(Axis axis) const { return static_cast<float>(axis == kAxisX ? left : top); }
  float End(Axis axis) const { return static_cast<float>(axis == kAxisX ? right : bottom); }
  float Total(Axis axis) const { return Start(axis) + End(axis); }

  static void Describe(Class<Padding>& c);

  int left = 0, right = 0, top = 0, bottom = 0;
  // Laid out again when a script changes an edge.
  Handle<RectTransform> user;
};

}  // namespace Engine
