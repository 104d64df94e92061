#include "Support.h"
#include "scene/spatial/DynamicField.h"

namespace {

using XFrameWork::DynamicField;

// A square grid of points one unit apart, so that a circle has the same hits whatever the count.
template <int Count>
void PointQueries(benchmark::State& state) {
  const int side = static_cast<int>(std::sqrt(Count));
  for (int i = 1; i < Count; ++i)
    DynamicField::Add(static_cast<float>(i % side), static_cast<float>(i / side));
  const int center = DynamicField::Add(static_cast<float>(side / 2), static_cast<float>(side / 2));
  for (auto _ : state) benchmark::DoNotOptimize(DynamicField::QueryCircle(center, 3));
  DynamicField::Clear();
}
BENCHMARK(PointQueries<50000>)->Name("PointQueries/Ours");
BENCHMARK(PointQueries<5000>)->Name("PointQueries/Reference");

}  // namespace
