#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"

namespace XApp {

// One closed section. Times are clock ticks (MonitorClock).
struct CallRecord {
  int64_t startTimestamp = 0;
  int64_t endTimestamp = 0;
  // Open sections of the same tag when it was opened; 0 for an outermost one.
  uint8_t nestLevel = 0;
  // Its duration less that of the same-tag sections nested directly inside it.
  int64_t exclusiveTime = 0;

  int64_t TotalTime() const { return endTimestamp - startTimestamp; }
  double TotalTimeMs() const;
  double ExclusiveTimeMs() const;

  static void Describe(Engine::Class<CallRecord>& c);
};

// Everything one tag did in one frame. Pooled: it keeps the detail storage it grew.
class TagFrameRecord {
 public:
  static constexpr int INITIAL_CAPACITY = 32;
  static constexpr int MAX_CAPACITY = 512;

  TagFrameRecord(int32_t tagId, std::string tagName);

  // Zeroes the counts; the detail storage keeps its size.
  void Reset();
  // The totals count every record. The details keep the newest ones: once 512 slots are full, they start
  // again from the first slot and hold only what came since.
  void AddRecord(const CallRecord& record);
  std::span<const CallRecord> GetRecords() const {
    return {_records.data(), static_cast<size_t>(_recordCount)};
  }
  // Detail slots, used or not.
  int Capacity() const { return static_cast<int>(_records.size()); }

  double TotalTimeMs() const;
  double ExclusiveTimeMs() const;
  // Per call; 0 without calls.
  double AvgTimeMs() const;

  static void Describe(Engine::Class<TagFrameRecord>& c);

  int32_t tagId;
  std::string tagName;
  int32_t callCount = 0;
  // Ticks.
  int64_t totalTime = 0;
  int64_t exclusiveTime = 0;
  uint8_t maxNestLevel = 0;

 private:
  std::vector<CallRecord> _records;
  int32_t _recordCount = 0;
};

}  // namespace XApp
