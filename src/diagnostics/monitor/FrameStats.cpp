#include "diagnostics/monitor/FrameStats.h"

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
  if (static_cast<size_t>(tagId) >= mPlaceOfTag.size()) mPlaceOfTag.resize(tagId + 1, -1);
  int32_t& place = mPlaceOfTag[tagId];
  if (place < 0) {
    place = static_cast<int32_t>(_tagData.size());
    _tagData.push_back(ObjectPool::GetTagFrameRecord(tagId, tagName));
  }
  return *_tagData[place];
}

OrderedMap<int32_t, std::shared_ptr<TagFrameRecord>> FrameStats::GetAllTagData() const {
  OrderedMap<int32_t, std::shared_ptr<TagFrameRecord>> map;
  for (const auto& record : _tagData) map.try_emplace(record->tagId, record);
  return map;
}

void FrameStats::ReturnToPool() {
  for (const auto& record : _tagData) {
    mPlaceOfTag[record->tagId] = -1;
    ObjectPool::ReturnTagFrameRecord(record);
  }
  _tagData.clear();
  frameStartTimestamp = 0;
  frameEndTimestamp = 0;
}

std::string FrameStats::GetSummary() const {
  return fmt::format("Frame {}: {} tags, Duration: {}ms", frameCount, _tagData.size(),
                     FormatFixed(FrameDurationMs(), 2));
}

double FrameStats::FrameDurationMs() const {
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
