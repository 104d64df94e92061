#pragma once

#include "engine/base/DateTime.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// Unix time stamps, local time as text, and a stopwatch.
class XTime {
 public:
  static void Describe(Engine::Class<XTime>& c);

  // Seconds, rounded to the nearest: it may be half a second ahead.
  static uint32_t GetTimestamp();
  static int64_t GetMilliTimestamp();
  static std::string GetMilliTimestampStr();

  static Engine::DateTime TimestampToLocalDateTime(uint32_t timestamp);
  static std::string TimestampFormatLocal(uint32_t timestamp, std::string_view format);
  // "09:05:03.7-512": the milliseconds unpadded, then the frame modulo 999. Main thread only.
  static std::string GetTimestampLogFormat();

  static void SetupTimeSpanPoint();
  // Counts from the start of year 1 until a point is set.
  static float GetMillisecondSinceSetup();
};

}  // namespace XFrameWork
