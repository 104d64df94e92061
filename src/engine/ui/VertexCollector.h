#pragma once

#include "engine/gfx/Mesh.h"

namespace Engine {

// The triangles of one graphic, in its local space. What a vertex holds after uv0 reaches the shader only
// when the canvas has that channel switched on.
class VertexCollector {
 public:
  void Clear();
  int VertexCount() const { return static_cast<int>(mVertices.size()); }
  bool IsEmpty() const { return mIndices.empty(); }

  void AddVertex(const Vertex& vertex) { mVertices.push_back(vertex); }
  void AddVertex(Vector3 position, Color32 color, Vector2 uv = {}) {
    mVertices.push_back({position, color, Vector4(uv, 0, 0)});
  }
  // Of vertices that have been added.
  void AddTriangle(int a, int b, int c);
  // Bottom left, top left, top right, bottom right.
  void AddQuad(const std::array<Vertex, 4>& corners);
  void AddQuad(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});

  std::span<Vertex> Vertices() { return mVertices; }
  std::span<const Vertex> Vertices() const { return mVertices; }
  std::span<const uint32_t> Indices() const { return mIndices; }

 private:
  void JoinLastFour();

  std::vector<Vertex> mVertices;
  std::vector<uint32_t> mIndices;
};

}  // namespace Engine
