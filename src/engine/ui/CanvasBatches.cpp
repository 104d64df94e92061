/*
 * Builds one mesh out of the graphics of a canvas, with a submesh for each group of them that can
 * be drawn together. Update compares a stamp for each entry and remakes only the pieces whose
 * stamp differs. If one did, or the number of entries changed, Assign sorts the pieces into
 * batches afresh and FillMesh joins them. Batches hold indexes into the pieces, which stand in the
 * order of the content's entries. AddTo hands the submeshes to a draw list, so it shows the state
 * of the last Update.
 */
#include "engine/ui/CanvasBatches.h"

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr size_t kRunLength = 16;

Rect Around(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Without vertices the result is inside out, from infinity to minus infinity. MakePiece gives such
// a piece no indices, so Assign leaves it out.
Rect Around(std::span<const Vertex> vertices) {
  Vector2 min(kInfinity), max(-kInfinity);
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, Vector2(vertex.position));
    max = glm::max(max, Vector2(vertex.position));
  }
  return Rect::FromMinMax(min, max);
}

void KeepChannels(Vertex& vertex, int channels) {
  if (!(channels & Canvas::kUv1)) vertex.uv1 = {};
  if (!(channels & Canvas::kUv2)) vertex.uv2 = {};
  // Normal and tangent go back to what a new Vertex has, which need not be zero.
  if (!(channels & Canvas::kNormal)) vertex.normal = Vertex().normal;
  if (!(channels & Canvas::kTangent)) vertex.tangent = Vertex().tangent;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Color32(Lerp(a.color.ToColor(), b.color.ToColor(), t)),
          Lerp(a.uv0, b.uv0, t),           Lerp(a.uv1, b.uv1, t),
          Lerp(a.uv2, b.uv2, t),           Lerp(a.normal, b.normal, t),
          Lerp(a.tangent, b.tangent, t)};
}

// Keeps what lies on one side of a line: `side` is 1 for the greater coordinates, and -1 for the lesser.
void CutAway(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Axis axis, float line,
             float side) {
  // The distance to the line, negative on the side to remove. With the line at 10 and side 1, a
  // triangle at 4, 14, 14 has depths -6, 4, 4: its first edge is cut at -6 / (-6 - 4) = 0.6 of the
  // way and its last at 4 / (4 + 6) = 0.4, both landing on 10.
  const auto depth = [&](uint32_t index) { return (vertices[index].position[axis] - line) * side; };
  const size_t oldCount = indices.size();
  for (size_t first = 0; first < oldCount; first += 3) {
    // One line leaves a triangle at most four corners, which the fan below turns into two
    // triangles. With none kept, nothing is added.
    std::array<uint32_t, 4> kept;
    size_t count = 0;
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t from = indices[first + corner], to = indices[first + (corner + 1) % 3];
      if (depth(from) >= 0) kept[count++] = from;
      if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
      kept[count++] = static_cast<uint32_t>(vertices.size());
      vertices.push_back(Between(vertices[from], vertices[to], depth(from) / (depth(from) - depth(to))));
    }
    for (size_t last = 2; last < count; ++last)
      indices.insert(indices.end(), {kept[0], kept[last - 1], kept[last]});
  }
  // The new triangles were appended behind the old ones in the same order, so the old block can go
  // at once. Vertices that were cut off stay in the list, unused.
  indices.erase(indices.begin(), indices.begin() + static_cast<ptrdiff_t>(oldCount));
}

}  // namespace

void CanvasBatches::MakePiece(Piece& piece, const CanvasRenderer& renderer, const Matrix4& toCanvas) {
  piece.vertices.clear();
  piece.indices.clear();
  Color tint = renderer.GetColor();
  tint.a *= piece.stamp.alpha;
  const VertexCollector& mesh = renderer.GetMesh();
  // Empty indices are what keeps a piece out of the batches. Its bounds may then be stale, as they
  // are not read.
  if (renderer.IsCulled() || !(tint.a > 0)) return;

  piece.vertices.assign(mesh.Vertices().begin(), mesh.Vertices().end());
  bool isSeen = false;
  for (Vertex& vertex : piece.vertices) {
    vertex.position = MultiplyPoint(toCanvas, vertex.position);
    if (tint != kWhite) vertex.color = Color32(vertex.color.ToColor() * tint);
    KeepChannels(vertex, piece.stamp.channels);
    // Judged after the tint, so a mesh whose corners are all fully transparent gets no indices
    // either.
    isSeen |= vertex.color.a > 0;
  }
  if (isSeen) piece.indices.assign(mesh.Indices().begin(), mesh.Indices().end());
  piece.bounds = Around(piece.vertices);

  const std::optional<Rect>& clip = renderer.ClipRect();
  if (!clip) return;
  // Copies from before the cuts, so a side is cut only where the graphic reaches beyond it. The
  // clip rectangle is in the root canvas's space, so `toCanvas` has to lead there too.
  const Vector2 min = piece.bounds.Min(), max = piece.bounds.Max();
  for (Axis axis : kAxes) {
    if (min[axis] < clip->Min()[axis]) CutAway(piece.vertices, piece.indices, axis, clip->Min()[axis], 1);
    if (max[axis] > clip->Max()[axis]) CutAway(piece.vertices, piece.indices, axis, clip->Max()[axis], -1);
  }
  piece.bounds = Rect::FromMinMax(glm::max(min, clip->Min()), glm::min(max, clip->Max()));
}

void CanvasBatches::Update(const CanvasContent& content, const RectTransform& space) {
  const std::vector<CanvasContent::Entry>& entries = content.Entries();
  bool hasChanged = Change(mPieceCount, entries.size());
  if (mPieces.size() < mPieceCount) mPieces.resize(mPieceCount);
  const Matrix4 worldToCanvas = space.WorldToLocal();
  for (size_t i = 0; i < mPieceCount; ++i) {
    const CanvasContent::Entry& entry = entries[i];
    const Graphic& graphic = *entry.graphic;
    const Stamp stamp{graphic.GetInstanceID(),         entry.canvas->GetInstanceID(),
                      graphic.GetRenderer().Version(), entry.rect->WorldVersion(),
                      content.AlphaOf(entry),          entry.canvas->AdditionalChannels()};
    if (!Change(mPieces[i].stamp, stamp)) continue;
    MakePiece(mPieces[i], graphic.GetRenderer(), worldToCanvas * entry.rect->LocalToWorld());
    hasChanged = true;
  }
  if (!hasChanged) return;
  // Which batch a piece may join depends on the bounds of those before it, so one changed graphic
  // is enough to redo them all.
  Assign(content);
  FillMesh();
}

void CanvasBatches::Assign(const CanvasContent& content) {
  for (Batch& batch : std::span(mBatches).first(std::exchange(mBatchCount, 0))) {
    batch.material = nullptr;
    batch.texture = nullptr;
    batch.pieces.clear();
    batch.runBounds.clear();
  }
  for (uint32_t i = 0; i < mPieceCount; ++i) {
    const Piece& piece = mPieces[i];
    if (!piece.indices.empty()) BatchFor(content.Entries()[i], piece.bounds).Add(i, piece.bounds);
  }
}

// The earliest that will do, which leaves the most choice to what is drawn over this graphic.
CanvasBatches::Batch& CanvasBatches::BatchFor(const CanvasContent::Entry& entry, const Rect& bounds) {
  const CanvasRenderer& renderer = entry.graphic->GetRenderer();
  Batch* found = nullptr;
  // Goes from the last batch to the first. A match is noted before the overlap test, since a
  // graphic may join a batch that it overlaps: it is appended there and drawn on top. It must not
  // go past an overlapped batch, which would then be painted over it. With batches A and B, a
  // graphic that matches only A joins it if clear of B, and otherwise starts a third.
  for (size_t i = mBatchCount; i-- > 0;) {
    Batch& batch = mBatches[i];
    // The canvas must match too, because AddTo takes the layer and the visibility of a whole batch
    // from it.
    if (batch.material == renderer.GetMaterial() && batch.texture == renderer.GetTexture() &&
        batch.canvas == entry.canvas) {
      found = &batch;
    }
    if (i > 0 && Overlaps(batch, bounds)) break;
  }
  if (found) return *found;

  if (mBatches.size() == mBatchCount) mBatches.emplace_back();
  Batch& added = mBatches[mBatchCount++];
  added.material = renderer.GetMaterial();
  added.texture = renderer.GetTexture();
  added.canvas = entry.canvas;
  return added;
}

void CanvasBatches::Batch::Add(uint32_t piece, const Rect& bounds) {
  // Pieces 0 to 15 share the first run, and piece 16 opens the second.
  if (pieces.size() % kRunLength == 0) runBounds.push_back(bounds);
  runBounds.back() = Around(runBounds.back(), bounds);
  pieces.push_back(piece);
}

// From the back, where an overlap is most likely.
bool CanvasBatches::Overlaps(const Batch& batch, const Rect& bounds) const {
  for (size_t run = batch.runBounds.size(); run-- > 0;) {
    if (!batch.runBounds[run].Overlaps(bounds)) continue;
    // The last run may be short: with 20 pieces, run 1 covers 16 to 19.
    const size_t end = std::min((run + 1) * kRunLength, batch.pieces.size());
    for (size_t i = run * kRunLength; i < end; ++i) {
      if (mPieces[batch.pieces[i]].bounds.Overlaps(bounds)) return true;
    }
  }
  return false;
}

void CanvasBatches::FillMesh() {
  if (!mMesh) mMesh = Mesh::New();
  mMesh->Clear();
  for (int submesh = 0; submesh < Count(); ++submesh) {
    std::vector<Vertex>& vertices = mMesh->EditVertices();
    mIndices.clear();
    for (uint32_t index : mBatches[submesh].pieces) {
      const Piece& piece = mPieces[index];
      const auto base = static_cast<uint32_t>(vertices.size());
      vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
      // A piece counts its corners from 0, but all share one vertex list: after a first piece of 4
      // vertices, corner 0 of the next becomes 4.
      for (uint32_t corner : piece.indices) mIndices.push_back(base + corner);
    }
    mMesh->SetIndices(mIndices, submesh);
  }
}

void CanvasBatches::AddTo(DrawList& list, const Matrix4& localToWorld, DrawItem item) const {
  // Submesh and batch have the same index. The mesh exists whenever there is a batch, since Update
  // fills it right after assigning them.
  for (int submesh = 0; submesh < Count(); ++submesh) {
    const Batch& batch = mBatches[submesh];
    if (!batch.canvas->IsSeenBy(list)) continue;
    item.material = (batch.material ? batch.material : Graphic::DefaultMaterial()).Get();
    item.texture = batch.texture.Get();
    item.layer = batch.canvas->GetSceneObject()->Layer();
    list.AddMesh(item, *mMesh, submesh, localToWorld);
  }
}

}  // namespace Engine
