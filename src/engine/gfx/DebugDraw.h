#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// Lines over the scene, in world space. They show on the editor platform only: for `seconds` of game time,
// and at least in the next frame that is drawn.
namespace Engine::DebugDraw {

void Line(Vector3 from, Vector3 to, Color color, float seconds = 0);
void WireSphere(Vector3 center, float radius, Color color);
void WireBox(Vector3 center, Vector3 size, Color color);

}  // namespace Engine::DebugDraw
