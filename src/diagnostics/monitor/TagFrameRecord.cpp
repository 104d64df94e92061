/*
 * Adds up one tag's calls within a frame and keeps their details in a vector that grows to a fixed
 * bound. AddRecord feeds both the running sums and the details, and Reset empties both for the
 * next frame. Times stay in clock ticks until a getter converts them to milliseconds. Scripts get
 * the same data through the descriptions at the end.
 */
#include "diagnostics/monitor/TagFrameRecord.h"

#include <algorithm>

#include "diagnostics/monitor/MonitorClock.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

double CallRecord::TotalTimeMs() const { return MonitorClock::ToMs(TotalTime()); }
double CallRecord::ExclusiveTimeMs() const { return MonitorClock::ToMs(exclusiveTime); }

TagFrameRecord::TagFrameRecord(int32_t tagId, std::string tagName)
    : tagId(tagId), tagName(std::move(tagName)), _records(INITIAL_CAPACITY) {}

void TagFrameRecord::Reset() {
  callCount = 0;
  // The old records stay in their slots; GetRecords spans just the first _recordCount, so they are
  // out of view.
  _recordCount = 0;
  totalTime = 0;
  exclusiveTime = 0;
  maxNestLevel = 0;
}

void TagFrameRecord::AddRecord(const CallRecord& record) {
  ++callCount;
  // Nested calls of the same tag count twice here but once in exclusiveTime: an outer call of 10
  // ticks around an inner one of 4 adds 14 in total and 6 + 4 = 10 exclusive.
  totalTime += record.TotalTime();
  exclusiveTime += record.exclusiveTime;
  maxNestLevel = std::max(maxNestLevel, record.nestLevel);

  // The 33rd record doubles 32 slots to 64. The 513th finds all 512 used and goes to slot 0, which
  // makes the count 1 again.
  int32_t slot = _recordCount;
  if (slot == Capacity()) {
    if (Capacity() < MAX_CAPACITY) {
      _records.resize(std::min(Capacity() * 2, MAX_CAPACITY));
    } else {
      slot = 0;
    }
  }
  _records[slot] = record;
  _recordCount = slot + 1;
}

double TagFrameRecord::TotalTimeMs() const { return MonitorClock::ToMs(totalTime); }
double TagFrameRecord::ExclusiveTimeMs() const { return MonitorClock::ToMs(exclusiveTime); }
// Divides by all calls, not by the details kept, so a restart of the details does not distort it.
double TagFrameRecord::AvgTimeMs() const { return callCount <= 0 ? 0 : TotalTimeMs() / callCount; }

void CallRecord::Describe(Class<CallRecord>& c) {
  c.Publish("XApp.CallRecord");
  c.Field<&CallRecord::startTimestamp>("startTimestamp", ReadOnly);
  c.Field<&CallRecord::endTimestamp>("endTimestamp", ReadOnly);
  c.Field<&CallRecord::nestLevel>("nestLevel", ReadOnly);
  c.Field<&CallRecord::exclusiveTime>("exclusiveTime", ReadOnly);
  c.Property<&CallRecord::TotalTime>("TotalTime");
  c.Property<&CallRecord::TotalTimeMs>("TotalTimeMs");
  c.Property<&CallRecord::ExclusiveTimeMs>("ExclusiveTimeMs");
}
ENGINE_CLASS(CallRecord);

void TagFrameRecord::Describe(Class<TagFrameRecord>& c) {
  c.Publish("XApp.TagFrameRecord");
  c.Field<&TagFrameRecord::tagId>("tagId", ReadOnly);
  c.Field<&TagFrameRecord::tagName>("tagName", ReadOnly);
  c.Field<&TagFrameRecord::callCount>("callCount", ReadOnly);
  c.Field<&TagFrameRecord::totalTime>("totalTime", ReadOnly);
  c.Field<&TagFrameRecord::exclusiveTime>("exclusiveTime", ReadOnly);
  c.Field<&TagFrameRecord::maxNestLevel>("maxNestLevel", ReadOnly);
  c.Property<&TagFrameRecord::TotalTimeMs>("TotalTimeMs");
  c.Property<&TagFrameRecord::ExclusiveTimeMs>("ExclusiveTimeMs");
  c.Property<&TagFrameRecord::AvgTimeMs>("AvgTimeMs");
  // Copies the span, since a later AddRecord may move or overwrite the storage behind it.
  c.Method<[](const TagFrameRecord& self) {
    return std::vector<CallRecord>(self.GetRecords().begin(), self.GetRecords().end());
  }>("GetRecords");
}
ENGINE_CLASS(TagFrameRecord);

}  // namespace XApp
