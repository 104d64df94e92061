#pragma once

#include "engine/text/FontAsset.h"

namespace Testing {

// A font whose measures are easy to reckon with. Every character from `first` to `last` advances by half the
// font size; all but blanks are solid boxes of that width and three quarters of the size in height, standing
// on the baseline. The ascender is three quarters of the size, and a line is as high as the size.
Engine::Handle<Engine::FontAsset> FixedFont(char32_t first = 0, char32_t last = 0x10FFFF);
// Installs text settings with such a font as the default, and no fallbacks.
Engine::Handle<Engine::FontAsset> UseFixedFont(char32_t first = 0, char32_t last = 0x10FFFF);

}  // namespace Testing
