#include "engine/text/DistanceField.h"

#include <cmath>

namespace Engine {
namespace {

// The coverage of a pixel tells where the edge passes through it. Those points are handed from neighbour to
// neighbour in two sweeps, so the time is linear and the edge keeps its place between pixels.
class EdgeFinder {
 public:
  // With a frame of one cell, so that every cell of the field has eight neighbours.
  EdgeFinder(const Image& coverage, int spread)
      : mWidth(coverage.Width() + 2 * spread + 2),
        mHeight(coverage.Height() + 2 * spread + 2),
        mCoverage(mWidth * mHeight),
        mNearest(mWidth * mHeight) {
    for (int y = 0; y < coverage.Height(); ++y) {
      std::ranges::copy(coverage.Data().subspan(y * coverage.Width(), coverage.Width()),
                        &mCoverage[(y + spread + 1) * mWidth + spread + 1]);
    }
    Seed();
    Sweep(1);
    Sweep(-1);
  }

  Image ToField(float reach) const {
    Image field(mWidth - 2, mHeight - 2, TextureFormat::R8);
    uint8_t* out = field.Data().data();
    for (int y = 1; y < mHeight - 1; ++y) {
      for (int at = y * mWidth + 1; at < (y + 1) * mWidth - 1; ++at) {
        const float distance = std::sqrt(mNearest[at].squared) / (2 * reach);
        *out++ = Color32::ToByte(mCoverage[at] > kFull / 2 ? 0.5f + distance : 0.5f - distance);
      }
    }
    return field;
  }

 private:
  static constexpr int kFull = 255;
  static constexpr float kFar = 1e4f;

  // From a cell's centre to the nearest known point of the edge.
  struct Way {
    float x = kFar, y = kFar, squared = 2 * kFar * kFar;
  };

  // How far from a pixel's centre a straight edge lies that covers that share of it. `steep` and `shallow`
  // are the larger and the smaller part of the edge's unit normal.
  static float EdgeDistance(float share, float steep, float shallow) {
    const float corner = 0.5f * shallow / steep;
    const float lesser = std::min(share, 1 - share);
    if (lesser >= corner) return (0.5f - share) * steep;
    return std::copysign(0.5f * (steep + shallow) - std::sqrt(2 * steep * shallow * lesser), 0.5f - share);
  }

  bool IsOnEdge(const uint8_t* cell) const {
    return *cell > 0 && (*cell < kFull || !cell[-1] || !cell[1] || !cell[-mWidth] || !cell[mWidth]);
  }

  void Seed() {
    constexpr float kStraight = std::numbers::sqrt2_v<float>;
    for (int at = mWidth + 1; at < (mHeight - 1) * mWidth - 1; ++at) {
      const uint8_t* const cell = &mCoverage[at];
      if (!IsOnEdge(cell)) continue;
      const int rising = cell[mWidth + 1] - cell[-mWidth - 1], falling = cell[1 - mWidth] - cell[mWidth - 1];
      float x = rising + falling + kStraight * (cell[1] - cell[-1]);
      float y = rising - falling + kStraight * (cell[mWidth] - cell[-mWidth]);
      // The middle of a hairline has no slope.
      if (x == 0 && y == 0) x = 1;
      const float length = std::sqrt(x * x + y * y);
      x /= length;
      y /= length;
      const auto [shallow, steep] = std::minmax({std::abs(x), std::abs(y)});
      const float distance = EdgeDistance(*cell / float{kFull}, steep, shallow);
      mNearest[at] = {x * distance, y * distance, distance * distance};
    }
  }

  void Borrow(Way& way, int dx, int dy) const {
    const Way& other = (&way)[dy * mWidth + dx];
    const float x = other.x + dx, y = other.y + dy, squared = x * x + y * y;
    if (squared < way.squared) way = {x, y, squared};
  }

  void Sweep(int up) {
    for (int row = 1; row < mHeight - 1; ++row) {
      Way* const cells = &mNearest[(up > 0 ? row : mHeight - 1 - row) * mWidth];
      for (int x = 1; x < mWidth - 1; ++x) {
        for (int dx = -1; dx <= 1; ++dx) Borrow(cells[x], dx, -up);
        Borrow(cells[x], -1, 0);
      }
      for (int x = mWidth - 2; x > 0; --x) Borrow(cells[x], 1, 0);
    }
  }

  int mWidth;
  int mHeight;
  std::vector<uint8_t> mCoverage;
  std::vector<Way> mNearest;
};

}  // namespace

Image MakeDistanceField(const Image& coverage, int spread) {
  return EdgeFinder(coverage, spread).ToField(spread + 1.f);
}

}  // namespace Engine
