#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// Named stopwatches for the scripts.
class XMethodWatcher {
 public:
  struct METHOD_WATCH_MSG {
    static void Describe(Engine::Class<METHOD_WATCH_MSG>& c);

    int64_t ms = 0;
    std::string tips;
  };

  // True time, also where frames have a set length. Tests replace it.
  static inline std::chrono::steady_clock::time_point (*clock)() = std::chrono::steady_clock::now;

  // The first call with a tag starts its stopwatch; the second logs and records a time of 1 ms or more.
  static void WatchMethodTimeUsed(const std::string& tag, const std::optional<std::string>& tips);
  // One warning with the tag's records, longest first.
  static void PrintWatchMsg(const std::string& tag);
  // Without a tag, all of them.
  static void DestroyWatcher(const std::optional<std::string>& tag);
  // Negative when the first is the longer.
  static int SortWatchMs(const METHOD_WATCH_MSG& s1, const METHOD_WATCH_MSG& s2);

  static void Describe(Engine::Class<XMethodWatcher>& c);
};

}  // namespace XFrameWork
