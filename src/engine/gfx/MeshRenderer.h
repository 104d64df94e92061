#pragma once

#include "engine/base/Callback.h"
#include "engine/gfx/Renderer.h"

namespace Engine {

// Draws each submesh with the material of its index. Further materials draw the last submesh again, on top.
class MeshRenderer : public Renderer {
 public:
  // A new root object that shows the mesh, such as Mesh::Cube().
  static Handle<SceneObject> NewObject(const Handle<Mesh>& mesh);

  Bounds WorldBounds() const override;
  // First replaces a mesh that is not yet its own by a copy, or none by a new one.
  Handle<Mesh> GetOwnMesh();

  static void Describe(Class<MeshRenderer, Renderer>& c);

  Handle<Mesh> mesh;
  // When set, it is asked at each draw what to use in place of a material; empty means that material.
  Callback<Handle<Material>(const Handle<Material>&)> substituteMaterial;

 protected:
  void AddItems(DrawList& list, DrawItem item) override;
  Handle<Material> DefaultMaterial() const override { return Material::DefaultMesh(); }

 private:
  int32_t mOwnMeshId = 0;
};

}  // namespace Engine
