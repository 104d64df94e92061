/*
 * Draws one batch of triangles onto the screen target, converting the caller's top-left pixels to
 * GL's bottom-left ones.
 */
#include "engine/gfx/ScreenOverlay.h"

#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Device.h"

namespace Engine::ScreenOverlay {

void DrawTriangles(Texture& texture, std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                   PixelArea clip) {
  const Handle<Shader> shader = BuiltinAssets::Find<Shader>("Builtin/UI.shader");
  const Handle<RenderTexture> screen = Graphics::ScreenTarget();
  const int height = screen->Height();
  // Must be taken before Current() is overwritten below, or it would hold the overlay's state.
  const Device::SavedState saved;
  // The projection turns y over, so that the caller's top-left pixels land where it means them.
  Device::Current() = {.target = screen,
                       .scissor = PixelArea{clip.x, height - clip.y - clip.height, clip.width, clip.height},
                       .usesDepth = false,
                       .projection = Orthographic(0, static_cast<float>(screen->Width()),
                                                  static_cast<float>(height), 0, -1, 1)};
  // Uses the state set above. The scissor counts from the bottom: on a screen 1080 high, a clip
  // with y 100 and height 50 starts at 1080 - 100 - 50 = 930.
  Device::DrawTriangles({.shader = shader.Get(), .mainTexture = &texture}, vertices, indices);
}

}  // namespace Engine::ScreenOverlay
