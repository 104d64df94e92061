#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/Image.h"

namespace Frontier {

using Engine::Vector2;

// 0xRRGGBB.
using Rgb = uint32_t;

// Paints smooth-edged shapes on a square picture, which runs from (0, 0) at the bottom left to (100, 100).
class Painter {
 public:
  // The picture starts transparent. `fringe` is the colour that filtering then mixes into outlines.
  Painter(int pixels, Rgb fringe);

  void Ellipse(Vector2 centre, Vector2 radii, Rgb color, float opacity = 1);
  // Convex, with its corners in counter-clockwise order.
  void Polygon(const std::vector<Vector2>& corners, Rgb color);
  void Box(Vector2 least, Vector2 size, Rgb color);

  const Engine::Image& Picture() const { return mPicture; }

 private:
  // `distance` is from the outline, and negative inside.
  void Fill(Vector2 least, Vector2 most, Rgb color, float opacity,
            const std::function<float(Vector2)>& distance);

  Engine::Image mPicture;
};

}  // namespace Frontier
