#pragma once

#include "engine/math/Vector.h"

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
// The last three put something at the box's middle: the first line's baseline, half the height of its
// capitals, or the middle of the glyphs' shapes.
enum class VerticalAlignment { Top, Middle, Bottom, Baseline, Capline, Geometry };
// What becomes of text that does not fit its box. Masking cuts the glyphs at the box's edge; Ellipsis and
// Truncate drop characters, from the tables too.
enum class TextOverflow { Overflow, Ellipsis, Masking, Truncate };

// How a text is set in its box.
struct TextStyle {
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  TextOverflow overflow = TextOverflow::Overflow;
  bool wraps = true;
  // Inside the box: left, top, right, bottom.
  Vector4 margin;
  // Between lines, beyond the font's own.
  float lineSpacing = 0;
};

}  // namespace Engine
