#pragma once

#include "engine/gfx/DrawList.h"

// Drawing straight onto the screen target, over the frame that the cameras drew, for the immediate-mode
// overlays of the Overlays phase. Positions are pixels from the top left, as such layers give them.
namespace Engine::ScreenOverlay {

// Alpha-blended, with neither depth nor culling; the texture is multiplied by the vertex colours. Nothing is
// drawn outside `clip`, which is also given from the top left.
void DrawTriangles(Texture& texture, std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                   PixelArea clip);

}  // namespace Engine::ScreenOverlay
