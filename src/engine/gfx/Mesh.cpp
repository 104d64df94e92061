/*
 * Keeps vertices and index lists in main memory, checks them as they are set, and uploads them
 * when a draw asks. The vertex setters go through EditVertices, which marks the mesh as changed
 * and forgets its bounds; SetIndices marks it too. Prepare then uploads once for all changes so
 * far and tells where a submesh lies in the joined index buffer. Positions have to be set first,
 * because they fix the vertex count that other values and indexes are checked against. Decode
 * keeps to that order for ".mesh" files.
 */
#include "engine/gfx/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/assets/AssetKind.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/Device.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

// A ".mesh" file. Without normals, they are worked out.
struct MeshFile {
  static void Describe(Class<MeshFile>& c) {
    c.Field<&MeshFile::positions>("positions", Stored);
    c.Field<&MeshFile::colors>("colors", Stored);
    c.Field<&MeshFile::normals>("normals", Stored);
    c.Field<&MeshFile::uv>("uv", Stored);
    c.Field<&MeshFile::uv2>("uv2", Stored);
    c.Field<&MeshFile::submeshes>("submeshes", Stored);
  }

  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<std::vector<int>> submeshes;
};
ENGINE_CLASS(MeshFile);

Handle<Object> Decode(AssetFile& file, const AssetResolver& resolver) {
  MeshFile data;
  Template::ReadFields(&data, ClassOf<MeshFile>(), JsonDocument(AsText(file.bytes)).Root(), file.path,
                       resolver);
  const Handle<Mesh> mesh = Mesh::New();
  mesh->SetPositions(data.positions);
  // An empty list is skipped, not passed on: its size would not match the vertices and would raise
  // an error. The vertices then keep their defaults, such as white.
  if (!data.colors.empty()) mesh->SetColors(data.colors);
  if (!data.uv.empty()) mesh->SetUVs(0, data.uv);
  if (!data.uv2.empty()) mesh->SetUVs(1, data.uv2);
  // The present count is one past the last submesh, so each list is added as a new one.
  for (const std::vector<int>& triangles : data.submeshes)
    mesh->SetTriangles(triangles, mesh->SubmeshCount());
  // Comes after the submeshes, as the normals are worked out from their triangles.
  data.normals.empty() ? mesh->RecalculateNormals() : mesh->SetNormals(data.normals);
  return mesh;
}

std::vector<Vector3> PositionsOf(Mesh& mesh) {
  std::vector<Vector3> positions;
  for (const Vertex& vertex : mesh.Vertices()) positions.push_back(vertex.position);
  return positions;
}

}  // namespace

ENGINE_ASSET_KIND({.extensions = {".mesh"}, .types = {&typeid(Mesh)}, .decode = Decode, .isJson = true});

Handle<Mesh> Mesh::Quad() { return BuiltinAssets::Find<Mesh>("Builtin/Quad.mesh"); }
Handle<Mesh> Mesh::Cube() { return BuiltinAssets::Find<Mesh>("Builtin/Cube.mesh"); }

// The device buffers are not copied. A new mesh starts as changed and without buffers, so the copy
// makes its own when first prepared.
Handle<Mesh> Mesh::Copy() const {
  const Handle<Mesh> copy = New();
  copy->SetName(Name());
  copy->mVertices = mVertices;
  copy->mSubmeshes = mSubmeshes;
  copy->mSubmeshCount = mSubmeshCount;
  copy->topology = topology;
  return copy;
}

// The index lists stay in mSubmeshes beyond the count, where Indices does not reach them, until
// SetIndices fills them again.
void Mesh::Clear() {
  EditVertices().clear();
  mSubmeshCount = 0;
}

// The marks are made now, before the caller writes. A reference kept past the next GetBounds or
// Prepare would change vertices without either noticing.
std::vector<Vertex>& Mesh::EditVertices() {
  mChanged = true;
  mBounds.reset();
  return mVertices;
}

void Mesh::SetVertices(std::span<const Vertex> vertices) {
  EditVertices().assign(vertices.begin(), vertices.end());
}

// The sizes are compared before anything is marked or written, so a refused list leaves the
// vertices as they were.
template <class Value, class Store>
void Mesh::SetEach(const std::vector<Value>& values, Store store) {
  if (values.size() != mVertices.size())
    throw ArgumentError("values", Concat(values.size(), " were given for ", mVertices.size(), " vertices"));
  std::vector<Vertex>& vertices = EditVertices();
  for (size_t i = 0; i < values.size(); ++i) store(vertices[i], values[i]);
}

// Resizing first makes the size check in SetEach hold. Vertices that remain keep their other
// members, and added ones get the defaults. Index lists are not touched, so after shrinking some
// may point past the end; Prepare gives an empty range for those.
void Mesh::SetPositions(const std::vector<Vector3>& positions) {
  mVertices.resize(positions.size());
  SetEach(positions, [](Vertex& vertex, Vector3 position) { vertex.position = position; });
}

void Mesh::SetColors(const std::vector<Color>& colors) {
  SetEach(colors, [](Vertex& vertex, Color color) { vertex.color = Color32(color); });
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
  SetEach(normals, [](Vertex& vertex, Vector3 normal) { vertex.normal = normal; });
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
  static constexpr std::array kChannels{&Vertex::uv0, &Vertex::uv1, &Vertex::uv2};
  // The channel picks which member is written; its z and w become 0.
  SetEach(uvs, [member = At(kChannels, channel)](Vertex& vertex, Vector2 uv) {
    vertex.*member = {uv, 0, 0};
  });
}

// Goes by mSubmeshCount and not by the size of mSubmeshes, which may still hold lists from before
// a Clear.
std::span<const uint32_t> Mesh::Indices(int submesh) const {
  if (submesh < 0 || submesh >= mSubmeshCount) return {};
  return mSubmeshes[submesh].indices;
}

void Mesh::SetIndices(std::span<const uint32_t> indices, int submesh) {
  if (submesh < 0 || submesh > mSubmeshCount)
    throw ArgumentError("submesh",
                        Concat("the submesh must be from 0 to ", mSubmeshCount, ", got ", submesh));
  // Indexes 0, 2, 1 need 3 vertices, and an empty list needs none. The number is stored below so
  // that Prepare need not search the list at each draw.
  const size_t needed = indices.empty() ? 0 : size_t{std::ranges::max(indices)} + 1;
  if (needed > mVertices.size()) {
    // Shown signed, as a file that gives -1 wrote it.
    const auto named = static_cast<int32_t>(needed - 1);
    throw ArgumentError("indices", mVertices.empty()
                                       ? Concat("they name vertex ", named, ", but there are none")
                                       : Concat("they name vertex ", named,
                                                ", but the vertices are from 0 to ", mVertices.size() - 1));
  }

  // A list is added only when none is left over to reuse. With three kept after a Clear, submesh 0
  // takes the first of them and the count goes from 0 to 1.
  if (submesh == std::ssize(mSubmeshes)) mSubmeshes.emplace_back();
  mSubmeshCount = std::max(mSubmeshCount, submesh + 1);
  mSubmeshes[submesh].indices.assign(indices.begin(), indices.end());
  mSubmeshes[submesh].verticesNeeded = needed;
  mChanged = true;
}

void Mesh::SetTriangles(const std::vector<int>& indices, int submesh) {
  if (indices.size() % 3 != 0)
    throw ArgumentError("indices", Concat("their number must be a multiple of 3, got ", indices.size()));
  // Reading int as its unsigned counterpart is allowed by the language and saves a copy. An index
  // of -1 is seen as 4294967295.
  SetIndices({reinterpret_cast<const uint32_t*>(indices.data()), indices.size()}, submesh);
}

// Each vertex gets the normalized sum of the normals of the faces that use it, so corners that
// share a vertex are smoothed.
void Mesh::RecalculateNormals() {
  std::vector<Vertex>& vertices = EditVertices();
  for (Vertex& vertex : vertices) vertex.normal = {};
  for (int submesh = 0; submesh < mSubmeshCount; ++submesh) {
    const std::span<const uint32_t> indices = Indices(submesh);
    // SetIndices takes lists of any length, so one or two indexes left at the end are passed over.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      Vertex &a = At(vertices, indices[i]), &b = At(vertices, indices[i + 1]),
             &c = At(vertices, indices[i + 2]);
      // Its length is twice the triangle's area, so larger faces count for more. Corners (0,0,0),
      // (0,1,0), (1,0,0) give (0,0,-1): the order of the corners decides the side it faces.
      const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
      for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
    }
  }
  // Not Normalized, which would lose the normals of very small faces.
  for (Vertex& vertex : vertices) {
    // The sum is zero for a vertex that no face uses or whose faces cancel out. It stays zero, as
    // normalizing it would divide by zero.
    if (SqrLength(vertex.normal) > 0) vertex.normal = glm::normalize(vertex.normal);
  }
}

// Worked out on the first call after a change and then kept until EditVertices resets it. A mesh
// without vertices gets the default bounds, since there is no first vertex to start from.
Bounds Mesh::GetBounds() const {
  if (mVertices.empty()) return {};
  if (!mBounds) {
    Vector3 min = mVertices[0].position, max = min;
    for (const Vertex& vertex : mVertices) {
      min = glm::min(min, vertex.position);
      max = glm::max(max, vertex.position);
    }
    mBounds = Bounds::FromMinMax(min, max);
  }
  return *mBounds;
}

// Tests the vertex count again because the vertices may have shrunk since the indexes were set.
// Returning here leaves mChanged as it is, so the upload is still due.
Mesh::Range Mesh::Prepare(int submesh) {
  if (Indices(submesh).empty() || mSubmeshes[submesh].verticesNeeded > mVertices.size()) return {};
  if (std::exchange(mChanged, false)) Upload();
  size_t first = 0;
  // Counts indexes, not bytes, in the order in which Upload joins the lists. With lists of 6, 12
  // and 3, submesh 2 starts at 18.
  for (int before = 0; before < submesh; ++before) first += Indices(before).size();
  return {mVertexBuffer, mIndexBuffer, first, Indices(submesh).size()};
}

void Mesh::Upload() {
  Graphics::Start();
  if (!mVertexBuffer) {
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    Device::Counters().liveObjects += 2;
  }
  // Static so that its memory serves one upload after another, for all meshes.
  static std::vector<uint32_t> joined;
  joined.clear();
  for (int submesh = 0; submesh < mSubmeshCount; ++submesh)
    joined.insert(joined.end(), Indices(submesh).begin(), Indices(submesh).end());
  Device::Upload(GL_ARRAY_BUFFER, mVertexBuffer, std::as_bytes(std::span(mVertices)));
  Device::Upload(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer, std::as_bytes(std::span(joined)));
}

// A mesh that was never uploaded has no buffers, so it makes no device calls and leaves the count
// of live objects alone.
void Mesh::OnDestroy() {
  Clear();
  if (!mVertexBuffer) return;
  glDeleteBuffers(1, &mVertexBuffer);
  glDeleteBuffers(1, &mIndexBuffer);
  Device::Counters().liveObjects -= 2;
}

void Mesh::Describe(Class<Mesh, Asset>& c) {
  c.Publish("Engine.Mesh");
  c.Method<&New>("New");
  c.Property<&Quad>("quad");
  c.Property<&Cube>("cube");
  c.Property<&Mesh::VertexCount>("vertexCount");
  c.Property<&Mesh::SubmeshCount>("submeshCount");
  c.Property<&Mesh::GetBounds>("bounds");
  c.Method<&Mesh::Copy>("Copy");
  c.Method<&Mesh::Clear>("Clear");
  c.Method<&PositionsOf>("GetPositions");
  c.Method<&Mesh::SetPositions>("SetPositions");
  c.Method<&Mesh::SetColors>("SetColors");
  c.Method<&Mesh::SetNormals>("SetNormals");
  c.Method<&Mesh::SetUVs>("SetUVs");
  c.Method<&Mesh::SetTriangles>("SetTriangles", Defaults(0));
  c.Method<&Mesh::RecalculateNormals>("RecalculateNormals");
}
ENGINE_CLASS(Mesh);

}  // namespace Engine
