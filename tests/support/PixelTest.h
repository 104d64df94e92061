#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Testing {

// The fixture for tests that look at what frames draw; those of EngineTest draw nothing. The screen is kSide
// pixels square. `camera` is the main one: orthographic, at z = -10, black, and showing one unit to a pixel
// with the origin at the bottom left.
class PixelTest : public EngineTest {
 public:
  static constexpr int kSide = 64;

  PixelTest();

  // Runs a frame and gives the screen. With TOLVO_CAPTURES set to a folder, it is also saved there as PNG.
  const Engine::Image& DrawFrame();
  // Of the last DrawFrame, from the bottom left.
  Engine::Color Pixel(int x, int y) const { return mFrame.Get(x, y).ToColor(); }

  static Engine::Image SolidImage(int width, int height, Engine::Color color);
  // Both cover that area of the screen with a colour: the sprite is transparent, the quad opaque.
  Engine::Handle<Engine::SpriteRenderer> AddSprite(Engine::Rect area, Engine::Color color, float z = 0);
  Engine::Handle<Engine::MeshRenderer> AddQuad(Engine::Rect area, Engine::Color color, float z = 0);

  Engine::Handle<Engine::Camera> camera;

 private:
  Engine::Image mFrame;
  int mFramesDrawn = 0;
};

// Matches a Color whose red, green and blue are each within `tolerance`.
testing::Matcher<Engine::Color> IsColor(Engine::Color expected, float tolerance = 0.02f);

inline constexpr Engine::Color kRed{1, 0, 0};
inline constexpr Engine::Color kGreen{0, 1, 0};
inline constexpr Engine::Color kBlue{0, 0, 1};

}  // namespace Testing

namespace Engine {
inline void PrintTo(const Color& color, std::ostream* out) { *out << color.ToString(); }
}  // namespace Engine
