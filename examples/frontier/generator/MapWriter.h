#pragma once

#include "Land.h"
#include "Output.h"

namespace Frontier {

// Writes the map "Frontier", and Config/World.json, which tells the scripts its size and its towns.
void WriteMap(const Land& land, const Output& out);

}  // namespace Frontier
