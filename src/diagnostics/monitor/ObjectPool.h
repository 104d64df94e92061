#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace XApp {

class FrameStats;
class TagFrameRecord;

// Objects idle in the monitor's two pools, and the share of requests that each served.
struct ObjectPoolStats {
  int32_t tagRecordPoolSize = 0;
  int32_t frameStatsPoolSize = 0;
  // Hits over requests; 0 before the first request.
  double tagRecordHitRate = 0;
  double frameStatsHitRate = 0;

  std::string ToString() const;
};

// The pools of the performance monitor's frame statistics and tag records, which keep it from allocating in a
// steady state. They never refuse an object and never shrink.
class ObjectPool {
 public:
  static constexpr int32_t MAX_TAG_RECORD_POOL_SIZE = std::numeric_limits<int32_t>::max();
  static constexpr int32_t MAX_FRAME_STATS_POOL_SIZE = std::numeric_limits<int32_t>::max();

  // Cleared, and named for the tag.
  static std::shared_ptr<TagFrameRecord> GetTagFrameRecord(int32_t tagId, std::string_view tagName);
  // Cleared only when it is taken again. Null is ignored.
  static void ReturnTagFrameRecord(std::shared_ptr<TagFrameRecord> record);
  // Opened now.
  static std::shared_ptr<FrameStats> GetFrameStats(int32_t frameCount);
  // Its tag records go back with it. Null is ignored.
  static void ReturnFrameStats(std::shared_ptr<FrameStats> stats);
  static ObjectPoolStats GetStats();
  // Empties both pools and zeroes the counters.
  static void Clear();
};

}  // namespace XApp
