#include "Support.h"
#include "diagnostics/monitor/MonitorClock.h"
#include "diagnostics/monitor/PerformanceMonitor.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/ToText.h"
#include "engine/scene/Frame.h"

namespace {

using namespace XApp;

constexpr size_t kTags = 50;

// One Begin and one End, turn by turn among 50 tags, against the two clock readings that they must take.
void MonitorPairOurs(benchmark::State& state) {
  const Bench::Session session;
  std::vector<std::string> tags;
  for (size_t i = 0; i < kTags; ++i) tags.push_back(Engine::Concat("Section_", i));
  Engine::Frame::Run();
  // Warm: each tag has its stack, its record in the open frame and all the detail slots it will use.
  for (int round = 0; round < TagFrameRecord::MAX_CAPACITY + 1; ++round) {
    for (const std::string& tag : tags) {
      PerformanceMonitor::Begin(tag);
      PerformanceMonitor::End(tag);
    }
  }
  const Bench::AllocationCounter allocations(state);
  size_t turn = 0;
  for (auto _ : state) {
    const std::string& tag = tags[turn];
    turn = turn + 1 == kTags ? 0 : turn + 1;
    PerformanceMonitor::Begin(tag);
    PerformanceMonitor::End(tag);
  }
  PerformanceMonitor::Clear();
}
BENCHMARK(MonitorPairOurs)->Name("MonitorPair/Ours");

void MonitorPairReference(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(MonitorClock::Source::now());
    benchmark::DoNotOptimize(MonitorClock::Source::now());
  }
}
BENCHMARK(MonitorPairReference)->Name("MonitorPair/Reference");

}  // namespace

namespace {

// A script's error line: its traceback and the native frames between it and the line, with a listener that
// reads them, against the same line as a warning, which has no stack.
void ErrorLine(benchmark::State& state, std::string_view level) {
  Bench::Session session;
  Engine::Log::EchoToConsole(false);
  size_t heard = 0;
  const Engine::Log::Listener listener([&](const Engine::LogEntry& line) { heard += line.stack.size(); });
  session.TimeLua(state,
                  Engine::Concat("local log = XFrameWork.XLog.", level,
                                 "\nlocal function report(i) log('the quest table has no entry ', i) end"),
                  "report(i)");
  Engine::Log::EchoToConsole(true);
  state.counters["stack"] = static_cast<double>(heard) / static_cast<double>(state.items_processed());
}
BENCHMARK_CAPTURE(ErrorLine, Ours, "LogError");
BENCHMARK_CAPTURE(ErrorLine, Reference, "LogWarning");

// An engine error raised and logged outside of any script, which names the native frames of ours.
void NativeErrorLine(benchmark::State& state) {
  const Bench::Session session;
  Engine::Log::EchoToConsole(false);
  for (auto _ : state) Engine::Guarded([] { Engine::ThrowOutOfRange(3, 2); });
  Engine::Log::EchoToConsole(true);
}
BENCHMARK(NativeErrorLine);

}  // namespace
