/*
 * Stretches a ribbon between two points: the line object takes the middle and the direction, its
 * child the width and length, and the vertices of the child's own mesh the colour, tiling and
 * speed.
 */
#include "render/worldline/WorldLineCtr.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

void WorldLineCtr::DrawLine(Vector3 start, Vector3 end, Color color, float speed) {
  const Handle<Transform> line = GetTransform();
  const Handle<MeshRenderer> ribbon =
      line->ChildCount() > 0 ? line->GetChild(0)->GetComponent<MeshRenderer>() : nullptr;
  // Checked before anything is moved, so a throw leaves the line as it was.
  if (!ribbon) throw InvalidOperationError(Name() + " needs a first child with a MeshRenderer");

  const float length = glm::distance(start, end);
  line->SetLocalPosition((start + end) / 2.f);
  line->SetLocalRotation(LookRotation(Normalized(end - start)));
  ribbon->GetTransform()->SetLocalScale({l_x_scale, length, 1});
  for (Vertex& vertex : ribbon->GetOwnMesh()->EditVertices()) {
    vertex.color = Color32(color);
    // Length over width: a length of 3 at the default width of 0.15 gives 20.
    vertex.uv1 = {length / l_x_scale, speed, 0, 0};
  }
}

void WorldLineCtr::Describe(Class<WorldLineCtr, Component>& c) {
  c.Publish("XApp.WorldLineCtr");
  c.Field<&WorldLineCtr::l_x_scale>("l_x_scale");
  c.Method<&WorldLineCtr::SetXScale>("SetXScale");
  c.Method<&WorldLineCtr::DrawLine>("DrawLine");
}
ENGINE_CLASS(WorldLineCtr);

}  // namespace XApp
