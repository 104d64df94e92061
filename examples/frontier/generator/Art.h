#pragma once

#include "Output.h"

namespace Frontier {

// In the order of their atlas.
enum class Decoration { Pine, Oak, Maple, Bush, Flowers, Rock, Crag, Peak };
inline constexpr std::array kDecorationNames{"Pine",    "Oak",  "Maple", "Bush",
                                             "Flowers", "Rock", "Crag",  "Peak"};

// The pictures and the sound, which are the same for every map. A decoration is one unit square.
void WriteArt(const Output& out);

}  // namespace Frontier
