#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "diagnostics/monitor/TagFrameRecord.h"

namespace XApp {

// One tag over several frames.
class TagPerformanceSummary {
 public:
  TagPerformanceSummary(int32_t tagId, std::string tagName) : tagId(tagId), tagName(std::move(tagName)) {}

  void AddFrameData(const TagFrameRecord& record);

  double AvgCallsPerFrame() const;
  // Per call.
  double AvgTimeMs() const;
  double TotalTimeMs() const;
  double ExclusiveTimeMs() const;
  // The shortest and longest detail record; 0 before any.
  double MinTimeMs() const;
  double MaxTimeMs() const;

  static void Describe(Engine::Class<TagPerformanceSummary>& c);

  int32_t tagId;
  std::string tagName;
  int32_t totalCalls = 0;
  // Ticks.
  int64_t totalTime = 0;
  int64_t exclusiveTime = 0;
  int64_t minTime = std::numeric_limits<int64_t>::max();
  int64_t maxTime = std::numeric_limits<int64_t>::min();
  uint8_t maxNestLevel = 0;
  int32_t frameCount = 0;
};

}  // namespace XApp
