/*
 * Times stretches of script code by tag. WatchMethodTimeUsed is both start and stop: a tag found
 * in gStarts is running, and the second call takes it out and adds a record to gRecords, which
 * PrintWatchMsg sorts and prints. The maps are shared by all callers, so two places that use one
 * tag stop each other's watch.
 */
#include "diagnostics/XMethodWatcher.h"

#include "engine/base/Log.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;
using Record = XMethodWatcher::METHOD_WATCH_MSG;

namespace {

std::map<std::string, std::chrono::steady_clock::time_point> gStarts;
std::map<std::string, std::vector<Record>> gRecords;

}  // namespace

void XMethodWatcher::WatchMethodTimeUsed(const std::string& tag, const std::optional<std::string>& tips) {
  // Read before the map is touched, so that the lookup does not count towards the time.
  const auto now = clock();
  const auto [start, isNew] = gStarts.try_emplace(tag, now);
  if (isNew) return;
  const int64_t ms = (now - start->second) / std::chrono::milliseconds(1);
  // Erased before the test for 0, so that a stretch too short to record still ends and the next
  // call starts afresh.
  gStarts.erase(start);
  if (ms == 0) return;
  // 65250 ms reads "1m 5s 250ms".
  Log::Warning(Concat(tag, " | ", ms / 60000, "m ", ms % 60000 / 1000, "s ", ms % 1000, "ms | ", tips));
  gRecords[tag].push_back({ms, tips.value_or("")});
}

void XMethodWatcher::PrintWatchMsg(const std::string& tag) {
  std::string text = tag + '\n';
  // A tag without records logs just its name, and the lookup adds no entry for it.
  if (const auto found = gRecords.find(tag); found != gRecords.end()) {
    std::ranges::sort(found->second, [](const Record& a, const Record& b) { return SortWatchMs(a, b) < 0; });
    for (const Record& record : found->second) text += Concat(record.ms, "ms | ", record.tips, '\n');
  }
  Log::Warning(std::move(text));
}

void XMethodWatcher::DestroyWatcher(const std::optional<std::string>& tag) {
  if (tag) {
    gStarts.erase(*tag);
    gRecords.erase(*tag);
  } else {
    gStarts.clear();
    gRecords.clear();
  }
}

int XMethodWatcher::SortWatchMs(const Record& s1, const Record& s2) {
  // 5 against 9 gives 1 - 0 = 1, which puts the 9 first. Comparing instead of subtracting keeps a
  // 64-bit difference from being cut to an int.
  return (s1.ms < s2.ms) - (s1.ms > s2.ms);
}

void Record::Describe(Class<Record>& c) {
  c.Publish("XFrameWork.XMethodWatcher.METHOD_WATCH_MSG");
  c.Constructor<>();
  c.Field<&Record::ms>("ms");
  c.Field<&Record::tips>("tips");
}
ENGINE_CLASS(Record);

void XMethodWatcher::Describe(Class<XMethodWatcher>& c) {
  c.Publish("XFrameWork.XMethodWatcher");
  c.Constructor<>();
  c.Method<&WatchMethodTimeUsed>("WatchMethodTimeUsed");
  c.Method<&PrintWatchMsg>("PrintWatchMsg");
  c.Method<&DestroyWatcher>("DestroyWatcher");
  c.Method<&SortWatchMs>("SortWatchMs");
}
ENGINE_CLASS(XMethodWatcher);

}  // namespace XFrameWork
