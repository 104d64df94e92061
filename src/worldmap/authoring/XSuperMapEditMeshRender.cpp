/*
 * Turns a list of points into a closed line outline and hands it to the object's mesh renderer.
 * Refresh does the work, so it has to run again before a change to PointList, color or mMaterial
 * shows.
 */
#include "worldmap/authoring/XSuperMapEditMeshRender.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/script/Class.h"

namespace XFrameWork::Authoring {

void XSuperMapEditMeshRender::OnCreate() { GetSceneObject()->GetOrAddComponent<Engine::MeshRenderer>(); }

void XSuperMapEditMeshRender::Refresh() {
  if (!mMesh) mMesh = Engine::Mesh::New();
  // Cleared before the size test, so that a list cut to fewer than two points loses its old
  // outline.
  mMesh->Clear();
  mMesh->topology = Engine::Topology::Lines;
  if (PointList.size() >= 2) {
    std::vector<Engine::Vertex> vertices;
    std::vector<uint32_t> lines;
    for (size_t i = 0; i < PointList.size(); ++i) {
      vertices.push_back({.position = PointList[i], .color = Engine::Color32(color)});
      // The modulo closes the loop: with 4 points the last pair is 3 and (3 + 1) % 4 = 0.
      lines.insert(lines.end(),
                   {static_cast<uint32_t>(i), static_cast<uint32_t>((i + 1) % PointList.size())});
    }
    mMesh->SetVertices(vertices);
    mMesh->SetIndices(lines);
  }
  const Handle<Engine::MeshRenderer> renderer = GetSceneObject()->GetOrAddComponent<Engine::MeshRenderer>();
  renderer->mesh = mMesh;
  if (mMaterial) renderer->SetSharedMaterial(mMaterial);
}

void XSuperMapEditMeshRender::Describe(Engine::Class<XSuperMapEditMeshRender, Engine::Component>& c) {
  using Engine::Stored;
  c.Field<&XSuperMapEditMeshRender::PointList>("PointList", Stored);
  c.Field<&XSuperMapEditMeshRender::color>("color", Stored);
  c.Field<&XSuperMapEditMeshRender::mMesh>("mMesh", Stored);
  c.Field<&XSuperMapEditMeshRender::mMaterial>("mMaterial", Stored);
}
ENGINE_CLASS(XSuperMapEditMeshRender);

}  // namespace XFrameWork::Authoring
