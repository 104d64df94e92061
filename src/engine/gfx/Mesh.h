#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Asset.h"

namespace Engine {

// Shaders see the members as aPosition, aColor, aUV0, aUV1, aUV2, aNormal and aTangent.
struct Vertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
};

enum class Topology { Triangles, Lines };

// Vertices, and lists of indexes into them called submeshes. Changes reach the device when it is next drawn.
class Mesh final : public Asset {
 public:
  // What the device needs to draw a submesh.
  struct Range {
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  static Handle<Mesh> New() { return NewAsset<Mesh>(); }
  // Shared, centred and of size 1. The quad lies in x and y and faces -z; its vertices are bottom left,
  // bottom right, top left, top right.
  static Handle<Mesh> Quad();
  static Handle<Mesh> Cube();
  Handle<Mesh> Copy() const;

  // Keeps its memory, so that filling it again allocates nothing.
  void Clear();

  const std::vector<Vertex>& Vertices() const { return mVertices; }
  int VertexCount() const { return static_cast<int>(mVertices.size()); }
  // For changes of any kind, to be made at once.
  std::vector<Vertex>& EditVertices();
  void SetVertices(std::span<const Vertex> vertices);
  // Sets the number of vertices too. The others take one value for each vertex, or raise an ArgumentError.
  void SetPositions(const std::vector<Vector3>& positions);
  void SetColors(const std::vector<Color>& colors);
  void SetNormals(const std::vector<Vector3>& normals);
  // Channel 0, 1 or 2.
  void SetUVs(int channel, const std::vector<Vector2>& uvs);

  int SubmeshCount() const { return mSubmeshCount; }
  std::span<const uint32_t> Indices(int submesh = 0) const;
  // After the vertices: an index past them is a RangeError. `submesh` may be one past the last, which adds
  // it.
  void SetIndices(std::span<const uint32_t> indices, int submesh = 0);
  void SetTriangles(const std::vector<int>& indices, int submesh = 0);

  void RecalculateNormals();
  // Always that of the present vertices.
  Bounds GetBounds() const;

  // Uploads what has changed. The range is empty for a submesh that is absent or points past the vertices.
  Range Prepare(int submesh);

  static void Describe(Class<Mesh, Asset>& c);

  Topology topology = Topology::Triangles;

 private:
  struct Submesh {
    std::vector<uint32_t> indices;
    size_t verticesNeeded = 0;
  };

  void OnDestroy() override;
  template <class Value, class Store>
  void SetEach(const std::vector<Value>& values, Store store);
  void Upload();

  std::vector<Vertex> mVertices;
  // Those past mSubmeshCount are only kept for their memory.
  std::vector<Submesh> mSubmeshes;
  int mSubmeshCount = 0;
  mutable std::optional<Bounds> mBounds;
  bool mChanged = true;
  unsigned mVertexBuffer = 0;
  unsigned mIndexBuffer = 0;
};

}  // namespace Engine
