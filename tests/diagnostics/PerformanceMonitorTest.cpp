#include "diagnostics/MonitorTest.h"
#include "diagnostics/monitor/MonitorClock.h"
#include "diagnostics/monitor/ObjectPool.h"
#include "diagnostics/monitor/PerformanceExporter.h"
#include "diagnostics/monitor/PerformanceMonitor.h"
#include "diagnostics/monitor/TagHashManager.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/base/ToText.h"
#include "engine/scene/Time.h"

namespace {

using namespace Engine;
using namespace XApp;
using namespace testing;
using Monitor = PerformanceMonitor;

class PerformanceMonitorTest : public Testing::MonitorTest<> {
 public:
  static const FrameStats& NewestFrame() { return *Monitor::GetRecentFramesStats(1)->at(0); }
  static const TagFrameRecord& RecordOf(const FrameStats& frame, std::string_view tag) {
    for (const auto& record : frame.TagData()) {
      if (record->tagName == tag) return *record;
    }
    throw KeyNotFoundError(std::string(tag));
  }
  static std::vector<int32_t> KeptFrameNumbers() {
    std::vector<int32_t> numbers;
    for (const auto& frame : *Monitor::GetRecentFramesStats(1000)) numbers.push_back(frame->frameCount);
    return numbers;
  }
  static std::string Records(const TagFrameRecord& record) {
    std::vector<std::string> texts;
    for (const CallRecord& call : record.GetRecords())
      texts.push_back(Concat(+call.nestLevel, ':', call.TotalTimeMs(), '/', call.ExclusiveTimeMs()));
    return Join(texts, " ");
  }
};

TEST_F(PerformanceMonitorTest, SameTagSectionsAreChildTimeWhileOtherTagsStayExclusive) {
  RunFrames();
  Monitor::Begin("A");
  Wait(2);
  Monitor::Begin("A");
  Wait(3);
  Monitor::End("A");
  Wait(1);
  Monitor::End("A");
  Monitor::Begin("B");
  Wait(1);
  Monitor::Begin("C");
  Wait(4);
  Monitor::End("C");
  Monitor::End("B");
  Monitor::Begin("D");
  Wait(0.5);
  Monitor::End("D");

  const FrameStats& frame = NewestFrame();
  std::vector<std::string> order;
  for (const auto& record : frame.TagData()) order.push_back(record->tagName);
  EXPECT_THAT(order, ElementsAre("A", "C", "B", "D"));

  const TagFrameRecord& a = RecordOf(frame, "A");
  EXPECT_EQ(Records(a), "1:3/3 0:6/3");
  EXPECT_EQ(Concat(a.callCount, ' ', a.TotalTimeMs(), ' ', a.ExclusiveTimeMs(), ' ', +a.maxNestLevel),
            "2 9 6 1");
  EXPECT_EQ(Records(RecordOf(frame, "B")), "0:5/5");
  EXPECT_EQ(Records(RecordOf(frame, "D")), "0:0.5/0.5");
}

TEST_F(PerformanceMonitorTest, RefusedAndUnmatchedCallsWarnAndStillCount) {
  RunFrames();
  for (int i = 0; i < 33; ++i) Monitor::Begin("deep");
  EXPECT_THAT(TakeLines(LogType::Warning), ElementsAre("PerformanceMonitor: 调用栈深度超过限制 32 - deep"));
  EXPECT_EQ(Monitor::GetTagNestLevel("deep"), 32);

  Monitor::End("deep");
  EXPECT_EQ(Monitor::GetTagNestLevel("deep"), 31);
  EXPECT_EQ(+RecordOf(NewestFrame(), "deep").maxNestLevel, 31);

  Monitor::End("never opened");
  EXPECT_THAT(TakeLines(LogType::Warning),
              ElementsAre("PerformanceMonitor: 找不到匹配的Begin调用 - never opened"));

  Monitor::Begin("");
  Monitor::End("");
  const MonitorStats stats = Monitor::GetMonitorStats();
  EXPECT_EQ(Concat(stats.beginCalls, ' ', stats.endCalls, ' ', stats.activeStacks), "33 2 1");
  EXPECT_EQ(Monitor::GetOpenSectionCount(), 31);
}

TEST_F(PerformanceMonitorTest, WhileOffNothingIsCountedAndOpenSectionsWaitForTheirEnd) {
  RunFrames();
  Monitor::Begin("held");
  Monitor::SetIsEnabled(false);
  Wait(10);
  RunFrames();
  Monitor::Begin("held");
  Monitor::End("held");
  EXPECT_FALSE(Monitor::IsTagBeingMonitored("held"));
  EXPECT_EQ(Monitor::GetTagNestLevel("held"), 0);
  EXPECT_THAT(KeptFrameNumbers(), ElementsAre(1));

  Monitor::SetIsEnabled(true);
  EXPECT_EQ(Monitor::GetTagNestLevel("held"), 1);
  Monitor::End("held");
  EXPECT_EQ(Records(RecordOf(NewestFrame(), "held")), "0:10/10");
  EXPECT_EQ(Monitor::GetMonitorStats().beginCalls, 1);
}

TEST_F(PerformanceMonitorTest, FramesOpenAtTheirFirstCallAndASectionCountsWhereItCloses) {
  RunFrames(10);
  Monitor::Begin("long");
  Wait(5);
  RunFrames(2);
  Monitor::End("long");

  EXPECT_THAT(KeptFrameNumbers(), ElementsAre(10, 12));
  const auto frames = *Monitor::GetRecentFramesStats(2);
  EXPECT_TRUE(frames[0]->TagData().empty());
  EXPECT_EQ(frames[0]->FrameDurationMs(), 5);
  EXPECT_EQ(Records(RecordOf(*frames[1], "long")), "0:5/5");
  EXPECT_EQ(frames[1]->frameEndTimestamp, 0);

  Monitor::Clear();
  Monitor::Begin("again");
  EXPECT_THAT(KeptFrameNumbers(), ElementsAre(12));
  EXPECT_FALSE(Monitor::IsTagBeingMonitored("long"));
}

TEST_F(PerformanceMonitorTest, KeepsThreeHundredFramesAfterEachCleanup) {
  std::map<int, int> keptAt;
  int most = 0;
  for (int frame = 1; frame <= 480; ++frame) {
    RunFrames();
    Monitor::Begin("tick");
    Monitor::End("tick");
    keptAt[frame] = Monitor::GetMemoryInfo().queuedFrameCount;
    most = std::max(most, keptAt[frame]);
  }
  EXPECT_EQ(most, 359);
  EXPECT_THAT((std::array{keptAt[300], keptAt[358], keptAt[359], keptAt[418], keptAt[419], keptAt[480]}),
              ElementsAre(300, 358, 300, 359, 300, 301));
  EXPECT_EQ(KeptFrameNumbers().front(), 180);
}

TEST_F(PerformanceMonitorTest, ReportsOnItsOwnEveryNthMonitoredFrame) {
  const auto outputs = [&](OutputFrequency frequency) {
    Monitor::Clear();
    Monitor::SetOutputFrequency(frequency);
    std::vector<int> reportedAt;
    for (int monitored = 1; monitored <= 30; ++monitored) {
      RunFrames(2);  // Frames without a section do not count.
      Monitor::Begin("x");
      Monitor::End("x");
      for (const std::string& line : TakeLines(LogType::Log)) {
        if (line.starts_with("[PerformanceMonitor]\n")) reportedAt.push_back(monitored);
      }
    }
    return reportedAt;
  };
  EXPECT_THAT(outputs(OutputFrequency::Manual), IsEmpty());
  EXPECT_THAT(outputs(OutputFrequency::Per10Frames), ElementsAre(10, 20, 30));
  EXPECT_THAT(outputs(OutputFrequency::RealTime), SizeIs(30));
  EXPECT_THAT(outputs(OutputFrequency::PerFrame), SizeIs(30));
}

TEST_F(PerformanceMonitorTest, AFailingAutomaticReportIsLoggedAndTheSectionGoesOn) {
  const auto config = std::make_shared<ExportConfig>();
  config->recentFrameCount = 5;
  Monitor::SetExportConfig(config);
  Monitor::SetOutputFrequency(OutputFrequency::PerFrame);
  // A log handler that clears the monitor and opens sections while the monitor is inside Begin or End.
  const Callback<void(const LogEntry&)> meddle = [](const LogEntry&) {
    Monitor::Clear();
    Monitor::Begin("meddler");
  };
  Log::MainThreadLines().Add(meddle);
  const ScopeExit removal([&] { Log::MainThreadLines().Remove(meddle); });

  RunFrames();
  Monitor::Begin("A");
  RunFrames();
  Monitor::End("A");
  EXPECT_THAT(TakeLines(LogType::Warning), ElementsAre("PerformanceMonitor: 找不到匹配的Begin调用 - A"));
  Monitor::End("meddler");
  EXPECT_EQ(RecordOf(NewestFrame(), "meddler").callCount, 1);

  config->exportToFile = true;
  config->exportPath = scratch.Write("blocked", "");
  RunFrames();
  Monitor::End("meddler");
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(StartsWith("导出文件失败: "))));
}

TEST_F(PerformanceMonitorTest, SharedResultListsAreRefilledInPlace) {
  RunFrames();
  Monitor::Begin("open");
  Monitor::Begin("other");
  Monitor::End("other");
  const auto tags = Monitor::GetActiveMonitoringTags();
  EXPECT_THAT(*tags, ElementsAre("open"));
  EXPECT_EQ(Monitor::GetRecentFramesStats(0), Monitor::GetRecentFramesStats(5));
  EXPECT_THAT(*Monitor::GetRecentFramesStats(0), IsEmpty());

  Monitor::End("open");
  Monitor::GetActiveMonitoringTags();
  EXPECT_THAT(*tags, IsEmpty());
  EXPECT_EQ(Monitor::GetMemoryInfo().activeCallStacks, 2);
  Monitor::ForceCleanupEmptyStacks();
  EXPECT_EQ(Monitor::GetMemoryInfo().ToString(),
            "CallStacks: 0, FrameData: 1, QueuedFrames: 1, Begin: 2, End: 2");
}

TEST_F(PerformanceMonitorTest, TagStatsAddUpTheNewestFramesInOrderOfFirstSight) {
  for (const double ms : {2.0, 6.0}) {
    RunFrames();
    Monitor::Begin("late");
    Wait(1);
    Monitor::End("late");
    Monitor::Begin("work");
    Wait(ms);
    Monitor::End("work");
    Monitor::Begin("work");
    Wait(1);
    Monitor::End("work");
  }
  RunFrames();
  Monitor::Begin("newest");
  Monitor::End("newest");

  const auto stats = Monitor::GenerateTagStats(3);
  std::vector<std::string> names;
  for (const auto& [name, summary] : stats) names.push_back(name);
  EXPECT_THAT(names, ElementsAre("late", "work", "newest"));
  const TagPerformanceSummary& work = *stats.find("work")->second;
  EXPECT_EQ(Concat(work.totalCalls, ' ', work.frameCount, ' ', work.AvgCallsPerFrame(), ' ',
                   work.TotalTimeMs(), ' ', work.AvgTimeMs(), ' ', work.MinTimeMs(), ' ', work.MaxTimeMs()),
            "4 2 2 10 2.5 1 6");
  EXPECT_THAT(Monitor::GenerateTagStats(1), SizeIs(1));

  const TagPerformanceSummary untouched(1, "none");
  EXPECT_EQ(Concat(untouched.MinTimeMs(), ' ', untouched.MaxTimeMs(), ' ', untouched.AvgTimeMs()), "0 0 0");
}

TEST_F(PerformanceMonitorTest, AScopeClosesItsSectionOnEveryWayOut) {
  RunFrames();
  try {
    const auto scope = Monitor::Scope("guarded");
    Wait(2);
    throw RangeError("out");
  } catch (const RangeError&) {
  }
  {
    auto scope = Monitor::Scope("moved");
    const PerformanceScope taken(std::move(scope));
  }
  EXPECT_EQ(Records(RecordOf(NewestFrame(), "guarded")), "0:2/2");
  EXPECT_EQ(RecordOf(NewestFrame(), "moved").callCount, 1);
  EXPECT_THAT(TakeLines(LogType::Warning), IsEmpty());
}

TEST_F(PerformanceMonitorTest, ScriptsUseTheMonitorAndCloseTheirScopesThemselves) {
  RunFrames();
  Eval(R"(
    M = XApp.PerformanceMonitor
    local scope = M.Scope("scripted")
    scope = nil
    collectgarbage()
    collectgarbage()
    nested = M.GetTagNestLevel("scripted")
    M.End("scripted")
    local disposed = M.Scope("disposed")
    disposed:Dispose()
    disposed:Dispose()
    stillOpen = M.GetTagNestLevel("disposed")
    M.Begin(nil)
    config = XApp.ExportConfig.New()
    config.exportToConsole = false
    M.SetExportConfig(config)
    config.recentFrameCount = 3
    M.OutputFrequency = XApp.OutputFrequency.Per10Frames
  )");
  EXPECT_EQ(Eval("return nested, stillOpen"), "1 0");
  EXPECT_THAT(TakeLines(LogType::Warning), IsEmpty());
  EXPECT_EQ(Monitor::GetExportConfig()->recentFrameCount, 3);
  EXPECT_EQ(Monitor::GetOutputFrequency(), OutputFrequency::Per10Frames);
  EXPECT_EQ(Eval(R"(
    local frames = M.GetRecentFramesStats()
    local frame = frames[#frames]
    local record
    for _, each in pairs(frame:GetAllTagData()) do
      if each.tagName == "scripted" then record = each end
    end
    local stats = M.GenerateTagStats(1)
    local counts = M.GetMonitorStats()
    return #frames, record.tagName, record.callCount, stats.scripted.totalCalls, stats.disposed.totalCalls,
           counts.beginCalls,
           M.IsTagBeingMonitored("scripted"), M.ExportConfig == config
  )"),
            "1 scripted 1 1 1 2 false true");
}

TEST_F(PerformanceMonitorTest, TheBenchmarkTimesEveryCallWithoutMeetingTheDepthLimit) {
  const ScopedValue clock(
      MonitorClock::now,
      +[] { return static_cast<int64_t>(MonitorClock::Source::now().time_since_epoch().count()); });
  RunFrames();
  Monitor::Begin("kept?");
  const PerformanceBenchmark result = Monitor::GetPerformanceBenchmark(1000);
  EXPECT_GT(result.avgBeginTimeNs, 0);
  EXPECT_GT(result.avgEndTimeNs, 0);
  EXPECT_THAT(TakeLines(LogType::Warning), IsEmpty());
  EXPECT_EQ(Monitor::GetMonitorStats().beginCalls, 0);
  EXPECT_FALSE(Monitor::IsTagBeingMonitored("kept?"));

  EXPECT_EQ(Monitor::GetPerformanceBenchmark(0).avgBeginTimeNs, 0);
  EXPECT_THROW(Monitor::GetPerformanceBenchmark(1'000'001), ArgumentError);
}

TEST_F(PerformanceMonitorTest, AFrameFindsTheRecordsOfManyTagsAndForgetsThemWhenPooled) {
  for (int round = 0; round < 2; ++round) {
    RunFrames();
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 300; ++i) {
        Monitor::Begin(Concat("many", i));
        Monitor::End(Concat("many", i));
      }
    }
    const FrameStats& frame = NewestFrame();
    ASSERT_EQ(frame.TagData().size(), 300);
    for (int i = 0; i < 300; ++i) {
      EXPECT_EQ(frame.TagData()[i]->tagName, Concat("many", i));
      EXPECT_EQ(frame.TagData()[i]->callCount, 2);
    }
    Monitor::Clear();
  }
}

TEST_F(PerformanceMonitorTest, TagIdsAreGivenInOrderOfFirstSight) {
  const int32_t first = TagHashManager::GetTagId("first seen");
  EXPECT_EQ(TagHashManager::GetTagId("second seen"), first + 1);
  EXPECT_EQ(TagHashManager::GetTagId("first seen"), first);
  EXPECT_EQ(TagHashManager::GetTagId("First seen"), first + 2);
  EXPECT_FALSE(Monitor::IsTagBeingMonitored("third seen"));
  EXPECT_EQ(TagHashManager::GetTagName(first + 3), "third seen");
  EXPECT_EQ(TagHashManager::GetTagName(first + 100), Concat("Unknown_", first + 100));
  EXPECT_EQ(TagHashManager::GetTagName(0), "Unknown_0");
}

TEST_F(PerformanceMonitorTest, DetailRecordsGrowToTheirCapAndThenStartAgain) {
  struct Case {
    int added;
    int capacity;
    int kept;
  };
  for (const auto [added, capacity, kept] :
       {Case{32, 32, 32}, Case{33, 64, 33}, Case{512, 512, 512}, Case{513, 512, 1}}) {
    TagFrameRecord record(1, "t");
    for (int i = 1; i <= added; ++i) record.AddRecord({0, i, 0, i});
    EXPECT_EQ(Concat(record.callCount, ' ', record.Capacity(), ' ', record.GetRecords().size(), ' ',
                     record.GetRecords().back().endTimestamp, ' ', record.totalTime),
              Concat(added, ' ', capacity, ' ', kept, ' ', added, ' ', added * (added + 1) / 2));
  }
  EXPECT_EQ(TagFrameRecord(1, "t").AvgTimeMs(), 0);
}

TEST_F(PerformanceMonitorTest, PoolsHandBackClearedObjectsAndCountTheirHits) {
  ObjectPool::Clear();
  const auto frame = ObjectPool::GetFrameStats(7);
  frame->GetOrCreateTagData(TagHashManager::GetTagId("pooled"), "pooled").AddRecord({0, 5, 0, 5});
  ObjectPool::ReturnFrameStats(frame);
  EXPECT_EQ(ObjectPool::GetStats().ToString(),
            "TagRecord池: 1个, 命中率: 0.0%; FrameStats池: 1个, 命中率: 0.0%");

  const auto again = ObjectPool::GetFrameStats(8);
  EXPECT_EQ(again, frame);
  EXPECT_EQ(Concat(again->frameCount, ' ', again->TagData().size(), ' ', again->frameEndTimestamp), "8 0 0");
  const TagFrameRecord& reused = again->GetOrCreateTagData(TagHashManager::GetTagId("other"), "other");
  EXPECT_EQ(
      Concat(reused.tagName, ' ', reused.callCount, ' ', reused.totalTime, ' ', reused.GetRecords().size()),
      "other 0 0 0");
  EXPECT_EQ(ObjectPool::GetStats().ToString(),
            "TagRecord池: 0个, 命中率: 50.0%; FrameStats池: 0个, 命中率: 50.0%");
}

}  // namespace
