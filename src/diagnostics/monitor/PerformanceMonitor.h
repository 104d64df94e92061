#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Singleton.h"
#include "diagnostics/monitor/FrameStats.h"
#include "diagnostics/monitor/TagPerformanceSummary.h"
#include "engine/base/OrderedMap.h"

namespace XApp {

class ExportConfig;

// When the monitor writes a report by itself, counted in monitored frames.
enum class OutputFrequency : int32_t { Manual, RealTime, PerFrame, Per10Frames, Per60Frames, Per300Frames };

// One open section.
struct CallStackItem {
  int32_t tagId = 0;
  int64_t startTimestamp = 0;
  // Open sections of the same tag when this one was opened.
  uint8_t nestLevel = 0;
  // Ticks spent in closed sections of the same tag directly inside this one.
  int64_t childrenTime = 0;
};

// The open sections of one tag, newest on top.
class CallStack {
 public:
  explicit CallStack(int capacity = 16) { _items.reserve(capacity); }

  void Push(const CallStackItem& item) { _items.push_back(item); }
  // Both throw an InvalidOperationError on an empty stack.
  CallStackItem Pop();
  const CallStackItem& Peek() const;
  void AddChildrenTimeToTop(int64_t childrenTime) {
    if (!_items.empty()) _items.back().childrenTime += childrenTime;
  }
  void Clear() { _items.clear(); }
  int32_t Count() const { return static_cast<int32_t>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }

 private:
  std::vector<CallStackItem> _items;
};

// Sizes of the monitor's containers.
struct PerformanceMemoryInfo {
  int32_t activeCallStacks = 0;
  int32_t frameDataCount = 0;
  int32_t queuedFrameCount = 0;
  int32_t cachedActiveTagsCapacity = 0;
  int32_t cachedFrameStatsCapacity = 0;
  int64_t totalBeginCalls = 0;
  int64_t totalEndCalls = 0;

  // Without the two capacities.
  std::string ToString() const;
  static void Describe(Engine::Class<PerformanceMemoryInfo>& c);
};

// The counters of GetMonitorStats.
struct MonitorStats {
  int64_t beginCalls = 0;
  int64_t endCalls = 0;
  // Call stacks held, empty ones included.
  int32_t activeStacks = 0;
  int32_t frameDataCount = 0;

  static void Describe(Engine::Class<MonitorStats>& c);
};

// What one Begin and one End cost, in nanoseconds.
struct PerformanceBenchmark {
  double avgBeginTimeNs = 0;
  double avgEndTimeNs = 0;

  static void Describe(Engine::Class<PerformanceBenchmark>& c);
};

// Opens a section for the life of a block, and closes it on every way out. A moved-from scope closes nothing.
class PerformanceScope {
 public:
  explicit PerformanceScope(std::string tag);
  PerformanceScope(PerformanceScope&& other) noexcept;
  PerformanceScope& operator=(PerformanceScope&&) = delete;
  ~PerformanceScope();

  // Closes the section now, once.
  void Dispose();
  const std::string& Tag() const { return _tag; }

  // For scripts, which close the section with End or Dispose: the collector never closes it.
  static std::shared_ptr<PerformanceScope> ForScripts(std::string tag);

  static void Describe(Engine::Class<PerformanceScope>& c);

 private:
  struct Detached {};
  PerformanceScope(std::string tag, Detached) : _tag(std::move(tag)), mClosesAtEnd(false) {}

  std::string _tag;
  bool mOpen = true;
  // False for a scope in a script's hands, whose end of life comes at no point of the script's choosing.
  bool mClosesAtEnd = true;
};

// A scope that does nothing.
class EmptyScope : public XFrameWork::Singleton<EmptyScope> {
 public:
  EmptyScope() = default;
  void Dispose() {}

  static void Describe(Engine::Class<EmptyScope>& c);
};

// The process-wide profiler of sections that code marks by name. Each tag keeps its own stack of open
// sections; a closed one is filed under its tag in the frame in which it was closed. The frames are opened
// lazily by the first Begin or End in each engine frame, so a frame without sections leaves no trace.
//
// Main thread only. A warning that Begin or End logs reaches the scripts at once, and they may call back in.
class PerformanceMonitor {
 public:
  using FrameList = std::vector<std::shared_ptr<FrameStats>>;
  using TagStats = Engine::OrderedMap<std::string, std::shared_ptr<TagPerformanceSummary>>;

  static constexpr int32_t MAX_FRAME_HISTORY = 300;
  static constexpr int32_t INITIAL_STACK_CAPACITY = 16;
  static constexpr int32_t MAX_CALL_STACK_DEPTH = 32;

  // Both ignore an empty tag, and do nothing while the monitor is off.
  static void Begin(std::string_view tag);
  static void End(std::string_view tag);
  static PerformanceScope Scope(std::string tag) { return PerformanceScope(std::move(tag)); }

  static bool IsTagBeingMonitored(std::string_view tag);
  static int32_t GetTagNestLevel(std::string_view tag);
  // Open sections of every tag together.
  static int32_t GetOpenSectionCount();

  // These two hand out the same list on every call, refilled by the next call; copy it to keep it.
  static const std::shared_ptr<std::vector<std::string>>& GetActiveMonitoringTags();
  // The newest kept frames, oldest first. A frame stays valid while the monitor keeps it, and is then reused.
  static const std::shared_ptr<FrameList>& GetRecentFramesStats(int32_t frameCount = 30);
  // A new map, in the order in which the tags first appear in those frames.
  static TagStats GenerateTagStats(int32_t frameCount = 30);
  static std::string GetSummary(int32_t frameCount = 30);

  static void ExportNow();
  // Keeps the object itself; null keeps a new one with the defaults.
  static void SetExportConfig(std::shared_ptr<ExportConfig> config);
  static const std::shared_ptr<ExportConfig>& GetExportConfig();

  // Drops every section, frame and counter. Tag ids, pools and settings stay.
  static void Clear();
  static void ForceCleanupEmptyStacks();

  static PerformanceBenchmark GetPerformanceBenchmark(int32_t iterations = 10000);
  static PerformanceMemoryInfo GetMemoryInfo();
  static MonitorStats GetMonitorStats();

  static bool IsEnabled();
  static void SetIsEnabled(bool enabled);
  static OutputFrequency GetOutputFrequency();
  static void SetOutputFrequency(OutputFrequency frequency);

  static void Describe(Engine::Class<PerformanceMonitor>& c);

 private:
  static void UpdateCurrentFrame();
  static void CleanupOldFrames();
  static void HandleAutoOutput();
};

}  // namespace XApp
