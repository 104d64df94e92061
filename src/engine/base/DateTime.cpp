/*
 * Reads the wall clock, breaks an instant into local calendar fields, and writes those fields as
 * text by a pattern. The readings here go through WallClock::Now, so one atomic instant, set by
 * Freeze, holds them all still. DateTime::Local asks the C library for the zone under a lock.
 * DateTime::Format cuts the pattern into runs of one letter, which Field turns into text, and
 * literals, which AppendLiteral copies.
 */
#include "engine/base/DateTime.h"

#include <atomic>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

using namespace std::chrono;

// The earliest possible instant stands for "not frozen", so one atomic value holds both the state
// and the time.
constexpr WallClock::Instant kRunning = WallClock::Instant::min();
constinit std::atomic<WallClock::Instant> gFrozen = kRunning;

constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::string_view kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
// Each letter here needs its case in Field, where one without a case would be written as a zone
// offset.
constexpr std::string_view kPatternLetters = "yMdHhmsfFtz";
constexpr size_t kMaxFractionDigits = 7;

// The width is a minimum: 5 in width 2 gives "05", but 2024 in width 3 stays "2024".
std::string Number(int value, size_t width) { return fmt::format("{:0{}}", value, width); }
std::string TwoDigits(int value, size_t count) { return Number(value, std::min<size_t>(count, 2)); }
std::string Name(std::string_view name, size_t count) {
  return std::string(count == 3 ? name.substr(0, 3) : name);
}

// Cuts or extends the three digits of the millisecond without rounding: 45 gives "045", so two
// digits are "04" and five are "04500".
std::string Fraction(int millisecond, size_t count) {
  if (count > kMaxFractionDigits) throw FormatError("a date pattern takes at most 7 digits of a second");
  std::string digits = Number(millisecond, 3);
  digits.resize(count, '0');
  return digits;
}

// The sign comes from the whole offset, since the hours alone would lose it: -30 with three
// letters gives "-00:30". One letter turns 330 into "+5", and three turn it into "+05:30".
std::string Offset(int minutes, size_t count) {
  const std::string hours = (minutes < 0 ? "-" : "+") + TwoDigits(std::abs(minutes) / 60, count);
  return count < 3 ? hours : hours + ':' + Number(std::abs(minutes) % 60, 2);
}

std::string Field(const DateTime& time, char letter, size_t count) {
  switch (letter) {
    // For the year 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
    case 'y': return Number(count <= 2 ? time.year % 100 : time.year, count);
    // Months count from 1 but the table from 0. At raises a RangeError if a caller has set a month
    // outside 1 to 12.
    case 'M': return count <= 2 ? Number(time.month, count) : Name(At(kMonths, time.month - 1LL), count);
    case 'd': return count <= 2 ? Number(time.day, count) : Name(At(kDays, time.dayOfWeek), count);
    case 'H': return TwoDigits(time.hour, count);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case 'h': return TwoDigits(time.hour % 12 == 0 ? 12 : time.hour % 12, count);
    case 'm': return TwoDigits(time.minute, count);
    case 's': return TwoDigits(time.second, count);
    case 'f': return Fraction(time.millisecond, count);
    case 'F': return std::string(TrimEnd(Fraction(time.millisecond, count), "0"));
    case 't': return std::string(time.hour < 12 ? "AM" : "PM").substr(0, count);
    default: return Offset(time.utcOffsetMinutes, count);
  }
}

// Appends the literal at the front of the pattern, and returns how much of the pattern that was.
size_t AppendLiteral(std::string& text, std::string_view pattern) {
  // The pattern must not be empty; the loop in Format sees to that.
  const char first = pattern[0];
  if (first == '\'' || first == '"') {
    // For "'at' HH" the closing quote is at 3, so "at" is appended and 4 characters are used up. A
    // backslash between quotes is copied like other text.
    const size_t close = pattern.find(first, 1);
    if (close == pattern.npos) throw FormatError("a quote in a date pattern is not closed");
    text += pattern.substr(1, close - 1);
    return close + 1;
  }
  if ((first == '\\' || first == '%') && pattern.size() == 1) {
    throw FormatError(fmt::format("a date pattern cannot end with '{}'", first));
  }
  // "%" only marks a lone letter as a pattern.
  if (first != '%') text += pattern[first == '\\' ? 1 : 0];
  // After "%" just that one character is used up, so Format reads the next letter as a field.
  return first == '\\' ? 2 : 1;
}

}  // namespace

WallClock::Instant WallClock::Now() {
  // One read serves both the test and the result, so a Freeze on another thread cannot slip in
  // between.
  const Instant frozen = gFrozen;
  return frozen == kRunning ? floor<microseconds>(system_clock::now()) : frozen;
}

int64_t WallClock::UnixMilliseconds() {
  return duration_cast<milliseconds>(Now().time_since_epoch()).count();
}

void WallClock::Freeze(std::optional<Instant> instant) { gFrozen = instant.value_or(kRunning); }

DateTime DateTime::Local(WallClock::Instant instant) {
  // Rounds towards the past, which keeps the millisecond from 0 to 999 even before 1970: -0.25 s
  // becomes second -1 and millisecond 750.
  const auto whole = floor<seconds>(instant);
  const std::time_t unixTime = whole.time_since_epoch().count();
  std::tm local{};
  {
    // The zone is read again each time, because a device can travel while the game runs.
    static std::mutex zoneMutex;
    const std::lock_guard lock(zoneMutex);
    tzset();
    localtime_r(&unixTime, &local);
  }
  // The C library counts years from 1900 and months from 0, and gives the offset in seconds: 19800
  // becomes 330 minutes.
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .millisecond = static_cast<int>(floor<milliseconds>(instant - whole).count()),
          .dayOfWeek = local.tm_wday,
          .utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60)};
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern[0];
    if (kPatternLetters.find(letter) == kPatternLetters.npos) {
      pattern.remove_prefix(AppendLiteral(text, pattern));
      continue;
    }
    // A run that reaches the end of the pattern finds no other letter, and the huge "not found"
    // value is then cut to the characters left.
    const size_t count = std::min(pattern.find_first_not_of(letter), pattern.size());
    const std::string field = Field(*this, letter, count);
    // A fraction that was left out takes its point with it.
    if (field.empty() && text.ends_with('.')) text.pop_back();
    text += field;
    pattern.remove_prefix(count);
  }
  return text;
}

}  // namespace Engine
