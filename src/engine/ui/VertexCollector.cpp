/*
 * Gathers the vertices and triangle indices of a mesh. Indices are absolute positions in the
 * vertex list, so vertices must be added before the triangles that use them.
 */
#include "engine/ui/VertexCollector.h"

#include "engine/base/Error.h"

namespace Engine {

void VertexCollector::Clear() {
  mVertices.clear();
  mIndices.clear();
}

void VertexCollector::AddTriangle(int a, int b, int c) {
  // All three are checked before any is stored, so the index list never gets part of a triangle.
  for (int index : {a, b, c}) At(mVertices, index);
  for (int index : {a, b, c}) mIndices.push_back(static_cast<uint32_t>(index));
}

void VertexCollector::AddQuad(const std::array<Vertex, 4>& corners) {
  mVertices.insert(mVertices.end(), corners.begin(), corners.end());
  JoinLastFour();
}

void VertexCollector::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
  AddVertex({rect.x, rect.y, 0}, color, uv.Min());
  AddVertex({rect.x, rect.YMax(), 0}, color, {uv.x, uv.YMax()});
  AddVertex({rect.XMax(), rect.YMax(), 0}, color, uv.Max());
  AddVertex({rect.XMax(), rect.y, 0}, color, {uv.XMax(), uv.y});
  JoinLastFour();
}

void VertexCollector::JoinLastFour() {
  const auto first = static_cast<uint32_t>(mVertices.size() - 4);
  // Expects the corners in order around the edge. With eight vertices first is 4, giving triangles
  // 4, 5, 6 and 6, 7, 4.
  mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

}  // namespace Engine
