/*
 * Keeps a graphic visible while its mesh reaches into the clipping rectangle, even if its own
 * rectangle does not. Cull lets the base class decide first, and tests the mesh's bounds only when
 * that has culled it.
 */
#include "engine/text/OverflowingGraphic.h"

#include "engine/script/Class.h"
#include "engine/text/SelectionCaret.h"
#include "engine/text/SubText.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// The rectangle counts too, since what is culled takes no pointer hits.
void OverflowingGraphic::Cull(const Rect& clipRect, bool isValid) {
  MaskableGraphic::Cull(clipRect, isValid);
  const std::span<const Vertex> vertices = GetRenderer().GetMesh().Vertices();
  if (!GetRenderer().IsCulled() || !isValid || vertices.empty()) return;

  // Starting inside out, the first vertex sets both corners. An empty mesh has already returned.
  Vector3 min(kInfinity), max(-kInfinity);
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  const Matrix4 toCanvas =
      GetRootCanvas()->GetRectTransform().WorldToLocal() * GetRectTransform().LocalToWorld();
  const Bounds bounds = Bounds::FromMinMax(min, max).Transformed(toCanvas);
  GetRenderer().SetCulled(!clipRect.Overlaps(Rect::FromMinMax(bounds.Min(), bounds.Max())));
}

ENGINE_CLASS(OverflowingGraphic);
ENGINE_CLASS(SelectionCaret);
ENGINE_CLASS(SubText);

}  // namespace Engine
