#pragma once

#include "engine/gfx/Mesh.h"
#include "worldmap/data/XSuperMapDefine.h"

namespace XFrameWork::SuperMap {

// Lays strips of quads along lines on the ground. Vertices come in pairs: first the right side, with V = 0,
// then the left, with V = 1. U grows by 1 for each width, and changes its sign at every turn. The mitres are
// exact for right angles.
class RibbonBuilder {
 public:
  // Forgets what was built, and keeps the memory.
  void Begin(float width);
  // Begins a strip, or goes on from the end of the last segment.
  void AddSegment(Vector3 from, Vector3 to, Color color, bool beginsStrip);
  // Mitres the last pair with the pair at `startVertex`, where the line has come back to its start.
  void CloseLoop(Vector3 firstSegment, Vector3 lastSegment, size_t startVertex);
  void Upload(Engine::Mesh& mesh) const;

  size_t VertexCount() const { return mVertices.size(); }

 private:
  // Half the width, to the left.
  Vector3 Padding(Vector3 direction) const { return Vector3(-direction.z, 0, direction.x) * (mWidth * 0.5f); }
  void AddPair(Vector3 center, Vector3 padding, Color color, Vector2 u);
  // Widens a pair by the padding of the segment that it meets, and shears its U by `fix`.
  void Mitre(size_t pair, Vector3 padding, float fix);
  void Turn(Vector3 direction);

  float mWidth = 1;
  // The shear of the last turn. It carries over into the next strip.
  float mFixUV = 0;
  Vector3 mLastDirection;
  std::vector<Engine::Vertex> mVertices;
  std::vector<uint32_t> mIndices;
};

}  // namespace XFrameWork::SuperMap
