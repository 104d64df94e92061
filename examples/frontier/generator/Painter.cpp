/*
 * Draws soft-edged shapes into a square picture whose side counts as 100 units, however many
 * pixels it has. Each shape hands Fill its bounds and a function for the signed distance to its
 * outline, negative inside. Fill turns that distance into coverage and blends, so later shapes
 * cover earlier ones.
 */
#include "Painter.h"

namespace Frontier {
namespace {

using Engine::Color;
using Engine::Color32;

Color ToColor(Rgb rgb) { return Color32(rgb >> 16, rgb >> 8, rgb).ToColor(); }

}  // namespace

Painter::Painter(int pixels, Rgb fringe) : mPicture(pixels, pixels) {
  // Clear pixels keep the fringe colour, so that filtering across an outline mixes in that colour.
  const Color32 clear(ToColor(fringe).WithAlpha(0));
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) mPicture.Set(x, y, clear);
}

void Painter::Ellipse(Vector2 centre, Vector2 radii, Rgb color, float opacity) {
  Fill(centre - radii, centre + radii, color, opacity, [&](Vector2 point) {
    // Exact for a circle; along the longer axis of other ellipses it falls short.
    return (glm::length((point - centre) / radii) - 1) * std::min(radii.x, radii.y);
  });
}

void Painter::Polygon(const std::vector<Vector2>& corners, Rgb color) {
  Vector2 least = corners[0], most = corners[0];
  for (Vector2 corner : corners) {
    least = glm::min(least, corner);
    most = glm::max(most, corner);
  }
  Fill(least, most, color, 1, [&](Vector2 point) {
    float distance = -100;
    for (size_t i = 0; i < corners.size(); ++i) {
      // Taking the greatest distance suits convex shapes only, with their corners in the order Box
      // gives them.
      const Vector2 along = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
      distance = std::max(distance, glm::dot(point - corners[i], Vector2(along.y, -along.x)));
    }
    return distance;
  });
}

void Painter::Box(Vector2 least, Vector2 size, Rgb color) {
  Polygon({least, least + Vector2(size.x, 0), least + size, least + Vector2(0, size.y)}, color);
}

void Painter::Fill(Vector2 least, Vector2 most, Rgb color, float opacity,
                   const std::function<float(Vector2)>& distance) {
  const float scale = mPicture.Width() / 100.f;
  const glm::ivec2 first = glm::max(glm::ivec2(least * scale) - 1, 0);
  const glm::ivec2 last = glm::min(glm::ivec2(most * scale) + 1, mPicture.Width() - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // A pixel is half covered on the outline, and fully from half a pixel inside.
      const float cover = opacity * std::min(0.5f - distance((Vector2(x, y) + 0.5f) / scale) * scale, 1.f);
      if (cover <= 0) continue;
      const Color under = mPicture.Get(x, y).ToColor();
      // A cover of 0.5 over an alpha of 0.5 gives 0.75, and moves the colour two thirds of the
      // way.
      const float alpha = cover + under.a * (1 - cover);
      mPicture.Set(x, y, Color32((under + (ToColor(color) - under) * (cover / alpha)).WithAlpha(alpha)));
    }
  }
}

}  // namespace Frontier
