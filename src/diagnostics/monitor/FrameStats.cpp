/*
 * Gathers the tag records of one frame. The records stand in _tagData in the order of their first
 * use, and mPlaces is an open-addressed hash table from a tag's id to its index there. Id 0 marks
 * a free slot, so no tag may have it. Records come from ObjectPool and go back through
 * ReturnToPool, which leaves the frame empty.
 */
#include "diagnostics/monitor/FrameStats.h"

#include <algorithm>

#include <fmt/format.h>

#include "diagnostics/monitor/MonitorClock.h"
#include "diagnostics/monitor/ObjectPool.h"
#include "engine/base/NumberFormat.h"
#include "engine/script/Class.h"

namespace XApp {

using namespace Engine;

FrameStats::FrameStats(int32_t frameCount)
    : frameCount(frameCount), frameStartTimestamp(MonitorClock::Now()) {
  _tagData.reserve(64);
}

TagFrameRecord& FrameStats::GetOrCreateTagData(int32_t tagId, std::string_view tagName) {
  if (const int32_t* place = FindPlace(tagId)) return *_tagData[*place];
  // The index of the new record is the size before push_back, so the place is entered first. A
  // rebuild in AddPlace relies on this as well, since it enters just the records already in
  // _tagData.
  AddPlace(tagId) = static_cast<int32_t>(_tagData.size());
  _tagData.push_back(ObjectPool::GetTagFrameRecord(tagId, tagName));
  return *_tagData.back();
}

int32_t* FrameStats::FindPlace(int32_t tagId) {
  // The mask stands in for a remainder, which needs a power of two as the size; doubling keeps it
  // one. With 128 slots, ids 5 and 133 both start at slot 5, and the later one moves on to 6. The
  // search for an absent id ends only at a free slot.
  const size_t mask = mPlaces.size() - 1;
  for (size_t slot = static_cast<size_t>(tagId) & mask;; slot = (slot + 1) & mask) {
    auto& [id, place] = mPlaces[slot];
    if (id == tagId) return &place;
    if (id == 0) return nullptr;
  }
}

int32_t& FrameStats::AddPlace(int32_t tagId) {
  // At most half full, so that a search ends soon at a free slot.
  if ((_tagData.size() + 1) * 2 > mPlaces.size()) {
    // Slots depend on the table's size, so growing empties it and enters each record again. With
    // 64 records in 128 slots, 65 * 2 = 130 is too many and the size becomes 256; the inner calls
    // then find room and do not grow it again.
    mPlaces.assign(mPlaces.size() * 2, {0, 0});
    for (size_t place = 0; place < _tagData.size(); ++place)
      AddPlace(_tagData[place]->tagId) = static_cast<int32_t>(place);
  }
  const size_t mask = mPlaces.size() - 1;
  size_t slot = static_cast<size_t>(tagId) & mask;
  while (mPlaces[slot].first != 0) slot = (slot + 1) & mask;
  mPlaces[slot].first = tagId;
  return mPlaces[slot].second;
}

OrderedMap<int32_t, std::shared_ptr<TagFrameRecord>> FrameStats::GetAllTagData() const {
  // The map shares the records and does not copy them, so they go back to the pool along with the
  // frame's own.
  OrderedMap<int32_t, std::shared_ptr<TagFrameRecord>> map;
  for (const auto& record : _tagData) map.try_emplace(record->tagId, record);
  return map;
}

void FrameStats::ReturnToPool() {
  for (const auto& record : _tagData) ObjectPool::ReturnTagFrameRecord(record);
  _tagData.clear();
  // Frees the slots but keeps the size that the table has grown to.
  std::ranges::fill(mPlaces, std::pair{0, 0});
  frameStartTimestamp = 0;
  frameEndTimestamp = 0;
}

std::string FrameStats::GetSummary() const {
  return fmt::format("Frame {}: {} tags, Duration: {}ms", frameCount, _tagData.size(),
                     FormatFixed(FrameDurationMs(), 2));
}

double FrameStats::FrameDurationMs() const {
  // A frame with a start and no end is still running and is measured up to now. After ReturnToPool
  // both stamps are 0, and so is their difference.
  const bool isOpen = frameEndTimestamp == 0 && frameStartTimestamp != 0;
  return MonitorClock::ToMs((isOpen ? MonitorClock::Now() : frameEndTimestamp) - frameStartTimestamp);
}

void FrameStats::Describe(Class<FrameStats>& c) {
  c.Publish("XApp.FrameStats");
  c.Field<&FrameStats::frameCount>("frameCount", ReadOnly);
  c.Field<&FrameStats::frameStartTimestamp>("frameStartTimestamp", ReadOnly);
  c.Field<&FrameStats::frameEndTimestamp>("frameEndTimestamp", ReadOnly);
  c.Property<&FrameStats::FrameDurationMs>("FrameDurationMs");
  c.Method<&FrameStats::GetAllTagData>("GetAllTagData");
  c.Method<&FrameStats::GetSummary>("GetSummary");
}
ENGINE_CLASS(FrameStats);

}  // namespace XApp
