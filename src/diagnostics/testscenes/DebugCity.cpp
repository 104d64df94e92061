/*
 * Draws each configured circle as a closed ring of straight lines in the xz plane, with a marker
 * at its centre. Nothing is kept between frames: all points are computed anew from the public
 * fields, so an edited value shows at the next drawing.
 */
#include "diagnostics/testscenes/DebugCity.h"

#include <numbers>

#include "engine/gfx/DebugDraw.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

void DebugCity::OnDrawGizmos() const {
  for (const CircleData& circle : circleDatas) {
    // Angle 0 lies on +x, and angles grow towards +z.
    const auto pointAt = [&](int step) {
      // With 36 segments, step 9 gives a quarter turn, which is +z; step 36 comes back to the
      // start and closes the ring.
      const float angle =
          2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(segments);
      return circle.center + Vector3(std::cos(angle), 0, std::sin(angle)) * circle.radius;
    };
    // With segments at 0 or below the loop does not run, so pointAt never divides by zero; the
    // centre is still drawn.
    for (int step = 0; step < segments; ++step) DebugDraw::Line(pointAt(step), pointAt(step + 1), colorLine);
    // Editor lines have no solid shapes: the centre is a small wire sphere.
    DebugDraw::WireSphere(circle.center, center_radius, colorCenter);
  }
}

void DebugCity::CircleData::Describe(Class<CircleData>& c) {
  c.Field<&CircleData::center>("center");
  c.Field<&CircleData::radius>("radius");
}

void DebugCity::Describe(Class<DebugCity, Component>& c) {
  c.Field<&DebugCity::oriTrans>("oriTrans", Stored);
  c.Field<&DebugCity::colorLine>("colorLine", Stored);
  c.Field<&DebugCity::colorCenter>("colorCenter", Stored);
  c.Field<&DebugCity::segments>("segments", Stored);
  c.Field<&DebugCity::center_radius>("center_radius", Stored);
  c.Field<&DebugCity::circleDatas>("circleDatas", Stored);
}
ENGINE_CLASS(DebugCity::CircleData);
ENGINE_CLASS(DebugCity);

}  // namespace XApp
