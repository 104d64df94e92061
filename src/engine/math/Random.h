#pragma once

#include "engine/math/Vector.h"

// The main thread's random numbers, for play and not for secrets.
namespace Engine::Random {

void Seed(uint32_t seed);
// From min to max.
float Range(float min, float max);
// From min up to, but without, max; min when there is no such number.
int Range(int min, int max);
Vector2 InsideUnitCircle();

}  // namespace Engine::Random
