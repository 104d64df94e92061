#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/ui/CanvasContent.h"

namespace Engine {

// Turns a canvas's content into few draws. A graphic joins an earlier batch of the same material and texture
// when it overlaps nothing that is drawn in between, so the picture is that of drawing them one by one.
class CanvasBatches {
 public:
  // Does nothing when no graphic has changed. The geometry is made in the local space of `space`.
  void Update(const CanvasContent& content, const RectTransform& space);
  // `item` tells where all of them sort.
  void AddTo(DrawList& list, const Matrix4& localToWorld, DrawItem item) const;
  int Count() const { return static_cast<int>(mBatchCount); }

 private:
  // Everything that a piece was made from.
  struct Stamp {
    bool operator==(const Stamp&) const = default;

    int32_t graphic = 0;
    int32_t canvas = 0;
    uint32_t rendererVersion = 0;
    uint32_t worldVersion = 0;
    float alpha = 0;
    int channels = 0;
  };

  // One graphic: moved into place, tinted and clipped.
  struct Piece {
    Stamp stamp;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Rect bounds;
  };

  struct Batch {
    void Add(uint32_t piece, const Rect& bounds);

    Handle<Material> material;
    Handle<Texture> texture;
    Handle<Canvas> canvas;
    std::vector<uint32_t> pieces;
    // Around each run of kRunLength pieces, which spares most of the tests for overlap.
    std::vector<Rect> runBounds;
  };

  static void MakePiece(Piece& piece, const CanvasRenderer& renderer, const Matrix4& toCanvas);
  void Assign(const CanvasContent& content);
  Batch& BatchFor(const CanvasContent::Entry& entry, const Rect& bounds);
  bool Overlaps(const Batch& batch, const Rect& bounds) const;
  void FillMesh();

  // One for each entry of the content. Both lists keep their spare elements, for the memory.
  std::vector<Piece> mPieces;
  std::vector<Batch> mBatches;
  size_t mPieceCount = 0;
  size_t mBatchCount = 0;
  // A submesh for each batch.
  Handle<Mesh> mMesh;
  std::vector<uint32_t> mIndices;
};

}  // namespace Engine
