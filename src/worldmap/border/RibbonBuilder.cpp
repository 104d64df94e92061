/*
 * Turns a line, fed segment by segment, into pairs of vertices joined by quads. Begin empties the
 * buffers, AddSegment lays a quad up to the next point, CloseLoop joins the two ends of a closed
 * line, and Upload hands the result to a mesh. Each quad hangs on the last pair in the buffer, so
 * the first segment after Begin has to begin a strip.
 */
#include "worldmap/border/RibbonBuilder.h"

namespace XFrameWork::SuperMap {
namespace {

bool IsStraightOn(Vector3 direction, Vector3 before) { return glm::dot(direction, before) == 1; }

// Half the signed sine of the turn, in widths: from +x to +z it gives -0.5, from +x to -z it gives
// 0.5.
float ShearOf(Vector3 direction, Vector3 before) {
  return (direction.x * before.z - direction.z * before.x) * 0.5f;
}

}  // namespace

void RibbonBuilder::Begin(float width) {
  mWidth = width;
  mFixUV = 0;
  mVertices.clear();
  mIndices.clear();
}

void RibbonBuilder::AddPair(Vector3 center, Vector3 padding, Color color, Vector2 u) {
  mVertices.push_back({center - padding, Engine::Color32(color), {u[0], 0, 0, 0}});
  mVertices.push_back({center + padding, Engine::Color32(color), {u[1], 1, 0, 0}});
}

void RibbonBuilder::Mitre(size_t pair, Vector3 padding, float fix) {
  mVertices[pair].position -= padding;
  mVertices[pair].uv0.x -= fix;
  mVertices[pair + 1].position += padding;
  mVertices[pair + 1].uv0.x += fix;
}

// The pair is doubled because one vertex can't hold U with both signs. A corner at U 3 turning
// from +x to +z becomes 3.5 and 2.5, the copies -3.5 and -2.5, and a segment two widths long then
// ends at -1 on both sides.
void RibbonBuilder::Turn(Vector3 direction) {
  const size_t corner = mVertices.size() - 2;
  mFixUV = ShearOf(direction, mLastDirection);
  Mitre(corner, Padding(direction), mFixUV);
  for (size_t side : {corner, corner + 1}) {
    Engine::Vertex copy = mVertices[side];
    copy.uv0.x = -copy.uv0.x;
    mVertices.push_back(copy);
  }
}

void RibbonBuilder::AddSegment(Vector3 from, Vector3 to, Color color, bool beginsStrip) {
  const Vector3 run = to - from;
  const Vector3 direction = Engine::Normalized(run);
  if (beginsStrip) {
    AddPair(from, Padding(direction), color, {0, 0});
  } else if (IsStraightOn(direction, mLastDirection)) {
    mFixUV = 0;
  } else {
    Turn(direction);
  }
  mLastDirection = direction;

  // Read after Turn, so that at a corner it names the copied pair, and otherwise the pair shared
  // with the last segment.
  const uint32_t start = mVertices.size() - 2;
  const float length = std::abs(run.x == 0 ? run.z : run.x) / mWidth;
  AddPair(to, Padding(direction), color,
          {mVertices[start].uv0.x + length - mFixUV, mVertices[start + 1].uv0.x + length + mFixUV});
  mIndices.insert(mIndices.end(), {start, start + 1, start + 2, start + 1, start + 3, start + 2});
}

void RibbonBuilder::CloseLoop(Vector3 firstSegment, Vector3 lastSegment, size_t startVertex) {
  const Vector3 first = Engine::Normalized(firstSegment), last = Engine::Normalized(lastSegment);
  if (IsStraightOn(first, last)) return;
  mFixUV = ShearOf(first, last);
  Mitre(mVertices.size() - 2, Padding(first), mFixUV);
  // The start pair lies on the far side of the corner, so its shear has the opposite sign.
  Mitre(startVertex, Padding(last), -mFixUV);
}

void RibbonBuilder::Upload(Engine::Mesh& mesh) const {
  mesh.Clear();
  mesh.SetVertices(mVertices);
  mesh.SetIndices(mIndices);
}

}  // namespace XFrameWork::SuperMap
