/*
 * Builds reports from the frames that the monitor keeps and sends them to the log or to files.
 * Each report takes its own copy of the newest frames, and the text report also asks the monitor
 * for totals by tag over the same count of frames. The text is collected line by line and written
 * only once it is complete. Export makes the text once for both destinations, while the JSON data
 * is made separately when the files are written. File errors end in the log, but errors while the
 * text is made reach the caller of Export.
 */
#include "diagnostics/monitor/PerformanceExporter.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "diagnostics/monitor/PerformanceMonitor.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/host/Platform.h"
#include "engine/reflect/JsonValue.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

namespace {

constexpr std::string_view kLineEnd = "\n";

using Frames = PerformanceMonitor::FrameList;

// A copy, because the monitor refills its shared list on the next request and a script may write into it.
Frames NewestFrames(int32_t frameCount) {
  Frames frames = *PerformanceMonitor::GetRecentFramesStats(frameCount);
  // From here on each entry can be dereferenced without a check.
  std::erase(frames, nullptr);
  return frames;
}

std::string F2(double value) { return FormatFixed(value, 2); }
std::string F3(double value) { return FormatFixed(value, 3); }

// Left-aligned columns, padded by UTF-16 units; a longer value is written whole and shifts the rest.
std::string Columns(std::initializer_list<std::pair<std::string_view, int>> cells) {
  std::string line;
  for (const auto& [text, width] : cells) {
    // A space stands before each cell but the first, even where the text before it overran its
    // width.
    if (!line.empty()) line += ' ';
    line += PadRight(text, width);
  }
  return line;
}

// Largest total first; ties keep their order.
template <class T, class Key>
void SortLargestFirst(std::vector<T>& items, Key key) {
  std::ranges::stable_sort(items, [&](const T& a, const T& b) { return key(a) > key(b); });
}

// Collects a report as one string. Add takes its text literally, while Format treats braces as
// placeholders, so a JSON brace has to be doubled there.
class Lines {
 public:
  void Add(std::string_view line) { mText.append(line).append(kLineEnd); }
  template <class... Args>
  void Format(fmt::format_string<Args...> format, Args&&... args) {
    Add(fmt::format(format, std::forward<Args>(args)...));
  }
  // Moves the text out, so this is the last call on the collector.
  std::string Take() { return std::move(mText); }

 private:
  std::string mText;
};

void AddTagTable(Lines& lines, const PerformanceExporter::Aggregated& tags) {
  // Pointers into the map are sorted instead of copies of the rows, so the map must stay unchanged
  // until the table is written.
  std::vector<const PerformanceExporter::AggregatedStats*> rows;
  for (const auto& [name, stats] : tags) rows.push_back(&stats);
  SortLargestFirst(rows, [](const auto* stats) { return stats->totalTime; });
  lines.Add("=== 汇总统计 ===");
  lines.Add(Columns({{"Tag", 20},
                     {"调用次数", 8},
                     {"总时间(ms)", 12},
                     {"独占时间(ms)", 14},
                     {"平均时间(ms)", 12},
                     {"最大嵌套", 8}}));
  // The column widths add up to 74, and the five spaces between them make 79, so the rule is one
  // longer than a row without overlong values.
  lines.Add(std::string(80, '-'));
  for (const auto* stats : rows) {
    lines.Add(Columns({{stats->tag, 20},
                       {std::to_string(stats->totalCalls), 8},
                       {F2(stats->totalTime), 12},
                       {F2(stats->totalExclusiveTime), 14},
                       {F2(stats->avgTime), 12},
                       {std::to_string(stats->maxNestLevel), 8}}));
  }
  lines.Add("");
}

void AddFrameDetails(Lines& lines, std::span<const std::shared_ptr<FrameStats>> frames) {
  lines.Add("=== 每帧详情 ===");
  // The newest ten frames at most: of 30 frames the first 20 are skipped, and of 4 none. Taking
  // the smaller number first keeps the unsigned subtraction from wrapping round.
  for (const auto& frame : frames.subspan(frames.size() - std::min<size_t>(frames.size(), 10))) {
    // A frame without records still counts among the ten, so fewer blocks may appear.
    if (frame->TagData().empty()) continue;
    lines.Format("Frame {} (耗时: {}ms):", frame->frameCount, F2(frame->FrameDurationMs()));
    // Sorted as a copy, because the frame's own list must keep the order in which its tags were
    // added.
    FrameStats::TagRecords records = frame->TagData();
    SortLargestFirst(records, [](const auto& record) { return record->TotalTimeMs(); });
    for (const auto& record : records) {
      lines.Format("  {}: {}次, 总计{}ms, 独占{}ms, 嵌套{}层", record->tagName, record->callCount,
                   F2(record->TotalTimeMs()), F2(record->ExclusiveTimeMs()), record->maxNestLevel);
    }
    lines.Add("");
  }
}

// Gives the finished JSON value with its quotes, which is why the callers put none around it. The
// text is made valid UTF-8 first, since a tag can hold arbitrary bytes.
std::string JsonString(std::string_view text) {
  JsonWriter writer;
  writer.String(ToValidUtf8(text));
  return writer.Take();
}

// Items of a JSON object or array, one to a line, with a comma after all but the last.
template <class Items, class Write>
void AddJsonItems(const Items& items, Write write) {
  // Counts down to find the last item: three items get a comma, a comma and nothing. With no items
  // the loop does not run, so the count never drops below 0.
  size_t left = std::size(items);
  for (const auto& item : items) write(item, --left == 0 ? "" : ",");
}

// The braces go through Format and so are doubled. The last field has no comma of its own; the one
// passed in follows the closing brace and separates this record from the next.
void AddJsonTag(Lines& lines, const TagFrameRecord& record, std::string_view comma) {
  lines.Format("        {{");
  lines.Format("          \"name\": {},", JsonString(record.tagName));
  lines.Format("          \"callCount\": {},", record.callCount);
  lines.Format("          \"totalTime\": {},", F3(record.TotalTimeMs()));
  lines.Format("          \"exclusiveTime\": {},", F3(record.ExclusiveTimeMs()));
  lines.Format("          \"avgTime\": {},", F3(record.AvgTimeMs()));
  lines.Format("          \"maxNestLevel\": {}", record.maxNestLevel);
  lines.Format("        }}{}", comma);
}

// The records are nested through the same comma rule, so a frame without tags gives an empty
// array.
void AddJsonFrame(Lines& lines, const FrameStats& frame, std::string_view comma) {
  lines.Format("    {{");
  lines.Format("      \"frameNumber\": {},", frame.frameCount);
  lines.Format("      \"duration\": {},", F3(frame.FrameDurationMs()));
  lines.Add("      \"tags\": [");
  AddJsonItems(frame.TagData(),
               [&](const auto& record, std::string_view next) { AddJsonTag(lines, *record, next); });
  lines.Add("      ]");
  lines.Format("    }}{}", comma);
}

// Puts the UTF-8 mark before the content, so that programs which look for it read the Chinese text
// correctly.
void WriteWithMark(const std::filesystem::path& path, std::string_view content) {
  std::string text(kUtf8Mark);
  text += content;
  ReplaceFile(path.string(), AsBytes(text));
}

}  // namespace

void PerformanceExporter::Export(const std::shared_ptr<ExportConfig>& config) {
  // Held, since the log lines below reach scripts that may hand the monitor another configuration.
  const std::shared_ptr<ExportConfig> kept = config;
  if (!kept) return;
  // Made once, so that the log and the file show the same figures and the same time.
  const std::string content = GenerateSummary(kept->recentFrameCount);
  if (kept->exportToConsole) ExportToConsole(content);
  if (kept->exportToFile) ExportToFile(*kept, content);
}

std::string PerformanceExporter::GenerateSummary(int32_t frameCount) {
  const Frames frames = NewestFrames(frameCount);
  if (frames.empty()) return "暂无性能数据";
  Lines lines;
  lines.Add("=== 性能监控报告 ===");
  lines.Format("统计帧数: {}", frames.size());
  lines.Format("时间范围: Frame {} - {}", frames.front()->frameCount, frames.back()->frameCount);
  lines.Format("生成时间: {}", DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"));
  lines.Add("");
  // Uses the same count as the frames above, so the table and the frame range describe the same
  // span. The table is left out when no covered frame has a record.
  const Aggregated tags = ConvertToAggregatedStats(PerformanceMonitor::GenerateTagStats(frameCount));
  if (!tags.empty()) AddTagTable(lines, tags);
  AddFrameDetails(lines, frames);
  return lines.Take();
}

void PerformanceExporter::ExportToConsole(const std::string& content) {
  Log::Info(Concat("[PerformanceMonitor]\n", content));
}

void PerformanceExporter::ExportToFile(const ExportConfig& config, const std::string& content) {
  try {
    const std::filesystem::path folder =
        CheckedPath(Folders::Data()).parent_path() / CheckedPath(config.exportPath);
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) ThrowIoError("make the folder", folder.string(), failure);
    // Taken once, so that the text file and the JSON file of one export carry the same stamp in
    // their names.
    const std::string stamp = DateTime::Now().Format("yyyyMMdd_HHmmss");
    // Both settings are read before the log line below, which can reach scripts that change this
    // same configuration object.
    const bool withJson = config.includeDetailRecords;
    const int32_t frameCount = config.recentFrameCount;
    const std::filesystem::path report = folder / ("PerformanceReport_" + stamp + ".txt");
    WriteWithMark(report, content);
    Log::Info("性能报告已导出到: " + report.string());
    if (withJson)
      WriteWithMark(folder / ("PerformanceData_" + stamp + ".json"), GenerateJsonData(frameCount));
  } catch (const std::exception& error) {
    Log::Error(Concat("导出文件失败: ", error.what()));
  }
}

// Fetches the frames again instead of sharing those of the text report. The newest frame may still
// be open and lasts until now, so its duration can come out longer here.
std::string PerformanceExporter::GenerateJsonData(int32_t frameCount) {
  const Frames frames = NewestFrames(frameCount);
  Lines lines;
  lines.Format("{{");
  lines.Format("  \"exportTime\": \"{}\",", DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"));
  lines.Format("  \"frameCount\": {},", frames.size());
  lines.Add("  \"frames\": [");
  AddJsonItems(frames, [&](const auto& frame, std::string_view next) { AddJsonFrame(lines, *frame, next); });
  lines.Add("  ]");
  lines.Format("}}");
  return lines.Take();
}

void PerformanceExporter::ExportToCsv(const std::string& filePath, int32_t frameCount) {
  try {
    Lines lines;
    lines.Add(
        "Frame,Tag,CallCount,TotalTime(ms),ExclusiveTime(ms),AvgTime(ms),MinTime(ms),MaxTime(ms),"
        "MaxNestLevel");
    // One row for each tag in each frame, oldest frame first; a frame without records adds no row.
    for (const auto& frame : NewestFrames(frameCount)) {
      for (const auto& record : frame->TagData()) {
        lines.Format("{},{},{},{},{},{},0,0,{}", frame->frameCount, record->tagName, record->callCount,
                     F3(record->TotalTimeMs()), F3(record->ExclusiveTimeMs()), F3(record->AvgTimeMs()),
                     record->maxNestLevel);
      }
    }
    WriteWithMark(CheckedPath(filePath), lines.Take());
    Log::Info("CSV数据已导出到: " + filePath);
  } catch (const std::exception& error) {
    Log::Error(Concat("导出CSV失败: ", error.what()));
  }
}

PerformanceExporter::Aggregated PerformanceExporter::ConvertToAggregatedStats(
    const OrderedMap<std::string, std::shared_ptr<TagPerformanceSummary>>& summaries) {
  Aggregated aggregated;
  for (const auto& [name, summary] : summaries) {
    // Stores the computed durations and averages as plain numbers, so the result no longer depends
    // on the summaries. Each summary pointer must be set.
    aggregated.try_emplace(
        name, AggregatedStats{summary->tagName, summary->totalCalls, summary->TotalTimeMs(),
                              summary->ExclusiveTimeMs(), summary->AvgTimeMs(), summary->AvgCallsPerFrame(),
                              summary->maxNestLevel, summary->frameCount});
  }
  return aggregated;
}

// Gives scripts a constructor and the fields under these names, so renaming one here breaks the
// scripts that use it.
void ExportConfig::Describe(Class<ExportConfig>& c) {
  c.Publish("XApp.ExportConfig");
  c.Constructor<>();
  c.Field<&ExportConfig::exportToConsole>("exportToConsole");
  c.Field<&ExportConfig::exportToFile>("exportToFile");
  c.Field<&ExportConfig::showInInspector>("showInInspector");
  c.Field<&ExportConfig::exportPath>("exportPath");
  c.Field<&ExportConfig::includeDetailRecords>("includeDetailRecords");
  c.Field<&ExportConfig::recentFrameCount>("recentFrameCount");
}
ENGINE_CLASS(ExportConfig);

}  // namespace XApp
