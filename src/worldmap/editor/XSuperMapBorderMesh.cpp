/*
 * Builds the ribbon mesh of a border line from its point list and hands it to the object's
 * renderer. Edits to the points set mDirty, and Rebuild turns the current list into geometry, so a
 * run of AddPoint calls costs one build. Init has to run before a line can be seen, since it makes
 * the mesh that BuildMesh fills. BuildMesh lays one segment between neighbouring points, leaves a
 * gap at skip, and joins the ends when the line returns to its start.
 */
#include "worldmap/editor/XSuperMapBorderMesh.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/script/Class.h"

namespace XFrameWork::SuperMap::Editor {

void XSuperMapBorderMesh::SetPointList(std::vector<Vector3> points) {
  MeshData.pointList = std::move(points);
  ForceRebuild();
}

void XSuperMapBorderMesh::Init() {
  mMesh = Engine::Mesh::New();
  GetSceneObject()->GetOrAddComponent<Engine::MeshRenderer>()->mesh = mMesh;
}

void XSuperMapBorderMesh::SetMaterial(const Handle<Engine::Material>& mat) {
  GetSceneObject()->GetOrAddComponent<Engine::MeshRenderer>()->SetSharedMaterial(mat);
}

void XSuperMapBorderMesh::AddPoint(Vector3 point) {
  MeshData.pointList.push_back(point);
  mDirty = true;
}

// The preview is marked dirty, or the rebuild would skip it, and it takes away the point it added, which is
// the last, whatever points equal it.
void XSuperMapBorderMesh::PreviewPoint(Vector3 point) {
  AddPoint(point);
  Rebuild();
  // With a mesh, Rebuild has cleared mDirty, so the previewed point stays on show until a further
  // change or ForceRebuild builds from the shorter list.
  MeshData.pointList.pop_back();
}

void XSuperMapBorderMesh::ForceRebuild() {
  mDirty = true;
  Rebuild();
}

// Without a mesh it stays dirty, for the rebuild after Init.
void XSuperMapBorderMesh::Rebuild() {
  if (!mDirty || !mMesh) return;
  mDirty = false;
  BuildMesh();
}

void XSuperMapBorderMesh::BuildMesh() {
  const std::vector<Vector3>& points = MeshData.pointList;
  // One point makes no segment. Clearing removes the ribbon that a longer list had left.
  if (points.size() < 2) return mMesh->Clear();
  mRibbon.Begin(MeshData.width);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // Signed and wide, so that a skip of -1 compares as a number and matches no index. With skip 3
    // and five points, segments 0-1 and 1-2 are laid, 2-3 is left out, and 3-4 begins a new strip.
    const int64_t next = static_cast<int64_t>(i) + 1;
    if (next == skip) continue;
    const bool beginsStrip = i == 0 || static_cast<int64_t>(i) == skip;
    mRibbon.AddSegment(points[i], points[i + 1], Engine::kWhite, beginsStrip);
  }
  CloseIfLoop();
  mRibbon.Upload(*mMesh);
}

void XSuperMapBorderMesh::CloseIfLoop() {
  const std::vector<Vector3>& points = MeshData.pointList;
  const size_t n = points.size();
  if (n < 3 || mRibbon.VertexCount() == 0) return;
  const Vector3 gap = points[0] - points[n - 1];
  // A squared distance, so the ends count as one point when they are less than 1e-5 apart.
  if (glm::dot(gap, gap) >= 1e-10f) return;
  // The last point repeats the first, so the directions that meet at the seam are the first
  // segment's and the one from the last point but one.
  mRibbon.CloseLoop(points[1] - points[0], points[0] - points[n - 2], 0);
}

void XSuperMapBorderMeshData::Describe(Engine::Class<XSuperMapBorderMeshData>& c) {
  using Engine::Stored;
  c.Field<&XSuperMapBorderMeshData::id>("id", Stored);
  c.Field<&XSuperMapBorderMeshData::width>("width", Stored);
  c.Field<&XSuperMapBorderMeshData::pointList>("pointList", Stored);
}
ENGINE_CLASS(XSuperMapBorderMeshData);

void XSuperMapBorderMesh::Describe(Engine::Class<XSuperMapBorderMesh, Engine::Component>& c) {
  using Engine::Stored;
  c.Field<&XSuperMapBorderMesh::skip>("skip", Stored);
  c.Field<&XSuperMapBorderMesh::mDirty>("mDirty", Stored);
  c.Field<&XSuperMapBorderMesh::mMesh>("mMesh", Stored);
  c.Field<&XSuperMapBorderMesh::MeshData>("MeshData", Stored);
}
ENGINE_CLASS(XSuperMapBorderMesh);

}  // namespace XFrameWork::SuperMap::Editor
