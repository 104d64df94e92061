/*
 * Draws a rectangle as a frame around a hole, and lets raycasts through over the holder target.
 * Setbounds stores the hole and marks the vertices dirty, so that the mesh is built again through
 * OnPopulateMesh. The drawn hole does not follow the target by itself: UpdateTargetBounds has to
 * be called after a move, while the raycast test looks at the target each time.
 */
#include "ui/images/XUIHollowGraphic.h"

#include "engine/script/Class.h"
#include "engine/ui/ScreenPoints.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Clockwise from the top left.
void AddCorners(VertexCollector& mesh, Vector2 min, Vector2 max, Color color) {
  for (Vector2 corner : {Vector2(min.x, max.y), max, Vector2(max.x, min.y), min})
    mesh.AddVertex(Vector3(corner, 0), Color32(color));
}

// Between the outer corners, 0 to 3, and the inner ones.
void JoinFrame(VertexCollector& mesh) {
  // Each side is a quad of two triangles. For corner 3 the next one wraps to 0, which gives (7, 3,
  // 0) and (7, 0, 4).
  for (int corner = 0; corner < 4; ++corner) {
    const int next = (corner + 1) % 4;
    mesh.AddTriangle(corner + 4, corner, next);
    mesh.AddTriangle(corner + 4, next, next + 4);
  }
}

}  // namespace

void XUIHollowGraphic::Setbounds(const Bounds& bounds) {
  _targetBoundsMin = bounds.Min();
  _targetBoundsMax = bounds.Max();
  SetVerticesDirty();
}

void XUIHollowGraphic::UpdateTargetBounds() {
  if (holderTarget) Setbounds(holderTarget->SubtreeBoundsIn(GetRectTransform()));
}

bool XUIHollowGraphic::IsRaycastLocationValid(Vector2 screenPoint, const Handle<Camera>& camera) const {
  // Without a target the whole graphic takes the taps, even where Setbounds has made a hole.
  return !holderTarget || !ScreenPoints::IsInside(*holderTarget, screenPoint, camera);
}

void XUIHollowGraphic::OnPopulateMesh(VertexCollector& mesh) {
  testBoundsMin = _targetBoundsMin;
  testBoundMax = _targetBoundsMax;
  // Bounds of zero stand for no hole, and leave the mesh to the base class.
  if (NearlyEqual(_targetBoundsMin, Vector3(0)) && NearlyEqual(_targetBoundsMax, Vector3(0))) {
    Graphic::OnPopulateMesh(mesh);
    return;
  }

  const Vector2 size = PixelAdjustedRect().Size(), pivot = GetRectTransform().Pivot();
  // The local origin is the pivot: 200 by 100 with a pivot of 0.5 runs from (-100, -50) to (100,
  // 50).
  const Vector2 min = -pivot * size, max = (1.f - pivot) * size;
  const Vector2 holeMin = glm::max(Vector2(_targetBoundsMin), min);
  const Vector2 holeMax = glm::min(Vector2(_targetBoundsMax), max);
  AddCorners(mesh, min, max, GetColor());
  // A hole that lies outside the rectangle comes out of the clamping empty or inverted, and the
  // rectangle is then filled whole.
  if (holeMin.x < holeMax.x && holeMin.y < holeMax.y) {
    AddCorners(mesh, holeMin, holeMax, GetColor());
    JoinFrame(mesh);
  } else {
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
  }
}

void XUIHollowGraphic::Describe(Class<XUIHollowGraphic, Graphic>& c) {
  c.Field<&XUIHollowGraphic::_targetBoundsMin>("_targetBoundsMin", Stored);
  c.Field<&XUIHollowGraphic::_targetBoundsMax>("_targetBoundsMax", Stored);
  c.Field<&XUIHollowGraphic::holderTarget>("holderTarget", Stored);
  c.Field<&XUIHollowGraphic::testBoundsMin>("testBoundsMin", Stored);
  c.Field<&XUIHollowGraphic::testBoundMax>("testBoundMax", Stored);
}
ENGINE_CLASS(XUIHollowGraphic);

}  // namespace XFrameWork
