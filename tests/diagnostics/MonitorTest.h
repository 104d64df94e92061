#pragma once

#include <cmath>

#include "diagnostics/monitor/MonitorClock.h"
#include "diagnostics/monitor/PerformanceMonitor.h"
#include "engine/base/ScopeExit.h"
#include "support/EngineTest.h"

namespace Testing {

// The performance monitor on a clock that moves only when the test says so.
template <class Base = EngineTest>
class MonitorTest : public Base {
 public:
  MonitorTest() { gTicks = 1'000'000; }

  static void Wait(double ms) { gTicks += std::llround(ms * 1e6); }
  // A closed section of that length.
  static void Section(std::string_view tag, double ms) {
    XApp::PerformanceMonitor::Begin(tag);
    Wait(ms);
    XApp::PerformanceMonitor::End(tag);
  }

 private:
  static inline int64_t gTicks = 0;
  Engine::ScopedValue<int64_t (*)()> mClock{XApp::MonitorClock::now, +[] { return gTicks; }};
};

}  // namespace Testing
