/*
 * Recycles frame statistics and tag records through two stacks that last for the process, and
 * counts how often a request was met from them. A request takes the object returned last, gives it
 * its new identity and hands it over, or makes a new one when the stack is empty. Returning a
 * frame also returns its tag records, so that one call can refill both stacks.
 */
#include "diagnostics/monitor/ObjectPool.h"

#include <vector>

#include <fmt/format.h>

#include "diagnostics/monitor/FrameStats.h"
#include "diagnostics/monitor/MonitorClock.h"
#include "engine/base/NumberFormat.h"

namespace XApp {

namespace {

template <class T>
struct Pool {
  explicit Pool(size_t capacity) { idle.reserve(capacity); }

  std::shared_ptr<T> Take() {
    if (idle.empty()) {
      ++misses;
      return nullptr;
    }
    ++hits;
    std::shared_ptr<T> object = std::move(idle.back());
    idle.pop_back();
    return object;
  }
  // At the given limit the object is not stored, and the share passed in just ends.
  void Keep(std::shared_ptr<T> object, int32_t most) {
    if (idle.size() < static_cast<size_t>(most)) idle.push_back(std::move(object));
  }
  // With 3 hits and 1 miss the rate is 0.75.
  double HitRate() const {
    const int64_t requests = hits + misses;
    return requests == 0 ? 0 : static_cast<double>(hits) / static_cast<double>(requests);
  }
  void Clear() {
    idle.clear();
    hits = misses = 0;
  }

  std::vector<std::shared_ptr<T>> idle;
  int64_t hits = 0;
  int64_t misses = 0;
};

Pool<TagFrameRecord> gTagRecords(128);
Pool<FrameStats> gFrames(64);

}  // namespace

std::string ObjectPoolStats::ToString() const {
  return fmt::format("TagRecord池: {}个, 命中率: {}; FrameStats池: {}个, 命中率: {}", tagRecordPoolSize,
                     Engine::FormatPercent(tagRecordHitRate, 1), frameStatsPoolSize,
                     Engine::FormatPercent(frameStatsHitRate, 1));
}

std::shared_ptr<TagFrameRecord> ObjectPool::GetTagFrameRecord(int32_t tagId, std::string_view tagName) {
  std::shared_ptr<TagFrameRecord> record = gTagRecords.Take();
  if (!record) return std::make_shared<TagFrameRecord>(tagId, std::string(tagName));
  // Returning a record clears nothing, so it still carries its former tag and figures; all of them
  // are replaced here.
  record->tagId = tagId;
  record->tagName.assign(tagName);
  record->Reset();
  return record;
}

void ObjectPool::ReturnTagFrameRecord(std::shared_ptr<TagFrameRecord> record) {
  if (record) gTagRecords.Keep(std::move(record), MAX_TAG_RECORD_POOL_SIZE);
}

std::shared_ptr<FrameStats> ObjectPool::GetFrameStats(int32_t frameCount) {
  std::shared_ptr<FrameStats> stats = gFrames.Take();
  if (!stats) return std::make_shared<FrameStats>(frameCount);
  // ReturnToPool left both stamps 0, and an end of 0 already marks the frame as open, so only the
  // number and the start are set.
  stats->frameCount = frameCount;
  stats->frameStartTimestamp = MonitorClock::Now();
  return stats;
}

void ObjectPool::ReturnFrameStats(std::shared_ptr<FrameStats> stats) {
  if (!stats || gFrames.idle.size() >= static_cast<size_t>(MAX_FRAME_STATS_POOL_SIZE)) return;
  stats->ReturnToPool();
  gFrames.Keep(std::move(stats), MAX_FRAME_STATS_POOL_SIZE);
}

ObjectPoolStats ObjectPool::GetStats() {
  return {static_cast<int32_t>(gTagRecords.idle.size()), static_cast<int32_t>(gFrames.idle.size()),
          gTagRecords.HitRate(), gFrames.HitRate()};
}

void ObjectPool::Clear() {
  gTagRecords.Clear();
  gFrames.Clear();
}

}  // namespace XApp
