#pragma once

#include "engine/gfx/Material.h"

namespace Engine {

// The values of a distance-field text material that decide how far beyond its shape a glyph is drawn.
struct TextMaterial {
  // "Builtin/Text.mat".
  static Handle<Material> Default();
  // "_OutlineColor".
  static PropertyId OutlineColorId();
  // All zero for none, and for one that is not a distance-field material.
  static TextMaterial Of(const Handle<Material>& material);

  // Shrinks the effects so that together they stay inside the field. Zero without a gradient scale.
  float ScaleRatio() const;
  // In atlas pixels.
  float GlyphMargin() const;

  float gradientScale = 0;
  // The greater of the normal and the bold one.
  float weight = 0;
  float dilation = 0;
  float outlineWidth = 0;
  float outlineSoftness = 0;
  // Whether glyphs are cut at the edge of their text's box.
  bool usesMasking = false;
};

}  // namespace Engine
