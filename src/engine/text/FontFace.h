#pragma once

#include <memory>
#include <optional>

#include "engine/gfx/Image.h"
#include "engine/math/Vector.h"

namespace Engine {

// Where a font's shapes come from.
class FontFace {
 public:
  // Pixels to an em, in every picture.
  static constexpr int kSampleSize = 48;

  // In ems, upwards from the baseline.
  struct Metrics {
    float ascender = 0;
    float descender = 0;
    float capHeight = 0;
    float lineGap = 0;
  };

  // In pixels.
  struct Picture {
    // R8; without pixels for a blank.
    Image coverage;
    // Of the picture's bottom left, from the pen.
    Vector2 offset;
    float advance = 0;
  };

  virtual ~FontFace() = default;

  // Of a TrueType or OpenType file, or the first of a collection. Anything else is a FormatError.
  static std::unique_ptr<FontFace> FromFile(Bytes file);
  // Shuts the font library down. Faces open again when they are next used.
  static void ResetLibrary();

  virtual Metrics GetMetrics() = 0;
  // Nothing when the font lacks the character.
  virtual std::optional<Picture> Draw(char32_t code) = 0;
};

}  // namespace Engine
