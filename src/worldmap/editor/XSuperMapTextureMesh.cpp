/*
 * Keeps the mesh, texture and material of a map editor layer in step with the object's renderer.
 * The setters may be called in either order: a texture that comes first is kept until SetMaterial
 * applies it, and one that comes later goes straight to the current material. The derived classes
 * add the record that the layer shows.
 */
#include "worldmap/editor/XSuperMapTextureMesh.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/EditorFlags.h"
#include "engine/script/Class.h"

namespace XFrameWork::SuperMap::Editor {

Handle<Engine::MeshRenderer> XSuperMapTextureMesh::Renderer() const {
  return GetSceneObject()->GetOrAddComponent<Engine::MeshRenderer>();
}

// Handing in the mesh it already has keeps that mesh.
void XSuperMapTextureMesh::SetMesh(const Handle<Engine::Mesh>& mesh) {
  // The old mesh goes even when the new one is null, so a mesh that is handed in must not be in
  // use elsewhere once it is replaced here.
  if (_mesh && _mesh != mesh) Engine::DestroyNow(_mesh);
  _mesh = mesh;
  Renderer()->mesh = mesh;
}

// The engine uploads changed pixels at the next draw, and makes no mipmaps for them.
void XSuperMapTextureMesh::SetTexture(const Handle<Engine::Texture>& texture) {
  _texture = texture;
  // The texture is changed inside the material, so whatever else draws with that material shows it
  // too.
  if (_material) _material->SetMainTexture(texture);
}

void XSuperMapTextureMesh::SetMaterial(const Handle<Engine::Material>& material) {
  if (_material && _material != material) Engine::DestroyNow(_material);
  _material = material;
  // Without a kept texture the material's own main texture stays.
  if (_material && _texture) _material->SetMainTexture(_texture);
  const Handle<Engine::MeshRenderer> renderer = Renderer();
  renderer->SetSharedMaterial(material);
  renderer->SetSortingLayerName("Background");
}

void XSuperMapTextureMesh::SetEditable(bool editable) {
  Engine::EditorFlags::Set(*GetSceneObject(), editable ? 0 : Engine::EditorFlags::kNotEditable);
}

// Testing for the box first makes repeated calls harmless: a second true adds no second collider,
// and a second false finds nothing to destroy.
void XSuperMapTextureMesh::SetBrushable(bool brushable) {
  const Handle<Engine::BoxCollider> box = GetComponent<Engine::BoxCollider>();
  if (brushable && !box) {
    GetSceneObject()->AddComponent<Engine::BoxCollider>();
  } else if (!brushable && box) {
    Engine::DestroyNow(box);
  }
}

void XSuperMapTextureMesh::Describe(Engine::Class<XSuperMapTextureMesh, Engine::Component>& c) {
  using Engine::Stored;
  c.Field<&XSuperMapTextureMesh::_mesh>("_mesh", Stored);
  c.Field<&XSuperMapTextureMesh::_texture>("_texture", Stored);
  c.Field<&XSuperMapTextureMesh::_material>("_material", Stored);
}
ENGINE_CLASS(XSuperMapTextureMesh);

// Describes just the field that this class adds; those of the base are in the base's own Describe.
void XSuperMapBitmapMesh::Describe(Engine::Class<XSuperMapBitmapMesh, XSuperMapTextureMesh>& c) {
  c.Field<&XSuperMapBitmapMesh::bitmapData>("bitmapData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapBitmapMesh);

void XSuperMapTerrainMesh::Describe(Engine::Class<XSuperMapTerrainMesh, XSuperMapTextureMesh>& c) {
  c.Field<&XSuperMapTerrainMesh::splatMat>("splatMat", Engine::Stored);
  c.Field<&XSuperMapTerrainMesh::terrainData>("terrainData", Engine::Stored);
}
ENGINE_CLASS(XSuperMapTerrainMesh);

}  // namespace XFrameWork::SuperMap::Editor
