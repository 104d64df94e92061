#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Frontier {

using Engine::Vector2;

// What the ground is like at one place.
struct Spot {
  static constexpr float kMountainHeight = 0.5f;

  bool IsWalkable() const { return height > 0 && height < kMountainHeight; }

  // About -1 to 1, with the water's surface at 0.
  float height = 0;
  // 0 is steppe, 1 the thick of a forest.
  float growth = 0;
  float roadDistance = 0;
  float townDistance = 0;
  // One more than the index of its town; 0 on the open sea.
  int region = 0;
};

// A square island, in edit coordinates. It is a function of the seed and the size alone.
class Land {
 public:
  // There is one town in each square of this side.
  static constexpr int kTownSpacing = 80;

  Land(int size, uint32_t seed);

  int Size() const { return mSize; }
  const std::vector<Vector2>& Towns() const { return mTowns; }
  // Of the nearest whole position on the map.
  const Spot& At(Vector2 position) const;
  // From 0 to 1. Each `purpose` is a sequence of its own.
  float Chance(int x, int y, int purpose) const;

 private:
  struct Nearest {
    int town = 0;
    float townDistance = 1e9f;
    float roadDistance = 1e9f;
  };

  float Noise(Vector2 position, int purpose) const;
  float Fractal(Vector2 position, int octaves, int purpose) const;
  Nearest FindNearest(Vector2 position) const;
  Spot Survey(Vector2 position) const;

  int mSize;
  uint32_t mSeed;
  std::vector<Vector2> mTowns;
  std::vector<Spot> mSpots;
};

}  // namespace Frontier
