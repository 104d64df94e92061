#pragma once

#include <memory>
#include <string>
#include <vector>

#include "diagnostics/monitor/TagFrameRecord.h"
#include "engine/base/OrderedMap.h"

namespace XApp {

// The statistics of one monitored frame, from its first Begin or End to the first call of the next monitored
// frame. Pooled, with its tag records: it keeps the storage it grew.
class FrameStats {
 public:
  using TagRecords = std::vector<std::shared_ptr<TagFrameRecord>>;

  // Opened now.
  explicit FrameStats(int32_t frameCount);

  // The tag's record in this frame, taken from the pool on first use. The id is one that TagHashManager gave.
  TagFrameRecord& GetOrCreateTagData(int32_t tagId, std::string_view tagName);
  // In the order in which the tags were added.
  const TagRecords& TagData() const { return _tagData; }
  // The same, by tag id; a copy.
  Engine::OrderedMap<int32_t, std::shared_ptr<TagFrameRecord>> GetAllTagData() const;
  // Gives every tag record back to its pool, and leaves the frame empty with both stamps 0.
  void ReturnToPool();
  std::string GetSummary() const;

  // While the frame is the newest, and so still open, it lasts until now.
  double FrameDurationMs() const;

  static void Describe(Engine::Class<FrameStats>& c);

  int32_t frameCount;
  // Ticks; the end is 0 while the frame is open.
  int64_t frameStartTimestamp;
  int64_t frameEndTimestamp = 0;

 private:
  // Where each tag's record stands in _tagData: an open-addressed table of (tag id, place), in which id 0,
  // never given, marks a free slot. It keeps its size when the frame is pooled.
  int32_t* FindPlace(int32_t tagId);
  int32_t& AddPlace(int32_t tagId);

  TagRecords _tagData;
  std::vector<std::pair<int32_t, int32_t>> mPlaces = std::vector<std::pair<int32_t, int32_t>>(128);
};

}  // namespace XApp
