/*
 * Tests the performance monitor's inspector and example components. Two clocks are at work: engine
 * time advances with the frames, while the monitor's clock moves only through Wait and Section, so
 * durations come out exact and whole frames can take 0 ms. A test spawns its component, runs a
 * frame to start it, records sections, and then reads the component's display data, the monitor or
 * the log. The monitor is reached through static functions, so sections opened by a test and by a
 * component land in the same records.
 */
#include "diagnostics/MonitorTest.h"
#include "diagnostics/monitor/MonitorClock.h"
#include "diagnostics/monitor/PerformanceExporter.h"
#include "diagnostics/monitor/PerformanceMonitor.h"
#include "diagnostics/monitor/PerformanceMonitorExample.h"
#include "diagnostics/monitor/PerformanceMonitorInspector.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/ToText.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "support/PixelTest.h"

namespace {

using namespace Engine;
using namespace XApp;
using namespace testing;
using Monitor = PerformanceMonitor;

class MonitorComponents : public Testing::MonitorTest<> {
 public:
  static std::vector<std::string> Shown(const std::vector<std::shared_ptr<TagDisplayInfo>>& displays) {
    std::vector<std::string> texts;
    for (const auto& display : displays) texts.push_back(Concat(display->tag, '=', display->totalTimeMs));
    return texts;
  }
  // Looks in the newest frame only and returns null if the tag was not recorded there. The pointer
  // does not own the record, so use it before more frames run.
  static const TagFrameRecord* Find(std::string_view tag) {
    for (const auto& record : Monitor::GetRecentFramesStats(1)->at(0)->TagData()) {
      if (record->tagName == tag) return record.get();
    }
    return nullptr;
  }
};

TEST_F(MonitorComponents, TheInspectorRefreshesAtItsIntervalWithCountersAtMostATenthOld) {
  const auto inspector = Spawn<PerformanceMonitorInspector>();
  float before = 0;
  // Steps frame by frame until the first refresh. As `before` holds the time ahead of that frame,
  // the two checks below pin the refresh to the very frame that crosses one second.
  while (inspector->currentFrame == 0) {
    before = Time::Now();
    RunFrames();
  }
  EXPECT_LT(before, 1);
  EXPECT_GE(Time::Now(), 1);
  EXPECT_EQ(inspector->currentFrame, Time::FrameCount());
  // From here on the display changes only when the test asks for it.
  inspector->autoRefresh = false;

  // Five frames of 0.02 s let a tenth of a second pass, so that the counters are read anew after
  // the section.
  RunFrames(5);
  Section("a", 1);
  inspector->ForceRefresh();
  // Without the frame number, which is not a counter.
  const auto counters = [&] {
    const std::string text = inspector->GetPerformanceStatsText();
    return text.substr(text.find('\n'));
  };
  const std::string first = counters();
  EXPECT_THAT(first, HasSubstr("Begin调用: 1\n"));
  Section("a", 1);
  // Only 0.04 s have passed, so even a forced refresh shows the old counters, though a second
  // section has run.
  RunFrames(2);
  inspector->ForceRefresh();
  EXPECT_EQ(counters(), first);
  // Now 0.12 s have passed since the counters were read, more than the tenth they may be old.
  RunFrames(4);
  inspector->ForceRefresh();
  EXPECT_THAT(counters(), HasSubstr("Begin调用: 2\n"));
  Monitor::SetIsEnabled(false);
  EXPECT_EQ(inspector->GetPerformanceStatsText(), "性能监控已禁用");
}

TEST_F(MonitorComponents, TheCurrentFrameShowsItsFirstTagsLongestFirst) {
  const auto inspector = Spawn<PerformanceMonitorInspector>();
  inspector->autoRefresh = false;
  RunFrames();
  // Tags 20 to 24 last 10 to 14 ms, longer than all others, yet are not shown: the first 20 tags
  // are taken before sorting. Equal times keep their recorded order, so tag4 leads tag9 and tag15
  // ends the zeros.
  for (int i = 0; i < 25; ++i) Section(Concat("tag", i), i % 5 + (i < 20 ? 0 : 10));
  inspector->RefreshData();
  const std::vector<std::string> shown = Shown(inspector->currentFrameStats);
  ASSERT_THAT(shown, SizeIs(20));
  EXPECT_THAT((std::vector(shown.begin(), shown.begin() + 5)),
              ElementsAre("tag4=4", "tag9=4", "tag14=4", "tag19=4", "tag3=3"));
  EXPECT_EQ(shown.back(), "tag15=0");
}

TEST_F(MonitorComponents, RecentFramesKeepTheirThreeLongestTagsAndReuseTheirRecords) {
  const auto inspector = Spawn<PerformanceMonitorInspector>();
  inspector->autoRefresh = false;
  RunFrames();
  Section("small", 1);
  Section("large", 2);
  RunFrames();
  // The five sections take 13 ms, and the wait of 4 ms brings the open frame to 17. Tags a and c
  // tie at 2 ms for the third place, which goes to c.
  for (const auto& [tag, ms] : {std::pair{"a", 2.0}, {"b", 5.0}, {"c", 2.0}, {"d", 3.0}, {"e", 1.0}})
    Section(tag, ms);
  Wait(4);
  inspector->RefreshData();

  ASSERT_THAT(inspector->recentFrameStats, SizeIs(2));
  const FrameStatsDisplay& older = *inspector->recentFrameStats[0];
  const FrameStatsDisplay& newest = *inspector->recentFrameStats[1];
  EXPECT_THAT(Shown(older.topTags), ElementsAre("large=2", "small=1"));
  EXPECT_THAT(Shown(newest.topTags), ElementsAre("b=5", "d=3", "c=2"));
  // The older frame lasts the 1 + 2 ms of its two sections, because running frames does not move
  // the monitor's clock.
  EXPECT_EQ(Concat(older.frameNumber, ' ', older.tagCount, ' ', older.frameDurationMs), "1 2 3");
  // Still open: it lasts until now.
  EXPECT_EQ(Concat(newest.tagCount, ' ', newest.frameDurationMs), "5 17");

  // Compares addresses, not contents: a second refresh must fill the same object again instead of
  // allocating a new one.
  const TagDisplayInfo* reused = inspector->currentFrameStats.front().get();
  inspector->RefreshData();
  EXPECT_EQ(inspector->currentFrameStats.front().get(), reused);
}

TEST_F(MonitorComponents, BalancedSectionsPassTheIntegrityCheck) {
  const auto inspector = Spawn<PerformanceMonitorInspector>();
  RunFrames();
  for (const char* tag : {"x", "y", "z"}) Section(tag, 1);
  EXPECT_TRUE(inspector->RunContextMenu("验证数据完整性"));
  EXPECT_THAT(
      TakeLines(LogType::Log),
      ElementsAre("[PerformanceMonitor] 数据完整性检查:\nBegin调用次数: 3\nEnd调用次数: 3\n活跃调用栈: 3\n"
                  "帧数据数量: 1\n数据健康状态: ✓ 正常"));

  // Leaves one section open and ends another that was never begun, which makes the check fail.
  Monitor::Begin("open");
  Monitor::End("unmatched");
  // Discards the warning about the unmatched End, so that the check's own warning stands alone
  // below.
  TakeLines(LogType::Warning);
  inspector->ValidateDataIntegrity();
  EXPECT_THAT(TakeLines(LogType::Log), ElementsAre(EndsWith("✗ 异常")));
  EXPECT_THAT(TakeLines(LogType::Warning),
              ElementsAre("[PerformanceMonitor] 检测到数据不一致，可能存在Begin/End调用不匹配的情况"));
  EXPECT_FALSE(inspector->RunContextMenu("no such entry"));
}

TEST_F(MonitorComponents, EditsAreBoundedAndHandTheInspectorsOwnConfigurationToTheMonitor) {
  const auto inspector = Spawn<PerformanceMonitorInspector>();
  RunFrames();
  struct Case {
    int frames, tags;
    float interval;
    std::string bounded;
  };
  // Values too low rise to 1, 1 and 0.1, and both counts are cut to 100. The interval has no such
  // cap at 3, which passes unchanged.
  for (const auto& [frames, tags, interval, bounded] :
       {Case{0, 0, 0, "1 1 0.1"}, Case{500, 101, 3, "100 100 3"}, Case{7, 9, 0.5f, "7 9 0.5"}}) {
    inspector->displayFrameCount = frames;
    inspector->maxDisplayTags = tags;
    inspector->refreshInterval = interval;
    // Calls the method by its name, which also proves that it is registered for messages.
    inspector->GetSceneObject()->SendMessage("OnValidate");
    EXPECT_EQ(
        Concat(inspector->displayFrameCount, ' ', inspector->maxDisplayTags, ' ', inspector->refreshInterval),
        bounded);
  }

  inspector->isMonitorEnabled = false;
  inspector->outputFrequency = OutputFrequency::Per300Frames;
  inspector->OnValidate();
  // Changed after the hand-over and through the inspector's pointer. That the monitor sees 12
  // shows that both hold the same object.
  inspector->exportConfig->recentFrameCount = 12;
  EXPECT_EQ(Concat(Monitor::IsEnabled(), ' ', Monitor::GetOutputFrequency(), ' ',
                   Monitor::GetExportConfig()->recentFrameCount),
            "False Per300Frames 12");

  // A running frame must not switch the flag back on.
  RunFrames();
  EXPECT_FALSE(inspector->isMonitorEnabled);
  Monitor::SetIsEnabled(true);
  // Without a configuration of its own to offer, the monitor gives the default of 30 frames
  // instead of the earlier 12. The inspector then holds a separate object, so editing it does not
  // reach the monitor until the next validation.
  Monitor::SetExportConfig(nullptr);
  inspector->SyncFromPerformanceMonitor();
  EXPECT_TRUE(inspector->isMonitorEnabled);
  EXPECT_EQ(inspector->exportConfig->recentFrameCount, 30);
  EXPECT_NE(inspector->exportConfig, Monitor::GetExportConfig());
  EXPECT_THAT(TakeLines(LogType::Log), ElementsAre("[PerformanceMonitor] 已从监控器同步状态到Inspector"));
}

TEST_F(MonitorComponents, TheInspectorsCommandsReportThroughTheLog) {
  const auto inspector = Spawn<PerformanceMonitorInspector>();
  inspector->autoRefresh = false;
  RunFrames();
  Section("a", 1);
  inspector->RunContextMenu("诊断内存使用");
  // The capacity is asked from the monitor, because how far a container grows depends on the
  // standard library. The other numbers follow from the one section in the one frame.
  EXPECT_THAT(
      TakeLines(LogType::Log),
      ElementsAre("[PerformanceMonitor] 内存诊断报告:\nInspector对象池大小:\n  - TagDisplayInfo池: 20\n"
                  "  - FrameStatsDisplay池: 10\nPerformanceMonitor内存信息:\n  - 缓存FrameStats容量: " +
                  std::to_string(Monitor::GetMemoryInfo().cachedFrameStatsCapacity) +
                  "\n"
                  "  - 活跃帧数据数量: 1\n  - 队列中的帧数量: 1\n  - 活跃调用栈数量: 1\n"
                  "  - 总Begin调用次数: 1\n  - 总End调用次数: 1\n"
                  "🚀 修复状态: Inspector不再持有FrameStats引用，内存回收正常"));

  inspector->RunContextMenu("打印摘要");
  inspector->RunContextMenu("导出数据");
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre(StartsWith("[PerformanceMonitor] 性能摘要:\n=== 性能监控报告 ===\n"),
                          StartsWith("[PerformanceMonitor]\n=== 性能监控报告 ===\n"),
                          "[PerformanceMonitor] 数据导出成功"));

  // Fills the display first, since automatic refresh is off and the check for emptiness would
  // otherwise prove nothing.
  inspector->RefreshData();
  inspector->GetSceneObject()->SendMessage("RunContextMenu", std::string("清空数据"));
  EXPECT_THAT(inspector->currentFrameStats, IsEmpty());
  EXPECT_EQ(Monitor::GetMonitorStats().frameDataCount, 0);
  // The benchmark measures with the monitor's clock, which stands still here, so all its averages
  // are 0.0 ns.
  inspector->RunContextMenu("运行性能基准测试");
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre("[PerformanceMonitor] 所有数据已清空",
                          "[PerformanceMonitor] 性能基准测试结果:\n平均Begin调用时间: 0.0 ns\n"
                          "平均End调用时间: 0.0 ns\n总平均调用时间: 0.0 ns"));
}

TEST_F(MonitorComponents, TheExampleRecordsItsNestedRepeatedAndScopedSectionsEachFrame) {
  const auto example = Spawn<PerformanceMonitorExample>();
  EXPECT_EQ(Monitor::GetOutputFrequency(), OutputFrequency::Per60Frames);
  EXPECT_TRUE(Monitor::GetExportConfig()->showInInspector);
  example->enableTesting = true;
  example->heavyWorkIterations = 60;
  RunFrames(2);

  std::vector<std::string> counts;
  for (const char* tag : {"SimpleFunction", "NestedFunction", "HelperFunction", "RepeatedFunction",
                          "HighPerformanceScope", "NestedScope", "CheckPerformanceStats"}) {
    const TagFrameRecord* record = Find(tag);
    // The unary plus promotes the level to int, so a narrow type prints as a number and not as a
    // character. A missing record adds the bare tag, so a failure names it instead of
    // dereferencing null.
    counts.push_back(record ? Concat(tag, ' ', record->callCount, ' ', +record->maxNestLevel) : tag);
  }
  // Levels count from 0, so NestedFunction's four calls, each inside the one before, reach level
  // 3. The three calls to RepeatedFunction follow one another and stay at 0.
  EXPECT_THAT(counts, ElementsAre("SimpleFunction 1 0", "NestedFunction 4 3", "HelperFunction 3 0",
                                  "RepeatedFunction 3 0", "HighPerformanceScope 1 0", "NestedScope 1 0",
                                  "CheckPerformanceStats 1 0"));

  // Stops the sections of each frame, leaving the asynchronous work to be watched alone.
  example->enableTesting = false;
  RunFrames();
  example->AsyncOperationExample();
  RunFrames(5);
  // AsyncWork is recorded in the newest frame, while AsyncWork_Frame adds up to five calls over
  // the five frames just run. The window of six frames is wider than needed, so extra calls would
  // show.
  EXPECT_EQ(Find("AsyncWork")->callCount, 1);
  EXPECT_EQ(Monitor::GenerateTagStats(6).find("AsyncWork_Frame")->second->totalCalls, 5);

  // Destroying the object triggers the final export. The exact list also shows that nothing was
  // logged earlier in the test.
  Destroy(example->GetSceneObject());
  RunFrames();
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre("导出最终性能数据...", StartsWith("[PerformanceMonitor]\n=== 性能监控报告 ===\n")));
}

TEST_F(MonitorComponents, TheExampleChecksWhatIsBeingMonitoredBeforeItOpensASection) {
  const auto example = Spawn<PerformanceMonitorExample>();
  RunFrames();
  // With nothing open, the example enters its conditional section itself and finds it at level 1.
  example->RunContextMenu("测试监测状态检查");
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre("=== 监测状态检查测试 ===", "当前正在监测的Tag数量: 0", "当前没有正在监测的Tag",
                          "ConditionalFunction 当前嵌套层级: 1"));
  EXPECT_EQ(Find("SafeNestedCall")->callCount, 1);

  // Now the conditional section is already open, so the example must skip it. The repeated "other"
  // counts as one active tag at level 2, which makes two tags from three calls.
  Monitor::Begin("ConditionalFunction");
  Monitor::Begin("other");
  Monitor::Begin("other");
  example->TestMonitoringStatus();
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre("=== 监测状态检查测试 ===", "当前正在监测的Tag数量: 2",
                          "活跃Tag列表: ConditionalFunction, other", "  - ConditionalFunction: 嵌套层级 1",
                          "  - other: 嵌套层级 2", "ConditionalFunction 已经在监测中，跳过重复监测"));

  example->RunContextMenu("执行内存清理");
  example->RunContextMenu("运行性能基准测试");
  example->RunContextMenu("打印统计信息");
  // Cleaning up keeps the two tags that are still open. The five Begins are these three and the
  // two of the example's first run, whose two Ends are the only ones; the second run added none.
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre("[内存清理后] CallStacks: 2, FrameData: 1, QueuedFrames: 1, Begin: 5, End: 2",
                          "[性能基准] Begin: 0.0ns, End: 0.0ns, 总计: 0.0ns", "最近10帧统计:\n暂无性能数据"));
}

class ExamplePanel : public Testing::PixelTest {
 public:
  static constexpr int kSide = 400;

  ExamplePanel() { Screen::SetResolution(kSide, kSide, false); }

  // Bright pixels in an area given from the top left.
  int LitPixelsIn(int x, int yFromTop, int width, int height) const {
    int count = 0;
    for (int y = yFromTop; y < yFromTop + height; ++y) {
      // Pixel rows count from the bottom, so row 0 from the top is kSide - 1. A true comparison
      // adds 1.
      for (int column = x; column < x + width; ++column) count += Pixel(column, kSide - 1 - y).r > 0.5f;
    }
    return count;
  }

  // Gives the move, the press and the release a frame each, so that the interface sees them as
  // separate events. The mouse takes a point and not a pixel index, hence no - 1 in the flip.
  void Click(float x, float yFromTop) {
    InputFeed::MouseMove({x, kSide - yFromTop});
    DrawFrame();
    InputFeed::MouseDown();
    DrawFrame();
    InputFeed::MouseUp();
    DrawFrame();
  }
};

TEST_F(ExamplePanel, ShowsItsRowsWhileTestingAndItsButtonsWork) {
  const auto example = Spawn<PerformanceMonitorExample>();
  example->heavyWorkIterations = 10;
  DrawFrame();
  EXPECT_EQ(LitPixelsIn(0, 0, kSide, kSide), 0);

  example->enableTesting = true;
  DrawFrame();
  DrawFrame();
  EXPECT_GT(LitPixelsIn(10, 10, 140, 20), 30) << "the heading";
  EXPECT_GT(LitPixelsIn(10, 170, 300, 20), 30) << "the count of tags";
  // The list of open sections starts at row 190, so everything below must stay dark.
  EXPECT_EQ(LitPixelsIn(0, 190, kSide, kSide - 190), 0) << "no open sections, no list of them";

  Click(160, 100);
  EXPECT_THAT(TakeLines(LogType::Log), Contains("性能监控数据已清空"));
  // This button starts the asynchronous example, whose section stays open over several frames and
  // so appears in the list.
  Click(160, 40);
  DrawFrame();
  EXPECT_GT(LitPixelsIn(10, 190, 300, 20), 30) << "the open section's tag";
  // Gives the work enough frames to end, after which its tag is in the statistics.
  RunFrames(6);
  EXPECT_THAT(Monitor::GenerateTagStats(10), Contains(testing::Key("AsyncWork")));
  TakeLines(LogType::Log);
}

}  // namespace
