/*
 * Builds an island from a seed by hashing whole coordinates into repeatable chances. The
 * constructor scatters one town in each square, then surveys every whole position once; At only
 * looks up the results. A survey layers smoothed noise into height and growth and flattens the
 * ground near towns and roads. The towns must all exist before the first survey, which measures
 * distances to them.
 */
#include "Land.h"

namespace Frontier {
namespace {

// Fractals take one number for each octave.
enum Purpose { TownX, TownY, RoadEast, RoadNorth, BendX = 10, BendY = 20, Height = 30, Growth = 40 };

// The clamp holds the nearest point between the ends: from (0, 0) to (10, 0), the point (13, 4)
// projects to 1.3, is held at 1, and lies 5 away. The ends must differ, as the run's squared
// length is a divisor.
float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 run = to - from;
  return glm::distance(point,
                       from + run * std::clamp(glm::dot(point - from, run) / glm::dot(run, run), 0.f, 1.f));
}

}  // namespace

Land::Land(int size, uint32_t seed) : mSize(size), mSeed(seed) {
  for (int y = 0; y < size / kTownSpacing; ++y) {
    for (int x = 0; x < size / kTownSpacing; ++x) {
      // Staying within 0.3 to 0.7 keeps a town at least 24 from the sides of its square, so two
      // towns are never closer than 48.
      const Vector2 inSquare = 0.3f + 0.4f * Vector2(Chance(x, y, TownX), Chance(x, y, TownY));
      mTowns.push_back(glm::round((Vector2(x, y) + inSquare) * float{kTownSpacing}));
    }
  }
  for (int y = 0; y <= size; ++y)
    for (int x = 0; x <= size; ++x) mSpots.push_back(Survey(Vector2(x, y)));
}

const Spot& Land::At(Vector2 position) const {
  const glm::ivec2 cell = glm::clamp(glm::ivec2(position + 0.5f), 0, mSize);
  return mSpots[cell.y * (mSize + 1) + cell.x];
}

float Land::Chance(int x, int y, int purpose) const {
  uint32_t hash = mSeed + x * 0x9E3779B1u + y * 0x85EBCA77u + purpose * 0xC2B2AE3Du;
  hash = (hash ^ hash >> 16) * 0x7FEB352Du;
  hash = (hash ^ hash >> 15) * 0x846CA68Bu;
  // 24 bits fit a float exactly, so the result stays below 1.
  return (hash >> 8) / float{1 << 24};
}

float Land::Noise(Vector2 position, int purpose) const {
  const int x = std::floor(position.x), y = std::floor(position.y);
  const float across = glm::smoothstep(0.f, 1.f, position.x - x);
  const auto row = [&](int at) {
    return std::lerp(Chance(x, at, purpose), Chance(x + 1, at, purpose), across);
  };
  return std::lerp(row(y), row(y + 1), glm::smoothstep(0.f, 1.f, position.y - y)) * 2 - 1;
}

float Land::Fractal(Vector2 position, int octaves, int purpose) const {
  float sum = 0, weight = 0.6f;
  for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
    // Each octave is turned against the last, which hides the lattice.
    position = Vector2(1.6f * position.x + 1.2f * position.y, 1.6f * position.y - 1.2f * position.x);
    // The turn also doubles the scale; halving it here leaves the first octave at the caller's.
    // The weights 0.6, 0.3 and so on sum to less than 1.2.
    sum += weight * Noise(position / 2.f, purpose + octave);
  }
  return sum;
}

Land::Nearest Land::FindNearest(Vector2 position) const {
  const int side = mSize / kTownSpacing;
  const glm::ivec2 square(position / float{kTownSpacing});
  Nearest nearest;
  // Nine squares are enough: the town in a point's own square is under 80 away, and one two
  // squares off is over 100.
  for (int y = std::max(square.y - 1, 0); y <= std::min(square.y + 1, side - 1); ++y) {
    for (int x = std::max(square.x - 1, 0); x <= std::min(square.x + 1, side - 1); ++x) {
      const int town = y * side + x;
      if (const float distance = glm::distance(position, mTowns[town]); distance < nearest.townDistance)
        nearest = {town, distance, nearest.roadDistance};
      const auto roadTo = [&](int other) {
        nearest.roadDistance =
            std::min(nearest.roadDistance, DistanceToSegment(position, mTowns[town], mTowns[other]));
      };
      // The western or southern town of a pair decides, so a road is the same from wherever it is
      // looked for.
      if (x + 1 < side && Chance(x, y, RoadEast) < 0.7f) roadTo(town + 1);
      if (y + 1 < side && Chance(x, y, RoadNorth) < 0.6f) roadTo(town + side);
    }
  }
  return nearest;
}

Spot Land::Survey(Vector2 position) const {
  const float townDistance = FindNearest(position).townDistance;
  const Vector2 bend(Fractal(position / 30.f, 2, BendX), Fractal(position / 30.f, 2, BendY));
  // The bend fades to nothing at a town, so that winding roads still meet it.
  const Nearest bent = FindNearest(position + bend * 12.f * glm::smoothstep(0.f, 25.f, townDistance));
  const float edgeDistance = std::min({position.x, position.y, mSize - position.x, mSize - position.y});

  // At the very edge 1.6 is taken from at most 0.17 + 1.05 * 1.1625 = 1.39, so the island always
  // ends in sea.
  const float wild = 0.17f + 1.05f * Fractal(position / 52.f, 5, Height) -
                     1.6f * (1 - glm::smoothstep(0.f, 45.f, edgeDistance));
  // Towns and roads pull the ground towards a lowland, so that they are always dry and passable.
  const float remoteness =
      glm::smoothstep(9.f, 26.f, townDistance) * glm::smoothstep(-1.f, 9.f, bent.roadDistance);
  const float growth = 0.53f + 0.9f * Fractal(position / 24.f, 4, Growth);
  return {.height = std::lerp(0.2f, wild, remoteness),
          .growth = std::lerp(std::min(growth, 0.42f), growth, remoteness),
          .roadDistance = bent.roadDistance,
          .townDistance = townDistance,
          .region = edgeDistance < 8 ? 0 : bent.town + 1};
}

}  // namespace Frontier
