// Wall clock in Unix seconds, UTC and local, with a fixed value for tests.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A calendar date-time broken into fields (no time zone of its own).
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;
  DateTime dateOnly() const { return {year, month, day, 0, 0, 0}; }
  int dayOfWeek() const;  // 0 = Sunday
  int64_t dayNumber() const;  // days from 1970-01-01 to this date
  // A real calendar date of the years 1 to 9999 and a time of day.
  bool valid() const;
  static DateTime fromUnix(int64_t unixSeconds);  // the fields of that instant in UTC
  int64_t toUnix() const;                          // these fields read as UTC
  DateTime addSeconds(int64_t s) const { return fromUnix(toUnix() + s); }
  DateTime addDays(int d) const { return addSeconds(int64_t(d) * 86400); }
};

class Clock {
 public:
  static constexpr int32_t kTicksPerSecond = 10000000;  // 100 ns ticks

  static int64_t nowUnix();          // whole seconds since 1970-01-01 UTC
  // The fraction of the current second nowUnix() leaves out, in 100 ns ticks;
  // read together with it so the two belong to one instant.
  static int64_t nowUnix(int32_t& ticks);
  static int64_t localOffsetSeconds();  // local time minus UTC, in seconds
  static DateTime nowUtc();
  static DateTime nowLocal();
  static DateTime today() { return nowLocal().dateOnly(); }

  // Tests: freeze the clock at this instant and offset; advance moves it on.
  static void setFixed(int64_t unixSeconds, int64_t localOffsetSeconds = 0, int32_t ticks = 0);
  static void advance(int64_t seconds);
  static void useSystem();
};

}  // namespace engine
