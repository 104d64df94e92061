#pragma once

#include <chrono>
#include <cstdint>
#include <type_traits>

namespace XApp {

// The clock of the performance monitor: monotonic, in ticks of one nanosecond. Tests replace it.
struct MonitorClock {
  using Source = std::chrono::steady_clock;
  static_assert(std::is_same_v<Source::period, std::nano>, "a tick is meant to be a nanosecond");

  static constexpr int64_t kTicksPerSecond = 1'000'000'000;

  static inline int64_t (*now)() = [] {
    return static_cast<int64_t>(Source::now().time_since_epoch().count());
  };

  static int64_t Now() { return now(); }
  static double ToMs(int64_t ticks) { return static_cast<double>(ticks) * 1000.0 / kTicksPerSecond; }
};

}  // namespace XApp
