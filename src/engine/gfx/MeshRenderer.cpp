/*
 * Hands a mesh to the draw list, one item for each material, placed by its object's transform. It
 * can also give the renderer a mesh of its own, so that edits do not reach others who share the
 * first one.
 */
#include "engine/gfx/MeshRenderer.h"

#include "engine/script/Class.h"

namespace Engine {

Handle<SceneObject> MeshRenderer::NewObject(const Handle<Mesh>& mesh) {
  const Handle<SceneObject> object = SceneObject::New(mesh->Name());
  object->AddComponent<MeshRenderer>()->mesh = mesh;
  return object;
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

Handle<Mesh> MeshRenderer::GetOwnMesh() {
  // Comparing ids notices when `mesh` has since been assigned another mesh, which is then copied
  // in turn.
  if (!mesh || mesh->GetInstanceID() != mOwnMeshId) {
    mesh = mesh ? mesh->Copy() : Mesh::New();
    mOwnMeshId = mesh->GetInstanceID();
  }
  return mesh;
}

void MeshRenderer::AddItems(DrawList& list, DrawItem item) {
  if (!mesh || mesh->SubmeshCount() == 0) return;
  const std::vector<Handle<Material>>& materials = SharedMaterials();
  // Runs once even without materials, and index 0 keeps the material the item came with. Two
  // submeshes with three materials draw submeshes 0, 1 and 1.
  for (int index = 0; index == 0 || index < std::ssize(materials); ++index) {
    if (index > 0) item.material = materials[index].Get();
    if (const Handle<Material> substitute = substituteMaterial(item.material))
      item.material = substitute.Get();
    list.AddMesh(item, *mesh, std::min(index, mesh->SubmeshCount() - 1), GetTransform()->LocalToWorld());
  }
}

void MeshRenderer::Describe(Class<MeshRenderer, Renderer>& c) {
  c.Publish("Engine.MeshRenderer");
  c.Field<&MeshRenderer::mesh>("mesh");
  c.Method<&MeshRenderer::GetOwnMesh>("GetOwnMesh");
}
ENGINE_CLASS(MeshRenderer);

}  // namespace Engine
