#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The time of day, as opposed to the game's time. Any thread may use it.
class WallClock {
 public:
  using Instant = std::chrono::sys_time<std::chrono::microseconds>;

  static Instant Now();
  static int64_t UnixMilliseconds();
  // Holds the clock at an instant; nothing lets it follow the system's again.
  static void Freeze(std::optional<Instant> instant);
};

// What a calendar and a clock in the local time zone show.
struct DateTime {
  static DateTime Now() { return Local(WallClock::Now()); }
  static DateTime Local(WallClock::Instant instant);

  // The pattern letters are y, M, d, H, h, m, s, f, F, t and z, as in "yyyy-MM-dd HH:mm:ss.fff"; names
  // are English. Text in quotes or after a backslash is copied. Throws a FormatError.
  std::string Format(std::string_view pattern) const;

  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 1;  // Sunday is 0.
  int utcOffsetMinutes = 0;
};

}  // namespace Engine
