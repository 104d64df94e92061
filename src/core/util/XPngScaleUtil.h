#pragma once

#include "engine/gfx/Texture.h"

namespace XFrameWork {

// Gives a texture a new size in place, sharing the rows among threads. A side that no texture can have is a
// RangeError, and leaves it as it was.
class XPngScaleUtil {
 public:
  static void Point(Engine::ImageTexture& tex, int newWidth, int newHeight);
  static void Bilinear(Engine::ImageTexture& tex, int newWidth, int newHeight);
};

}  // namespace XFrameWork
