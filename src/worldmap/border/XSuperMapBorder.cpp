/*
 * Builds one mesh out of a sorted list of border points. BuildMesh walks neighbouring points, lays
 * a segment where they are joined, and closes a line that returns to its start. SetPointList only
 * marks the work, and Rebuild does it, writing into the mesh that SetMesh has also given to the
 * renderer.
 */
#include "worldmap/border/XSuperMapBorder.h"

#include "engine/base/OrderedMap.h"
#include "engine/script/Class.h"

namespace XFrameWork::SuperMap {

void XSuperMapBorder::SetWidth(float width) {
  _width = width;
  Rebuild();
}

void XSuperMapBorder::SetPointList(std::shared_ptr<const PointList> list) {
  mPointList = std::move(list);
  // Set even for the same pointer, since the caller may have refilled the list in place.
  mDirty = true;
}

Handle<Engine::MeshRenderer> XSuperMapBorder::GetRenderer() const {
  if (const auto renderer = GetComponent<Engine::MeshRenderer>()) return renderer;
  const auto renderer = GetSceneObject()->AddComponent<Engine::MeshRenderer>();
  renderer->SetEnabled(false);
  return renderer;
}

void XSuperMapBorder::SetMesh(const Handle<Engine::Mesh>& mesh) {
  mMesh = mesh;
  GetRenderer()->mesh = mesh;
}

void XSuperMapBorder::SetMaterial(const Handle<Engine::Material>& mat) {
  const auto renderer = GetRenderer();
  renderer->SetSharedMaterial(mat);
  renderer->SetSortingLayerName("Ground");
  renderer->SetEnabled(true);
}

void XSuperMapBorder::Rebuild() {
  // The flag is cleared before the build, so a call without a mesh uses up the request.
  if (std::exchange(mDirty, false)) BuildMesh();
}

void XSuperMapBorder::BuildMesh() {
  if (!mMesh) return;
  if (!mPointList || mPointList->empty()) return mMesh->Clear();
  const PointList& points = *mPointList;
  mRibbon.Begin(_width);
  std::optional<LineStart> start;
  bool beginsStrip = true;
  Color color;
  for (size_t i = 1; i < points.size(); ++i) {
    const BorderMeshPointData &from = points[i - 1], &to = points[i];
    // The old line is closed before the new one adds vertices, because CloseLoop mitres the last
    // pair in the buffer.
    if (from.id != to.id) CheckAndConnectTail(std::exchange(start, std::nullopt), i - 1);
    // Indexes 0, 1, 2, 5, 6 give two strips, 0 to 2 and 5 to 6. The 64-bit sum can't overflow at
    // the greatest index.
    const bool isJoined = from.id == to.id && to.index == int64_t{from.index} + 1;
    if (isJoined && beginsStrip) {
      color = ColorOf(from);
      // The vertex count is read before AddSegment, so it is the place where the strip's first
      // pair will lie.
      if (from.index == 0) start = {i - 1, mRibbon.VertexCount()};
    }
    if (isJoined) mRibbon.AddSegment(from.position, to.position, color, beginsStrip);
    beginsStrip = !isJoined;
  }
  CheckAndConnectTail(start, points.size() - 1);
  mRibbon.Upload(*mMesh);
}

void XSuperMapBorder::CheckAndConnectTail(const std::optional<LineStart>& start, size_t endIndex) {
  // With fewer than two segments the first and the last would be the same one, and there is no
  // corner to mitre.
  if (!start || endIndex < start->point + 2) return;
  const PointList& points = *mPointList;
  const Vector3 origin = points[start->point].position;
  if (!Engine::NearlyEqual(origin, points[endIndex].position)) return;
  mRibbon.CloseLoop(points[start->point + 1].position - origin, origin - points[endIndex - 1].position,
                    start->vertex);
}

Color XSuperMapBorder::ColorOf(const BorderMeshPointData& pointData) const {
  const Color* const color = mRegionColorMap ? Engine::FindValue(*mRegionColorMap, pointData.id) : nullptr;
  return color ? *color : Engine::kWhite;
}

ENGINE_CLASS(XSuperMapBorder);

}  // namespace XFrameWork::SuperMap
