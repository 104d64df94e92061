/*
 * Puts loops of arithmetic into sections of the monitor, to show the different ways of marking
 * code. OnCreate sets up the process-wide monitor, then OnUpdate runs plain, recursive, repeated
 * and scoped sections in each frame while enableTesting is on. OnGui draws a panel whose buttons
 * start the other demonstrations, one of them a coroutine whose section stays open across frames.
 * A Begin must be met by an End with the same tag, which the code does by hand or leaves to a
 * PerformanceScope.
 */
#include "diagnostics/monitor/PerformanceMonitorExample.h"

#include <cmath>

#include <fmt/format.h>

#include "diagnostics/monitor/ObjectPool.h"
#include "diagnostics/monitor/PerformanceExporter.h"
#include "diagnostics/monitor/PerformanceMonitor.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Strings.h"
#include "engine/host/Platform.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;
using Monitor = PerformanceMonitor;

namespace {

// Work for the sections to time; the sum is kept where the optimiser cannot drop it.
void BusyWork(int iterations) {
  float sum = 0;
  for (int i = 0; i < iterations; ++i)
    sum += std::sin(static_cast<float>(i)) * std::cos(static_cast<float>(i));
  [[maybe_unused]] volatile float kept = sum;
}

// The section is recorded even when iterations is zero or negative: the loop then does nothing,
// and only the cost of the calls is timed.
void TimedWork(std::string_view tag, int iterations) {
  Monitor::Begin(tag);
  BusyWork(iterations);
  Monitor::End(tag);
}

// OnGui takes the position and width from here and lays out rows by kRowHeight. Nine rows are
// drawn, or ten while a tag is open: 10 x 20 = 200, the height given.
constexpr Rect kPanel{10, 10, 300, 200};
constexpr float kRowHeight = 20;
// Between one button and the next.
constexpr float kButtonGap = 2;
constexpr GuiStyle kPanelText{};
// The characters the panel draws, prepared ahead in OnCreate. The digits stand in for the changing
// frame number, and both words for the on and off states are included. A new label in OnGui needs
// its text here too.
constexpr std::string_view kPanelTexts[] = {
    "性能监控示例控制", "开始异步工作测试",   "执行条件监控测试",   "导出性能数据",    "清空数据",
    "测试监测状态检查", "当前帧: 0123456789", "监控状态: 开启关闭", "正在监测: 个Tag", "活跃Tag: , "};

// Opens its section only if the tag has none open. Otherwise the work simply counts towards the
// section already open, and the tag is not nested in itself.
void SafeNestedCall() {
  if (Monitor::IsTagBeingMonitored("SafeNestedCall")) {
    BusyWork(50);
  } else {
    TimedWork("SafeNestedCall", 50);
  }
}

}  // namespace

void PerformanceMonitorExample::OnCreate() {
  auto config = std::make_shared<ExportConfig>();
  config->exportToConsole = true;
  config->exportToFile = false;
  config->showInInspector = true;
  config->recentFrameCount = 30;
  // The monitor keeps this very object, so it is handed over and not used here again.
  Monitor::SetExportConfig(std::move(config));
  Monitor::SetOutputFrequency(OutputFrequency::Per60Frames);
  Monitor::SetIsEnabled(true);
  for (const std::string_view text : kPanelTexts) Gui::PrepareText(text, kPanelText.fontSize);
}

void PerformanceMonitorExample::OnUpdate() {
  if (!enableTesting) return;
  // With heavyWorkIterations at 1000 this is 100 iterations.
  TimedWork("SimpleFunction", heavyWorkIterations / 10);
  NestedFunction(nestedCallDepth);
  // Three sections of one tag side by side, not nested: 1000, 500 and 333 iterations with the
  // default setting.
  for (int i = 0; i < 3; ++i) TimedWork("RepeatedFunction", heavyWorkIterations / (i + 1));
  ScopedSections();
}

void PerformanceMonitorExample::OnDestroy() {
  if (!Monitor::IsEnabled()) return;
  Log::Info("导出最终性能数据...");
  // Uses the configuration the monitor holds now, which may have been replaced since OnCreate.
  PerformanceExporter::Export(Monitor::GetExportConfig());
}

// Depth 3 opens the tag four times, one inside the other, and runs HelperFunction three times on
// the way back up, since the innermost call skips it. A depth of zero or less gives a single
// section.
void PerformanceMonitorExample::NestedFunction(int depth) {
  Monitor::Begin("NestedFunction");
  BusyWork(heavyWorkIterations / 5);
  if (depth > 0) {
    NestedFunction(depth - 1);
    TimedWork("HelperFunction", heavyWorkIterations / 20);
  }
  Monitor::End("NestedFunction");
}

void PerformanceMonitorExample::ScopedSections() {
  // Scopes close in reverse order at the end of their block: NestedScope before
  // CheckPerformanceStats opens, then CheckPerformanceStats, and this one last.
  const PerformanceScope scope("HighPerformanceScope");
  BusyWork(heavyWorkIterations / 15);
  {
    const PerformanceScope nested("NestedScope");
    BusyWork(heavyWorkIterations / 30);
  }
  const PerformanceScope check("CheckPerformanceStats");
  const PerformanceMemoryInfo memory = Monitor::GetMemoryInfo();
  // The figures are gathered in each frame, so that their cost is timed, but logged only when the
  // frame number divides by 300.
  if (enableTesting && Time::FrameCount() % 300 == 0) {
    Log::Info("[性能监控] " + memory.ToString());
    Log::Info("[对象池] " + ObjectPool::GetStats().ToString());
  }
}

void PerformanceMonitorExample::OnGui() {
  if (!enableTesting) return;
  float top = kPanel.y;
  // Each call hands out the next row and moves top down, so the order of calls is the layout.
  const auto row = [&] {
    const Rect area{kPanel.x, top, kPanel.width, kRowHeight};
    top += kRowHeight;
    return area;
  };
  Gui::Label(row(), "性能监控示例控制", kPanelText);
  const auto button = [&](std::string_view text) {
    Rect area = row();
    // Only the drawn height shrinks, from 20 to 18; the step to the next row stays 20.
    area.height -= kButtonGap;
    return Gui::Button(area, text);
  };
  // A pressed button acts before the rows below it are drawn, so the labels further down already
  // show its effect.
  if (button("开始异步工作测试")) AsyncOperationExample();
  if (button("执行条件监控测试")) EditorOnlyFunction();
  if (button("导出性能数据")) ExportPerformanceData();
  if (button("清空数据")) ClearMonitoringData();
  if (button("测试监测状态检查")) ConditionalMonitoringDemo();
  Gui::Label(row(), fmt::format("当前帧: {}", Time::FrameCount()), kPanelText);
  Gui::Label(row(), Concat("监控状态: ", Monitor::IsEnabled() ? "开启" : "关闭"), kPanelText);
  const std::vector<std::string>& tags = *Monitor::GetActiveMonitoringTags();
  Gui::Label(row(), fmt::format("正在监测: {} 个Tag", tags.size()), kPanelText);
  if (!tags.empty()) Gui::Label(row(), "活跃Tag: " + Join(tags, ", "), kPanelText);
}

// The outer section is left open at each co_await. Five passes wait five times, so End runs after
// the fifth wait, and the monitor files the section under the frame in which it closes, not the
// one in which it began.
Task PerformanceMonitorExample::AsyncWork() {
  Monitor::Begin("AsyncWork");
  for (int i = 0; i < 5; ++i) {
    TimedWork("AsyncWork_Frame", heavyWorkIterations / 10);
    co_await NextFrame();
  }
  Monitor::End("AsyncWork");
}

void PerformanceMonitorExample::AsyncOperationExample() { StartTask(AsyncWork()); }

void PerformanceMonitorExample::EditorOnlyFunction() {
  // Checked at run time; on other platforms neither the work nor the section happens.
  if (CurrentPlatform() == Platform::Editor) TimedWork("EditorOnlyFunction", heavyWorkIterations);
}

void PerformanceMonitorExample::ConditionalMonitoringDemo() {
  // This return must come before Begin, or the section opened there would stay open.
  if (Monitor::IsTagBeingMonitored("ConditionalFunction")) {
    Log::Info("ConditionalFunction 已经在监测中，跳过重复监测");
    return;
  }
  Monitor::Begin("ConditionalFunction");
  BusyWork(100);
  // Asked while the section is open. The log call and SafeNestedCall also fall inside it, so their
  // time counts as well.
  Log::Info(
      fmt::format("ConditionalFunction 当前嵌套层级: {}", Monitor::GetTagNestLevel("ConditionalFunction")));
  SafeNestedCall();
  Monitor::End("ConditionalFunction");
}

void PerformanceMonitorExample::ExportPerformanceData() {
  PerformanceExporter::Export(Monitor::GetExportConfig());
}

void PerformanceMonitorExample::PrintStatistics() {
  Log::Info("最近10帧统计:\n" + PerformanceExporter::GenerateSummary(10));
}

void PerformanceMonitorExample::ClearMonitoringData() {
  Monitor::Clear();
  Log::Info("性能监控数据已清空");
}

void PerformanceMonitorExample::TestMonitoringStatus() {
  Log::Info("=== 监测状态检查测试 ===");
  // A copy: the log lines below can reach scripts, which may ask for the shared list again.
  const std::vector<std::string> tags = *Monitor::GetActiveMonitoringTags();
  Log::Info(fmt::format("当前正在监测的Tag数量: {}", tags.size()));
  if (tags.empty()) {
    Log::Info("当前没有正在监测的Tag");
  } else {
    Log::Info("活跃Tag列表: " + Join(tags, ", "));
    // The level is read at the time of each line, not when the tags were copied.
    for (const std::string& tag : tags)
      Log::Info(fmt::format("  - {}: 嵌套层级 {}", tag, Monitor::GetTagNestLevel(tag)));
  }
  ConditionalMonitoringDemo();
}

void PerformanceMonitorExample::RunBenchmarkTest() {
  const PerformanceBenchmark result = Monitor::GetPerformanceBenchmark(10000);
  // The total is added up before formatting, so its last digit may differ from the sum of the two
  // printed figures.
  Log::Info(fmt::format("[性能基准] Begin: {}ns, End: {}ns, 总计: {}ns",
                        FormatFixed(result.avgBeginTimeNs, 1), FormatFixed(result.avgEndTimeNs, 1),
                        FormatFixed(result.avgBeginTimeNs + result.avgEndTimeNs, 1)));
}

void PerformanceMonitorExample::PerformMemoryCleanup() {
  Monitor::ForceCleanupEmptyStacks();
  Log::Info("[内存清理后] " + Monitor::GetMemoryInfo().ToString());
}

std::span<const PerformanceMonitorExample::MenuEntry> PerformanceMonitorExample::ContextMenu() {
  using Self = PerformanceMonitorExample;
  // Static, because the returned span only refers to the entries. RunContextMenu is given one of
  // these labels, so changing a label changes what callers must send.
  static constexpr MenuEntry kEntries[] = {
      {"导出性能数据", &Self::ExportPerformanceData}, {"打印统计信息", &Self::PrintStatistics},
      {"清空监控数据", &Self::ClearMonitoringData},   {"测试监测状态检查", &Self::TestMonitoringStatus},
      {"运行性能基准测试", &Self::RunBenchmarkTest},  {"执行内存清理", &Self::PerformMemoryCleanup},
  };
  return kEntries;
}

// The registered names are separate strings, so renaming a member leaves its registered name as it
// was.
void PerformanceMonitorExample::Describe(Class<PerformanceMonitorExample, GuiComponent>& c) {
  c.Field<&PerformanceMonitorExample::enableTesting>("enableTesting", Stored);
  c.Field<&PerformanceMonitorExample::heavyWorkIterations>("heavyWorkIterations", Stored);
  c.Field<&PerformanceMonitorExample::nestedCallDepth>("nestedCallDepth", Stored);
  c.Message<&PerformanceMonitorExample::RunContextMenu>("RunContextMenu");
}
ENGINE_CLASS(PerformanceMonitorExample);

}  // namespace XApp
