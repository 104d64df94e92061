#include "engine/math/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

float Range(float min, float max) { return Lerp(min, max, std::generate_canonical<float, 24>(Generator())); }

int Range(int min, int max) {
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

Vector2 InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Range(0.f, 1.f));
}

}  // namespace Engine::Random
