/*
 * Folds the frame records of one tag into figures over several frames. AddFrameData is called once
 * for each frame record, and the getters derive averages and milliseconds from the sums on demand.
 * Sums come from a record's totals, while the shortest and longest times come from its details.
 */
#include "diagnostics/monitor/TagPerformanceSummary.h"

#include <algorithm>

#include "diagnostics/monitor/MonitorClock.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

// The record's tag is not compared with this summary's, so the caller must pass records of the
// same tag.
void TagPerformanceSummary::AddFrameData(const TagFrameRecord& record) {
  totalCalls += record.callCount;
  totalTime += record.totalTime;
  exclusiveTime += record.exclusiveTime;
  maxNestLevel = std::max(maxNestLevel, record.maxNestLevel);
  // A record without calls counts as a frame too and lowers AvgCallsPerFrame.
  ++frameCount;
  // The details may be fewer than the calls: a frame of 513 calls adds 513 to totalCalls, but only
  // its last call can move minTime and maxTime.
  for (const CallRecord& call : record.GetRecords()) {
    minTime = std::min(minTime, call.TotalTime());
    maxTime = std::max(maxTime, call.TotalTime());
  }
}

double TagPerformanceSummary::AvgCallsPerFrame() const {
  // The cast keeps the fraction: 5 calls in 2 frames give 2.5.
  return frameCount <= 0 ? 0 : static_cast<double>(totalCalls) / frameCount;
}
double TagPerformanceSummary::AvgTimeMs() const { return totalCalls <= 0 ? 0 : TotalTimeMs() / totalCalls; }
double TagPerformanceSummary::TotalTimeMs() const { return MonitorClock::ToMs(totalTime); }
double TagPerformanceSummary::ExclusiveTimeMs() const { return MonitorClock::ToMs(exclusiveTime); }
double TagPerformanceSummary::MinTimeMs() const {
  // The starting value means that no detail was seen; converted, it would show as an enormous
  // time.
  return minTime == std::numeric_limits<int64_t>::max() ? 0 : MonitorClock::ToMs(minTime);
}
double TagPerformanceSummary::MaxTimeMs() const {
  return maxTime == std::numeric_limits<int64_t>::min() ? 0 : MonitorClock::ToMs(maxTime);
}

void TagPerformanceSummary::Describe(Class<TagPerformanceSummary>& c) {
  c.Publish("XApp.TagPerformanceSummary");
  c.Field<&TagPerformanceSummary::tagId>("tagId", ReadOnly);
  c.Field<&TagPerformanceSummary::tagName>("tagName", ReadOnly);
  c.Field<&TagPerformanceSummary::totalCalls>("totalCalls", ReadOnly);
  c.Field<&TagPerformanceSummary::totalTime>("totalTime", ReadOnly);
  c.Field<&TagPerformanceSummary::exclusiveTime>("exclusiveTime", ReadOnly);
  // Until a detail arrives, these two raw fields show their extreme starting values, where
  // MinTimeMs and MaxTimeMs give 0.
  c.Field<&TagPerformanceSummary::minTime>("minTime", ReadOnly);
  c.Field<&TagPerformanceSummary::maxTime>("maxTime", ReadOnly);
  c.Field<&TagPerformanceSummary::maxNestLevel>("maxNestLevel", ReadOnly);
  c.Field<&TagPerformanceSummary::frameCount>("frameCount", ReadOnly);
  c.Property<&TagPerformanceSummary::AvgCallsPerFrame>("AvgCallsPerFrame");
  c.Property<&TagPerformanceSummary::AvgTimeMs>("AvgTimeMs");
  c.Property<&TagPerformanceSummary::TotalTimeMs>("TotalTimeMs");
  c.Property<&TagPerformanceSummary::ExclusiveTimeMs>("ExclusiveTimeMs");
  c.Property<&TagPerformanceSummary::MinTimeMs>("MinTimeMs");
  c.Property<&TagPerformanceSummary::MaxTimeMs>("MaxTimeMs");
}
ENGINE_CLASS(TagPerformanceSummary);

}  // namespace XApp
