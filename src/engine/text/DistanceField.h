#pragma once

#include "engine/gfx/Image.h"

namespace Engine {

// Turns an R8 picture of coverage into one that is `spread` pixels larger on each side and holds the distance
// to the shape's edge: a half on the edge, 1 at `spread` + 1 pixels inside it, and 0 as far outside.
Image MakeDistanceField(const Image& coverage, int spread);

}  // namespace Engine
