/*
 * Reads the wall clock and turns Unix time stamps into local dates and text, for C++ callers and,
 * through the two registrations at the end, for scripts. Text for a given stamp goes through
 * TimestampToLocalDateTime and then DateTime's own formatting. The stopwatch is the one piece of
 * shared state: SetupTimeSpanPoint stores a moment, and GetMillisecondSinceSetup subtracts it from
 * the present one.
 */
#include "core/util/XTime.h"

#include <atomic>

#include "core/text/XString.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace std::chrono;

// Initialised at compile time, so it can be read even while other static objects are being set up.
// Being atomic, it may be set on one thread and read on another.
constinit std::atomic<WallClock::Instant> gSetup{WallClock::Instant(sys_days(year(1) / January / 1))};

}  // namespace

uint32_t XTime::GetTimestamp() {
  // Ties go to the even second: 10.5 gives 10, and 11.5 gives 12.
  const int64_t timestamp = round<seconds>(WallClock::Now().time_since_epoch()).count();
  // Without this test, a clock before 1970 or past early 2106 would wrap into a plausible but
  // wrong stamp.
  if (!std::in_range<uint32_t>(timestamp)) throw OverflowError("the time does not fit a 32-bit time stamp");
  return timestamp;
}

int64_t XTime::GetMilliTimestamp() { return WallClock::UnixMilliseconds(); }
std::string XTime::GetMilliTimestampStr() { return ToText(GetMilliTimestamp()); }

DateTime XTime::TimestampToLocalDateTime(uint32_t timestamp) {
  return DateTime::Local(WallClock::Instant(seconds(timestamp)));
}

std::string XTime::TimestampFormatLocal(uint32_t timestamp, std::string_view format) {
  return TimestampToLocalDateTime(timestamp).Format(format);
}

std::string XTime::GetTimestampLogFormat() {
  const DateTime now = DateTime::Now();
  // The remainder runs from 0 to 998, so frame 999 shows as 0 and frame 1000 as 1.
  return XString::StringConcat(now.Format("HH:mm:ss."), now.millisecond, '-', Time::FrameCount() % 999);
}

void XTime::SetupTimeSpanPoint() { gSetup = WallClock::Now(); }

float XTime::GetMillisecondSinceSetup() {
  // The difference is taken in double and narrowed only on return. A float holds whole
  // milliseconds exactly up to 16,777,216, about 4.6 hours; longer spans come back in coarser
  // steps.
  return duration<double, std::milli>(WallClock::Now() - gSetup.load()).count();
}

static void DescribeDateTime(Class<DateTime>& c) {
  c.Field<&DateTime::year>("year", ReadOnly);
  c.Field<&DateTime::month>("month", ReadOnly);
  c.Field<&DateTime::day>("day", ReadOnly);
  c.Field<&DateTime::hour>("hour", ReadOnly);
  c.Field<&DateTime::minute>("minute", ReadOnly);
  c.Field<&DateTime::second>("second", ReadOnly);
  c.Field<&DateTime::millisecond>("millisecond", ReadOnly);
  c.Field<&DateTime::dayOfWeek>("dayOfWeek", ReadOnly);
  c.Method<&DateTime::Format>("Format");
  c.Method<[](DateTime& self) { return self.Format("yyyy-MM-dd HH:mm:ss"); }>("__tostring");
}
ENGINE_CLASS_WITH(DateTime, DescribeDateTime);

void XTime::Describe(Class<XTime>& c) {
  c.Publish("XFrameWork.XTime");
  c.Method<&XTime::GetTimestamp>("GetTimestamp");
  c.Method<&XTime::GetMilliTimestamp>("GetMilliTimestamp");
  c.Method<&XTime::GetMilliTimestampStr>("GetMilliTimestampStr");
  c.Method<&XTime::TimestampToLocalDateTime>("TimestampToLocalDateTime");
  c.Method<&XTime::TimestampFormatLocal>("TimestampFormatLocal");
  c.Method<&XTime::GetTimestampLogFormat>("GetTimestampLogFormat");
  c.Method<&XTime::SetupTimeSpanPoint>("SetupTimeSpanPoint");
  c.Method<&XTime::GetMillisecondSinceSetup>("GetMillisecondSinceSetup");
}
ENGINE_CLASS(XTime);

}  // namespace XFrameWork
