#pragma once

#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/ClassInfo.h"

namespace XApp {

class TagPerformanceSummary;

// What an export of the performance monitor writes.
class ExportConfig {
 public:
  static void Describe(Engine::Class<ExportConfig>& c);

  // The text report, into the log.
  bool exportToConsole = true;
  // The report files.
  bool exportToFile = false;
  // Carried along for the inspector; no export reads it.
  bool showInInspector = false;
  // The folder of the files, below the one that holds the engine's data folder; an absolute path stands
  // alone.
  std::string exportPath = "PerformanceData";
  // With exportToFile, the JSON report too.
  bool includeDetailRecords = true;
  // How many of the newest kept frames an export covers.
  int32_t recentFrameCount = 30;
};

// Turns the monitor's kept frames into reports: a text report for people, a JSON report with every frame and
// tag record, and a CSV table. Durations are milliseconds; numbers are written with a point in any language.
class PerformanceExporter {
 public:
  // One tag over the covered frames.
  struct AggregatedStats {
    std::string tag;
    int32_t totalCalls = 0;
    double totalTime = 0;
    double totalExclusiveTime = 0;
    // Per call.
    double avgTime = 0;
    double avgCallsPerFrame = 0;
    int32_t maxNestLevel = 0;
    int32_t frameCount = 0;
  };
  using Aggregated = Engine::OrderedMap<std::string, AggregatedStats>;

  // Null does nothing. A failure to write a file is logged; one while the report is made is thrown.
  static void Export(const std::shared_ptr<ExportConfig>& config);
  static std::string GenerateSummary(int32_t frameCount = 30);
  // One entry in the log.
  static void ExportToConsole(const std::string& content);
  // The text file and, when configured, the JSON file; a failure is logged, and what was written stays.
  static void ExportToFile(const ExportConfig& config, const std::string& content);
  static std::string GenerateJsonData(int32_t frameCount = 30);
  static void ExportToCsv(const std::string& filePath, int32_t frameCount = 30);
  static Aggregated ConvertToAggregatedStats(
      const Engine::OrderedMap<std::string, std::shared_ptr<TagPerformanceSummary>>& summaries);
};

}  // namespace XApp
