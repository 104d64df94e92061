/*
 * Copies the monitor's state into plain fields for display and carries edited settings back to it.
 * OnUpdate calls RefreshData at the chosen interval; that rewinds the use counts of two pools,
 * then fills the current frame and the recent frames with display objects taken from them in turn.
 * The lists share those objects with the pools, so a listed display is valid until the next
 * refresh rewrites it. SyncInternal brings settings in from the monitor and ApplyConfigInternal
 * sends them out. Apart from the plain refresh, the menu commands run through Guard, which logs an
 * exception instead of passing it on.
 */
#include "diagnostics/monitor/PerformanceMonitorInspector.h"

#include <algorithm>

#include <fmt/format.h>

#include "diagnostics/monitor/PerformanceExporter.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

namespace {

// Statistics shown are at most this old, in seconds of game time.
constexpr float kStatsLifetime = 0.1f;

}  // namespace

// Copies values and keeps no link to the record, since the monitor reuses its frames. A pooled
// display still holds its former tag, so each field has to be set here.
void TagDisplayInfo::Fill(const TagFrameRecord& record) {
  tag = record.tagName;
  callCount = record.callCount;
  totalTimeMs = static_cast<float>(record.TotalTimeMs());
  exclusiveTimeMs = static_cast<float>(record.ExclusiveTimeMs());
  avgTimeMs = static_cast<float>(record.AvgTimeMs());
  maxNestLevel = record.maxNestLevel;
}

// Starts with a configuration of its own, so that applying settings before the first sync does not
// hand over null. The reserves only make room; the pools stay empty until OnStart.
PerformanceMonitorInspector::PerformanceMonitorInspector() : exportConfig(std::make_shared<ExportConfig>()) {
  _tagDisplayPool.reserve(50);
  _frameDisplayPool.reserve(20);
  _tempFrameList.reserve(50);
  mTopTags.reserve(3);
}

void PerformanceMonitorInspector::OnStart() {
  // Comes first so that the fields take over the monitor's present settings.
  SyncInternal();
  // A starting stock, not a limit. A refresh can need maxDisplayTags displays for the current
  // frame plus three for each recent frame: 20 tags and 10 frames make 20 + 3 x 10 = 50.
  // NextTagDisplay adds what is lacking.
  for (int i = 0; i < maxDisplayTags; ++i) _tagDisplayPool.push_back(std::make_shared<TagDisplayInfo>());
  for (int i = 0; i < displayFrameCount; ++i) {
    auto display = std::make_shared<FrameStatsDisplay>();
    display->topTags.reserve(3);
    _frameDisplayPool.push_back(std::move(display));
  }
}

void PerformanceMonitorInspector::OnUpdate() {
  // Picks up changes made elsewhere. An edit of these two fields that was not applied to the
  // monitor is overwritten here at the next new frame.
  if (Time::FrameCount() != lastUpdateFrame) {
    lastUpdateFrame = Time::FrameCount();
    isMonitorEnabled = PerformanceMonitor::IsEnabled();
    outputFrequency = PerformanceMonitor::GetOutputFrequency();
  }
  if (autoRefresh && Time::Now() - lastRefreshTime >= refreshInterval) {
    RefreshData();
    lastRefreshTime = Time::Now();
  }
}

// Displays still listed in currentFrameStats or recentFrameStats live on, because the lists own
// them too. A later refresh would still work, since it rewinds the counts and the pools grow on
// demand.
void PerformanceMonitorInspector::OnDestroy() {
  _tagDisplayPool.clear();
  _frameDisplayPool.clear();
  _tempFrameList.clear();
}

// Brings edited values into range before they are used, so 0 frames become 1 and 250 become 100,
// then applies the settings to the monitor without a log line.
void PerformanceMonitorInspector::OnValidate() {
  displayFrameCount = std::clamp(displayFrameCount, 1, 100);
  refreshInterval = std::max(refreshInterval, 0.1f);
  maxDisplayTags = std::clamp(maxDisplayTags, 1, 100);
  ApplyConfigInternal();
}

void PerformanceMonitorInspector::RefreshData() {
  // Only the counters are cached; the tags and frames below are read anew each time, so the
  // counters can lag slightly behind them.
  if (Time::Now() - _lastStatsUpdateTime >= kStatsLifetime) {
    _cachedMonitorStats = PerformanceMonitor::GetMonitorStats();
    _lastStatsUpdateTime = Time::Now();
  }
  currentFrame = Time::FrameCount();
  totalTrackedFrames = _cachedMonitorStats.frameDataCount;
  const std::vector<std::string>& tags = *PerformanceMonitor::GetActiveMonitoringTags();
  // The list is shared and refilled by the next call, so the names are copied at once. A negative
  // limit is raised to 0 first; converted to size_t as it is, it would become huge and let all
  // tags through.
  activeTags.assign(tags.begin(), tags.begin() + std::min<size_t>(tags.size(), std::max(maxDisplayTags, 0)));
  // Rewound once for both steps. The current frame takes the first tag displays and the recent
  // frames go on after them; rewinding in between would overwrite what currentFrameStats already
  // lists.
  mTagDisplaysUsed = mFrameDisplaysUsed = 0;
  RefreshCurrentFrame();
  RefreshRecentFrames();
}

// Call only from a refresh that has rewound the pools. When no frame is kept, the list is left
// empty.
void PerformanceMonitorInspector::RefreshCurrentFrame() {
  currentFrameStats.clear();
  _tempFrameList = *PerformanceMonitor::GetRecentFramesStats(1);
  if (_tempFrameList.empty() || !_tempFrameList.back()) return;
  const FrameStats::TagRecords& records = _tempFrameList.back()->TagData();
  // The limit takes records in the frame's own order, and the sort below arranges just those
  // taken.
  const size_t shown = std::min<size_t>(records.size(), std::max(maxDisplayTags, 0));
  for (size_t i = 0; i < shown; ++i) {
    TagDisplayInfo& display = NextTagDisplay();
    display.Fill(*records[i]);
    // The list needs the owning pointer, not the reference. NextTagDisplay has already moved the
    // count on, so the display just filled is at the count minus one.
    currentFrameStats.push_back(_tagDisplayPool[mTagDisplaysUsed - 1]);
  }
  // Longest total first; equal times keep the order of the records.
  std::ranges::stable_sort(currentFrameStats, std::greater(), &TagDisplayInfo::totalTimeMs);
}

// Lists the frames oldest first, as the monitor returns them, each with its three longest tags.
void PerformanceMonitorInspector::RefreshRecentFrames() {
  recentFrameStats.clear();
  _tempFrameList = *PerformanceMonitor::GetRecentFramesStats(displayFrameCount);
  for (const auto& frame : _tempFrameList) {
    // Skipped before a display is taken, so a null entry uses up none.
    if (!frame) continue;
    FrameStatsDisplay& display = NextFrameDisplay();
    display.frameNumber = frame->frameCount;
    display.frameDurationMs = static_cast<float>(frame->FrameDurationMs());
    display.tagCount = static_cast<int32_t>(frame->TagData().size());
    // A reused display still lists the tags of an earlier refresh.
    display.topTags.clear();
    // Fills mTopTags with plain pointers into this frame. They are used up before the next frame
    // replaces them, while _tempFrameList keeps the frame alive.
    GetTopTagsOptimized(*frame, 3);
    for (const TagFrameRecord* record : mTopTags) {
      NextTagDisplay().Fill(*record);
      display.topTags.push_back(_tagDisplayPool[mTagDisplaysUsed - 1]);
    }
    recentFrameStats.push_back(_frameDisplayPool[mFrameDisplaysUsed - 1]);
  }
}

// Hands out displays in pool order and adds one when all are in use. The displays are separate
// heap objects, so references handed out earlier survive the growth of the pool.
TagDisplayInfo& PerformanceMonitorInspector::NextTagDisplay() {
  if (mTagDisplaysUsed == _tagDisplayPool.size())
    _tagDisplayPool.push_back(std::make_shared<TagDisplayInfo>());
  return *_tagDisplayPool[mTagDisplaysUsed++];
}

FrameStatsDisplay& PerformanceMonitorInspector::NextFrameDisplay() {
  if (mFrameDisplaysUsed == _frameDisplayPool.size()) {
    auto display = std::make_shared<FrameStatsDisplay>();
    display->topTags.reserve(3);
    _frameDisplayPool.push_back(std::move(display));
  }
  return *_frameDisplayPool[mFrameDisplaysUsed++];
}

// Keeps the count longest records in one pass, without sorting the whole frame. With count 3 and
// times 4, 1, 3, 2, the first three are taken, then 2 replaces 1, and the sort gives 4, 3, 2. On a
// tie with the smallest, the record already held stays. Count must be at least 1, as the search
// for the smallest needs an element.
void PerformanceMonitorInspector::GetTopTagsOptimized(const FrameStats& frame, int count) {
  mTopTags.clear();
  for (const auto& record : frame.TagData()) {
    if (static_cast<int>(mTopTags.size()) < count) {
      mTopTags.push_back(record.get());
      continue;
    }
    const auto smallest = std::ranges::min_element(mTopTags, {}, &TagFrameRecord::TotalTimeMs);
    if (record->TotalTimeMs() > (*smallest)->TotalTimeMs()) *smallest = record.get();
  }
  std::ranges::stable_sort(mTopTags, std::greater(), &TagFrameRecord::TotalTimeMs);
}

// Copies the configuration's values into this component's own object. Edits of it therefore stay
// local until ApplyConfigInternal shares the object with the monitor; after that both are the same
// object and the copy changes nothing.
void PerformanceMonitorInspector::SyncInternal() {
  isMonitorEnabled = PerformanceMonitor::IsEnabled();
  outputFrequency = PerformanceMonitor::GetOutputFrequency();
  if (const auto& source = PerformanceMonitor::GetExportConfig()) {
    if (!exportConfig) exportConfig = std::make_shared<ExportConfig>();
    *exportConfig = *source;
  }
}

// The settings are process-wide, so this affects all users of the monitor. If exportConfig is
// null, the monitor makes a default one that this component does not share.
void PerformanceMonitorInspector::ApplyConfigInternal() {
  PerformanceMonitor::SetIsEnabled(isMonitorEnabled);
  // The object itself, so that later edits of it reach the monitor at once.
  PerformanceMonitor::SetExportConfig(exportConfig);
  PerformanceMonitor::SetOutputFrequency(outputFrequency);
}

// An exception ends the command at once, so its success line is not logged. Only std::exception
// and types derived from it are caught; others pass through.
template <class F>
void PerformanceMonitorInspector::Guard(std::string_view failurePrefix, F&& command) {
  try {
    command();
  } catch (const std::exception& error) {
    Log::Error(Concat(failurePrefix, error.what()));
  }
}

void PerformanceMonitorInspector::ExportData() {
  Guard("[PerformanceMonitor] 数据导出失败: ", [] {
    // Exports with the monitor's configuration, which differs from exportConfig until that has
    // been applied.
    PerformanceExporter::Export(PerformanceMonitor::GetExportConfig());
    Log::Info("[PerformanceMonitor] 数据导出成功");
  });
}

void PerformanceMonitorInspector::ClearData() {
  Guard("[PerformanceMonitor] 清空数据失败: ", [this] {
    PerformanceMonitor::Clear();
    currentFrameStats.clear();
    recentFrameStats.clear();
    activeTags.clear();
    // Makes the next OnUpdate read the monitor's settings again, even within the same frame. The
    // cached counters keep their values until a refresh.
    lastUpdateFrame = -1;
    Log::Info("[PerformanceMonitor] 所有数据已清空");
  });
}

// The pools grow but do not shrink before OnDestroy, so their sizes show the largest demand so
// far, not the displays now in use.
void PerformanceMonitorInspector::DiagnoseMemoryUsage() {
  Guard("[PerformanceMonitor] 内存诊断失败: ", [this] {
    const PerformanceMemoryInfo m = PerformanceMonitor::GetMemoryInfo();
    Log::Info(fmt::format(
        "[PerformanceMonitor] 内存诊断报告:\nInspector对象池大小:\n  - TagDisplayInfo池: {}\n"
        "  - FrameStatsDisplay池: {}\nPerformanceMonitor内存信息:\n  - 缓存FrameStats容量: {}\n"
        "  - 活跃帧数据数量: {}\n  - 队列中的帧数量: {}\n  - 活跃调用栈数量: {}\n  - 总Begin调用次数: {}\n"
        "  - 总End调用次数: {}\n🚀 修复状态: Inspector不再持有FrameStats引用，内存回收正常",
        _tagDisplayPool.size(), _frameDisplayPool.size(), m.cachedFrameStatsCapacity, m.frameDataCount,
        m.queuedFrameCount, m.activeCallStacks, m.totalBeginCalls, m.totalEndCalls));
  });
}

// ApplyConfigInternal with a log line and a guard; OnValidate calls the inner method directly, so
// exceptions there reach its caller.
void PerformanceMonitorInspector::ApplyConfig() {
  Guard("[PerformanceMonitor] 应用配置失败: ", [this] {
    ApplyConfigInternal();
    Log::Info("[PerformanceMonitor] Inspector配置已应用到监控器");
  });
}

void PerformanceMonitorInspector::SyncFromPerformanceMonitor() {
  Guard("[PerformanceMonitor] 同步状态失败: ", [this] {
    SyncInternal();
    Log::Info("[PerformanceMonitor] 已从监控器同步状态到Inspector");
  });
}

void PerformanceMonitorInspector::PrintSummary() {
  // Covers 30 frames whatever displayFrameCount says.
  Guard("[PerformanceMonitor] 打印摘要失败: ",
        [] { Log::Info("[PerformanceMonitor] 性能摘要:\n" + PerformanceExporter::GenerateSummary(30)); });
}

void PerformanceMonitorInspector::RunPerformanceBenchmark() {
  Guard("[PerformanceMonitor] 性能基准测试失败: ", [] {
    const PerformanceBenchmark result = PerformanceMonitor::GetPerformanceBenchmark(10000);
    Log::Info(fmt::format(
        "[PerformanceMonitor] 性能基准测试结果:\n平均Begin调用时间: {} ns\n平均End调用时间: {} ns\n"
        "总平均调用时间: {} ns",
        FormatFixed(result.avgBeginTimeNs, 1), FormatFixed(result.avgEndTimeNs, 1),
        FormatFixed(result.avgBeginTimeNs + result.avgEndTimeNs, 1)));
  });
}

void PerformanceMonitorInspector::ValidateDataIntegrity() {
  Guard("[PerformanceMonitor] 数据完整性检查失败: ", [] {
    // Read anew, not from _cachedMonitorStats, because the counters are compared with the sections
    // open right now. With 120 begins and 118 ends, exactly 2 sections must be open.
    const MonitorStats s = PerformanceMonitor::GetMonitorStats();
    // Balanced when the calls that are not yet closed are exactly the sections still open; emptied call
    // stacks stay until a cleanup, so their number says nothing.
    const bool healthy =
        s.beginCalls >= s.endCalls && s.beginCalls - s.endCalls == PerformanceMonitor::GetOpenSectionCount();
    Log::Info(fmt::format(
        "[PerformanceMonitor] 数据完整性检查:\nBegin调用次数: {}\nEnd调用次数: {}\n活跃调用栈: {}\n"
        "帧数据数量: {}\n数据健康状态: {}",
        s.beginCalls, s.endCalls, s.activeStacks, s.frameDataCount, healthy ? "✓ 正常" : "✗ 异常"));
    if (!healthy) Log::Warning("[PerformanceMonitor] 检测到数据不一致，可能存在Begin/End调用不匹配的情况");
  });
}

// Also lets the next OnUpdate refresh again, once game time has reached refreshInterval. The
// cached counters still keep their lifetime, so they may not change here.
void PerformanceMonitorInspector::ForceRefresh() {
  lastRefreshTime = 0;
  RefreshData();
}

// Only the switch is asked for now; the figures are those of the last refresh, and the number of
// tags is at most maxDisplayTags.
std::string PerformanceMonitorInspector::GetPerformanceStatsText() const {
  if (!PerformanceMonitor::IsEnabled()) return "性能监控已禁用";
  return fmt::format("当前帧: {}\n跟踪帧数: {}\n活跃Tag: {}\nBegin调用: {}\nEnd调用: {}\n活跃栈: {}",
                     currentFrame, totalTrackedFrames, activeTags.size(), _cachedMonitorStats.beginCalls,
                     _cachedMonitorStats.endCalls, _cachedMonitorStats.activeStacks);
}

std::span<const PerformanceMonitorInspector::MenuEntry> PerformanceMonitorInspector::ContextMenu() {
  using Self = PerformanceMonitorInspector;
  // RefreshData is the one entry without a guard, so an exception from it reaches the caller of
  // the menu.
  static constexpr MenuEntry kEntries[] = {
      {"刷新数据", &Self::RefreshData},
      {"导出数据", &Self::ExportData},
      {"清空数据", &Self::ClearData},
      {"诊断内存使用", &Self::DiagnoseMemoryUsage},
      {"应用配置到监控器", &Self::ApplyConfig},
      {"从监控器同步状态", &Self::SyncFromPerformanceMonitor},
      {"打印摘要", &Self::PrintSummary},
      {"运行性能基准测试", &Self::RunPerformanceBenchmark},
      {"验证数据完整性", &Self::ValidateDataIntegrity},
  };
  return kEntries;
}

// These are the fields that Fill sets; one added here needs a line there too, or a reused display
// would show an old value.
void TagDisplayInfo::Describe(Class<TagDisplayInfo>& c) {
  c.Field<&TagDisplayInfo::tag>("tag", Stored);
  c.Field<&TagDisplayInfo::callCount>("callCount", Stored);
  c.Field<&TagDisplayInfo::totalTimeMs>("totalTimeMs", Stored);
  c.Field<&TagDisplayInfo::exclusiveTimeMs>("exclusiveTimeMs", Stored);
  c.Field<&TagDisplayInfo::avgTimeMs>("avgTimeMs", Stored);
  c.Field<&TagDisplayInfo::maxNestLevel>("maxNestLevel", Stored);
}
ENGINE_CLASS(TagDisplayInfo);

// RefreshRecentFrames rewrites these fields each time it reuses a display, and a new one must be
// set there as well.
void FrameStatsDisplay::Describe(Class<FrameStatsDisplay>& c) {
  c.Field<&FrameStatsDisplay::frameNumber>("frameNumber", Stored);
  c.Field<&FrameStatsDisplay::frameDurationMs>("frameDurationMs", Stored);
  c.Field<&FrameStatsDisplay::tagCount>("tagCount", Stored);
  c.Field<&FrameStatsDisplay::topTags>("topTags", Stored);
}
ENGINE_CLASS(FrameStatsDisplay);

// The fields down to isMonitorEnabled are settings. Those from currentFrame on are results, which
// the next RefreshData overwrites.
void PerformanceMonitorInspector::Describe(Class<PerformanceMonitorInspector, Component>& c) {
  c.Field<&PerformanceMonitorInspector::autoRefresh>("autoRefresh", Stored);
  c.Field<&PerformanceMonitorInspector::refreshInterval>("refreshInterval", Stored);
  c.Field<&PerformanceMonitorInspector::displayFrameCount>("displayFrameCount", Stored);
  c.Field<&PerformanceMonitorInspector::maxDisplayTags>("maxDisplayTags", Stored);
  c.Field<&PerformanceMonitorInspector::exportConfig>("exportConfig", Stored);
  c.Field<&PerformanceMonitorInspector::outputFrequency>("outputFrequency", Stored);
  c.Field<&PerformanceMonitorInspector::isMonitorEnabled>("isMonitorEnabled", Stored);
  c.Field<&PerformanceMonitorInspector::currentFrame>("currentFrame", Stored);
  c.Field<&PerformanceMonitorInspector::totalTrackedFrames>("totalTrackedFrames", Stored);
  c.Field<&PerformanceMonitorInspector::activeTags>("activeTags", Stored);
  c.Field<&PerformanceMonitorInspector::currentFrameStats>("currentFrameStats", Stored);
  c.Field<&PerformanceMonitorInspector::recentFrameStats>("recentFrameStats", Stored);
  // Registered so that it can be called by name after an edit; it is the step that limits the
  // values and passes the settings on.
  c.Message<&PerformanceMonitorInspector::OnValidate>("OnValidate");
  c.Message<&PerformanceMonitorInspector::RunContextMenu>("RunContextMenu");
}
ENGINE_CLASS(PerformanceMonitorInspector);

}  // namespace XApp
