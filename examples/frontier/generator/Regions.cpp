/*
 * Turns the regions of a land into closed outlines, with their points shared out over a 20 by 20
 * grid of chunks. TraceBorders offers the lower side of each plot to one Tracer, which skips sides
 * inside a region or already traced and otherwise walks the whole outline with the region on its
 * left. The traced edges and the next point index of each region carry over from one outline to
 * the next.
 */
#include "Regions.h"

#include <set>

namespace Frontier {
namespace {

using namespace XFrameWork::SuperMap;
using glm::ivec2;

constexpr int kChunksPerSide = 20;
constexpr float kInset = 0.5f;

ivec2 LeftOf(ivec2 heading) { return {-heading.y, heading.x}; }

// The right-hand side of a plot, for one who crosses it in that heading.
struct Edge {
  std::array<int, 4> Key() const { return {plot.x, plot.y, heading.x, heading.y}; }
  ivec2 plot, heading;
};

class Tracer {
 public:
  explicit Tracer(const Land& land) : mLand(land) {
    mInfo = {.row = kChunksPerSide,
             .col = kChunksPerSide,
             .chunkSize = land.Size() / kChunksPerSide,
             .borderWidth = 1};
    const float size = mInfo.chunkSize;
    for (int id = 0; id < kChunksPerSide * kChunksPerSide; ++id) {
      const float left = id % kChunksPerSide * size, bottom = id / kChunksPerSide * size;
      mInfo.chunks.push_back(
          {.chunkId = id, .top = bottom + size, .left = left, .right = left + size, .bottom = bottom});
    }
  }

  // Does nothing unless the edge is on an outline that has not been traced yet.
  void TraceFrom(Edge edge) {
    const int region = RegionOfPlot(mLand, edge.plot);
    if (region == 0 || RegionOfPlot(mLand, edge.plot - LeftOf(edge.heading)) == region ||
        mTraced.contains(edge.Key()))
      return;
    // The closing edge fails to insert but still adds its point, so the first corner is repeated
    // at the end. A lone plot gives five points, 0 to 4, and the region's next outline starts at
    // 6.
    for (bool isOpen = true; isOpen;) {
      isOpen = mTraced.insert(edge.Key()).second;
      const Edge next = Follow(edge, region);
      AddPoint(region, CornerBetween(edge, next));
      edge = next;
    }
    // A gap in the indexes keeps the region's next outline apart.
    ++mNextIndex[region];
  }

  const XSuperMapBorderInfo& Info() const { return mInfo; }

 private:
  // Tries a left turn within the plot, then a right turn round the corner into the diagonal plot,
  // then straight on. The order matters: the diagonal plot counts only if the one ahead is in the
  // region.
  Edge Follow(Edge edge, int region) const {
    const ivec2 left = LeftOf(edge.heading), ahead = edge.plot + edge.heading;
    if (RegionOfPlot(mLand, ahead) != region) return {edge.plot, left};
    if (RegionOfPlot(mLand, ahead - left) == region) return {ahead - left, -left};
    return {ahead, edge.heading};
  }

  // Works in half plots from the plot's centre. Plot (0, 0) with heading (1, 0) has its corner at
  // (4, 0); a left turn there moves the point inwards to (3.5, 0.5), and going straight on to (4,
  // 0.5).
  static Vector2 CornerBetween(Edge edge, Edge next) {
    const ivec2 left = LeftOf(edge.heading);
    const ivec2 inward = next.heading == edge.heading ? left : left + LeftOf(next.heading);
    return Vector2(2 * edge.plot + 1 + edge.heading - left) * (kPlotSize / 2.f) + Vector2(inward) * kInset;
  }

  void AddPoint(int region, Vector2 point) {
    const ivec2 chunk = ivec2(point) / mInfo.chunkSize;
    mInfo.chunks[chunk.y * kChunksPerSide + chunk.x].pointDatas.push_back(
        {region, mNextIndex[region]++, {point.x, 0, point.y}});
  }

  const Land& mLand;
  XSuperMapBorderInfo mInfo;
  std::set<std::array<int, 4>> mTraced;
  std::map<int, int> mNextIndex;
};

}  // namespace

int RegionOfPlot(const Land& land, ivec2 plot) {
  return land.At((Vector2(plot) + 0.5f) * float{kPlotSize}).region;
}

// Compares the opposite corners of a box round the position. A border that cuts off a single
// corner still parts one of the two pairs.
bool IsOnBorder(const Land& land, Vector2 position) {
  const auto regionAt = [&](float x, float y) {
    return RegionOfPlot(land, ivec2(position + Vector2(x, y)) / kPlotSize);
  };
  // It reaches further north, where the crown of a tree would hide the line.
  return regionAt(-1.3f, -1) != regionAt(1.3f, 2) || regionAt(1.3f, -1) != regionAt(-1.3f, 2);
}

XSuperMapBorderInfo TraceBorders(const Land& land) {
  Tracer tracer(land);
  // One heading is enough, because a closed outline along the axes must run in the direction (1,
  // 0) somewhere.
  for (int y = 0; y < land.Size() / kPlotSize; ++y)
    for (int x = 0; x < land.Size() / kPlotSize; ++x) tracer.TraceFrom({{x, y}, {1, 0}});
  return tracer.Info();
}

}  // namespace Frontier
