/*
 * Keeps timed line segments in one list and turns them into a line mesh when a draw list collects
 * its sources. Spheres and boxes are broken into calls of Line, which alone checks the platform.
 * The list is a registered draw source just while it holds segments: the first Add starts it, and
 * the pruning hook stops it once the last segment has expired.
 */
#include "engine/gfx/DebugDraw.h"

#include <numeric>

#include "engine/gfx/DrawSource.h"
#include "engine/host/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace Engine::DebugDraw {
namespace {

class Lines final : public DrawSource {
 public:
  static Lines& Get() {
    static auto& lines = *new Lines;
    return lines;
  }

  void Add(Vector3 from, Vector3 to, Color color, float seconds) {
    if (mSegments.empty()) StartDrawing();
    mSegments.push_back({from, to, Color32(color), Time::PreciseNow() + seconds});
  }

  void DropThoseEndedBy(double time) {
    // Written as a negation so that a NaN end is dropped too, and so that kInfinity as the time
    // clears even segments that end at infinity.
    std::erase_if(mSegments, [&](const Segment& segment) { return !(segment.end > time); });
    if (mSegments.empty()) StopDrawing();
  }

  void Collect(DrawList& list) override {
    if (!list.SeesLayer(0)) return;
    FillMesh();
    // The last sorting layer with the highest order puts the lines after whatever ranks lower in
    // the list.
    const DrawItem item{.material = Material::DefaultSprite().Get(),
                        .sortingLayer = SortingLayer::Find("UIWnd"),
                        .sortingOrder = INT32_MAX};
    list.AddMesh(item, *mMesh, 0, Matrix4(1));
  }

 private:
  struct Segment {
    Vector3 from, to;
    Color32 color;
    double end;
  };

  void FillMesh() {
    if (!mMesh) mMesh = Mesh::New();
    mMesh->topology = Topology::Lines;
    std::vector<Vertex>& vertices = mMesh->EditVertices();
    vertices.clear();
    for (const Segment& segment : mSegments) {
      vertices.push_back({segment.from, segment.color});
      vertices.push_back({segment.to, segment.color});
    }
    std::vector<uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    mMesh->SetIndices(indices);
  }

  std::vector<Segment> mSegments;
  Handle<Mesh> mMesh;
};

const FrameHook kExpire(Phase::Overlays, [] { Lines::Get().DropThoseEndedBy(Time::PreciseNow()); });
const FrameHook kReset(Phase::Release, [] { Lines::Get().DropThoseEndedBy(kInfinity); });

}  // namespace

void Line(Vector3 from, Vector3 to, Color color, float seconds) {
  if (CurrentPlatform() == Platform::Editor) Lines::Get().Add(from, to, color, seconds);
}

void WireSphere(Vector3 center, float radius, Color color) {
  constexpr int kSides = 32;
  for (int axis = 0; axis < 3; ++axis) {
    const auto corner = [&](int side) {
      Vector3 point = center;
      point[axis] += radius * std::cos(2 * kPi * side / kSides);
      // Axis 0 gives a circle in xy, 1 in yz and 2 in zx; the modulo wraps z back to x.
      point[(axis + 1) % 3] += radius * std::sin(2 * kPi * side / kSides);
      return point;
    };
    for (int side = 0; side < kSides; ++side) Line(corner(side), corner(side + 1), color);
  }
}

void WireBox(Vector3 center, Vector3 size, Color color) {
  // A corner has a bit for each axis, and an edge joins two that differ in one.
  const auto corner = [&](int bits) {
    // Bits 5 (binary 101) give (1, 0, 1) - 0.5, the corner at +x, -y, +z.
    return center + size * (Vector3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f);
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (int axis : {1, 2, 4}) {
      // Starting just from the end whose bit is clear draws each edge once: 8 corners * 3 axes / 2
      // = 12 lines.
      if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
    }
  }
}

}  // namespace Engine::DebugDraw
