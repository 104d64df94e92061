#include <simdjson.h>

#include "diagnostics/MonitorTest.h"
#include "diagnostics/monitor/MonitorClock.h"
#include "diagnostics/monitor/PerformanceExporter.h"
#include "diagnostics/monitor/PerformanceMonitor.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/host/Platform.h"

namespace {

using namespace Engine;
using namespace XApp;
using namespace testing;
using Monitor = PerformanceMonitor;
using Exporter = PerformanceExporter;

class PerformanceReport : public Testing::MonitorTest<> {
 public:
  PerformanceReport() { WallClock::Freeze(WallClock::Now()); }
  ~PerformanceReport() override { WallClock::Freeze(std::nullopt); }

  static std::string Now(std::string_view pattern) { return DateTime::Now().Format(pattern); }

  // Two frames; the second is still open, 1 ms after its only section.
  void RecordTwoFrames() {
    RunFrames();
    Section("Short", 1.5);
    Section("TwentyFiveCharactersLong!", 3);
    Section("中文标签", 0.25);
    RunFrames();
    Section("Short", 2);
    Wait(1);
  }

  std::string ReadReport(std::string_view folder, std::string_view prefix, std::string_view extension) {
    return scratch.Read(Concat(folder, '/', prefix, Now("yyyyMMdd_HHmmss"), extension));
  }
};

TEST_F(PerformanceReport, TheTextReportTotalsTagsAndListsTheNewestFrames) {
  RecordTwoFrames();
  EXPECT_EQ(Exporter::GenerateSummary(30),
            "=== 性能监控报告 ===\n"
            "统计帧数: 2\n"
            "时间范围: Frame 1 - 2\n"
            "生成时间: " +
                Now("yyyy-MM-dd HH:mm:ss") +
                "\n"
                "\n"
                "=== 汇总统计 ===\n"
                "Tag                  调用次数     总时间(ms)      独占时间(ms)       平均时间(ms)     "
                "最大嵌套    \n"
                "--------------------------------------------------------------------------------\n"
                "Short                2        3.50         3.50           1.75         0       \n"
                "TwentyFiveCharactersLong! 1        3.00         3.00           3.00         0       \n"
                "中文标签                 1        0.25         0.25           0.25         0       \n"
                "\n"
                "=== 每帧详情 ===\n"
                "Frame 1 (耗时: 4.75ms):\n"
                "  TwentyFiveCharactersLong!: 1次, 总计3.00ms, 独占3.00ms, 嵌套0层\n"
                "  Short: 1次, 总计1.50ms, 独占1.50ms, 嵌套0层\n"
                "  中文标签: 1次, 总计0.25ms, 独占0.25ms, 嵌套0层\n"
                "\n"
                "Frame 2 (耗时: 3.00ms):\n"
                "  Short: 1次, 总计2.00ms, 独占2.00ms, 嵌套0层\n"
                "\n");
  EXPECT_THAT(Exporter::GenerateSummary(1), HasSubstr("统计帧数: 1\n时间范围: Frame 2 - 2\n"));
}

TEST_F(PerformanceReport, FramesWithoutSectionsGiveOnlyTheHeadings) {
  EXPECT_EQ(Monitor::GetSummary(30), "暂无性能数据");
  EXPECT_EQ(Exporter::GenerateJsonData(30), "{\n  \"exportTime\": \"" + Now("yyyy-MM-dd HH:mm:ss") +
                                                "\",\n  \"frameCount\": 0,\n  \"frames\": [\n  ]\n}\n");

  RunFrames();
  Monitor::Begin("open");
  RunFrames();
  Monitor::Begin("open");
  EXPECT_EQ(Exporter::GenerateSummary(30),
            "=== 性能监控报告 ===\n统计帧数: 2\n时间范围: Frame 1 - 2\n生成时间: " +
                Now("yyyy-MM-dd HH:mm:ss") + "\n\n=== 每帧详情 ===\n");
}

TEST_F(PerformanceReport, FilesCarryAMarkAndTheJsonParsesStrictly) {
  RecordTwoFrames();
  Section("quote\" back\\ line\n bad\xff", 1);
  ExportConfig config;
  config.exportPath = scratch.Path("reports");
  Exporter::ExportToFile(config, "the text");
  EXPECT_THAT(TakeLines(LogType::Log),
              ElementsAre(StartsWith("性能报告已导出到: " + scratch.Path("reports/"))));

  EXPECT_EQ(ReadReport("reports", "PerformanceReport_", ".txt"), Concat(kUtf8Mark, "the text"));
  const std::string json = ReadReport("reports", "PerformanceData_", ".json");
  ASSERT_TRUE(json.starts_with(kUtf8Mark));
  simdjson::dom::parser parser;
  const simdjson::dom::element report = parser.parse(simdjson::padded_string(json.substr(kUtf8Mark.size())));
  EXPECT_EQ(int64_t(report["frameCount"]), 2);
  const simdjson::dom::array frames = report["frames"];
  EXPECT_EQ(int64_t(frames.at(0)["frameNumber"]), 1);
  EXPECT_EQ(double(frames.at(0)["duration"]), 4.75);
  // The newest frame is still open: it lasts until now.
  EXPECT_EQ(double(frames.at(1)["duration"]), 4);
  const simdjson::dom::element tag = frames.at(1)["tags"].at(1);
  EXPECT_EQ(std::string_view(tag["name"]), "quote\" back\\ line\n bad\uFFFD");
  EXPECT_EQ(
      Concat(int64_t(tag["callCount"]), ' ', double(tag["totalTime"]), ' ', double(tag["exclusiveTime"]), ' ',
             double(tag["avgTime"]), ' ', int64_t(tag["maxNestLevel"])),
      "1 1 1 1 0");
  EXPECT_THAT(
      json,
      HasSubstr(
          "\n      \"duration\": 4.750,\n      \"tags\": [\n        {\n          \"name\": \"Short\","));

  config.includeDetailRecords = false;
  config.exportPath = scratch.Path("text only");
  Exporter::ExportToFile(config, "");
  TakeLines(LogType::Log);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path("text only")), {}), 1);
}

TEST_F(PerformanceReport, AFolderThatCannotBeMadeIsLoggedAndStopsTheFiles) {
  ExportConfig config;
  config.exportPath = scratch.Write("in the way", "");
  Exporter::ExportToFile(config, "text");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("导出文件失败: ")));

  Exporter::ExportToCsv(scratch.Path("missing/table.csv"), 30);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("导出CSV失败: ")));
}

TEST_F(PerformanceReport, TheDefaultFolderIsBesideTheDataFolder) {
  SetPlatform(Platform::Editor);
  RunFrames();
  Section("x", 1);
  const auto config = std::make_shared<ExportConfig>();
  config->exportToConsole = false;
  config->exportToFile = true;
  Exporter::Export(config);
  TakeLines(LogType::Log);
  EXPECT_THAT(ReadReport("PerformanceData", "PerformanceReport_", ".txt"), HasSubstr("x: 1次"));
  EXPECT_THAT(ReadReport("PerformanceData", "PerformanceData_", ".json"), HasSubstr("\"name\": \"x\""));
}

TEST_F(PerformanceReport, TheCsvTableHasOneRowForEachTagOfEachFrame) {
  RecordTwoFrames();
  Exporter::ExportToCsv(scratch.Path("table.csv"), 1);
  EXPECT_THAT(TakeLines(LogType::Log), ElementsAre("CSV数据已导出到: " + scratch.Path("table.csv")));
  EXPECT_EQ(scratch.Read("table.csv"), Concat(kUtf8Mark,
                                              "Frame,Tag,CallCount,TotalTime(ms),ExclusiveTime(ms),AvgTime("
                                              "ms),MinTime(ms),MaxTime(ms),MaxNestLevel\n"
                                              "2,Short,1,2.000,2.000,2.000,0,0,0\n"));
}

TEST_F(PerformanceReport, AReportEverySixtyFramesGoesToTheLogOnly) {
  Monitor::SetOutputFrequency(OutputFrequency::Per60Frames);
  std::vector<std::string> reports;
  for (int frame = 1; frame <= 60; ++frame) {
    RunFrames();
    Section("tick", 1);
    for (std::string& line : TakeLines(LogType::Log)) reports.push_back(std::move(line));
  }
  ASSERT_THAT(reports, ElementsAre(StartsWith("[PerformanceMonitor]\n=== 性能监控报告 ===\n统计帧数: 30\n"
                                              "时间范围: Frame 31 - 60\n")));
  const std::string details = reports[0].substr(reports[0].find("=== 每帧详情 ==="));
  EXPECT_THAT(Split(details, '\n'), Contains(StartsWith("Frame 59 ")));
  EXPECT_THAT(Split(details, '\n'), Not(Contains(StartsWith("Frame 60 "))));
  EXPECT_EQ(std::ranges::count_if(Split(details, '\n'),
                                  [](const auto& line) { return line.starts_with("Frame "); }),
            9);
}

}  // namespace
