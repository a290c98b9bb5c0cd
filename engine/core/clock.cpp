/*
 * Converts between Unix seconds and calendar fields, and supplies the current time from the system
 * or from a frozen value. All the Clock readers check g_clock.fixedUnix first, directly or through
 * nowUnix(), so setting it switches them together. The conversions use std::chrono day counts and
 * treat the fields as UTC; local time is made by adding the offset before the split into fields.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/process_state.h"

namespace engine {
namespace {
struct ClockState {
  // Holds a value while the clock is frozen; the other two fields are read only then.
  std::optional<int64_t> fixedUnix;
  int64_t fixedOffset = 0;
  int32_t fixedTicks = 0;
};
ClockState g_clock;
// The variable exists so that the reset is registered during static initialisation; the reset puts
// the clock back on system time.
const bool registered = ProcessState::add("Clock", [] { g_clock = {}; });

namespace chr = std::chrono;

// Fields past the end of their month run on into the next, as the date arithmetic expects.
chr::sys_days civil(const DateTime& d) {
  // Counting from the first of the month lets the day overflow: 30 February 2023 is 1 February
  // plus 29 days, so 2 March.
  return chr::sys_days{chr::year{d.year} / chr::month{static_cast<unsigned>(d.month)} / chr::day{1}} +
         chr::days{d.day - 1};
}
}  // namespace

DateTime DateTime::fromUnix(int64_t t) {
  const chr::sys_seconds instant{chr::seconds{t}};
  // Rounds down rather than towards zero, so times before 1970 work: -1 becomes 1969-12-31
  // 23:59:59.
  const chr::sys_days date = chr::floor<chr::days>(instant);
  const chr::year_month_day ymd{date};
  const chr::hh_mm_ss time{instant - date};
  DateTime out;
  out.year = static_cast<int>(ymd.year());
  out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  out.hour = static_cast<int>(time.hours().count());
  out.minute = static_cast<int>(time.minutes().count());
  out.second = static_cast<int>(time.seconds().count());
  return out;
}

int64_t DateTime::toUnix() const {
  return dayNumber() * 86400 + int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
}

int64_t DateTime::dayNumber() const { return civil(*this).time_since_epoch().count(); }

int DateTime::dayOfWeek() const { return static_cast<int>(chr::weekday{civil(*this)}.c_encoding()); }

bool DateTime::valid() const {
  const chr::year_month_day ymd{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                chr::day{static_cast<unsigned>(day)}};
  // ymd.ok() knows month lengths and leap years: 29 February passes in 2024 but not in 2023.
  return year >= 1 && year <= 9999 && month >= 1 && day >= 1 && ymd.ok() && hour >= 0 && hour < 24 && minute >= 0 &&
         minute < 60 && second >= 0 && second < 60;
}

int64_t Clock::nowUnix() {
  if (g_clock.fixedUnix) return *g_clock.fixedUnix;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int64_t Clock::nowUnix(int32_t& ticks) {
  if (g_clock.fixedUnix) {
    ticks = g_clock.fixedTicks;
    return *g_clock.fixedUnix;
  }
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  // One reading supplies both parts, so they cannot straddle a second boundary. A time of
  // 12.3456789 s gives 12 and 3456789 ticks.
  const auto now = std::chrono::floor<Ticks>(std::chrono::system_clock::now()).time_since_epoch();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  ticks = static_cast<int32_t>((now - seconds).count());
  return seconds.count();
}

int64_t Clock::localOffsetSeconds() {
  if (g_clock.fixedUnix) return g_clock.fixedOffset;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset in force right now, including any daylight saving time.
  return local.tm_gmtoff;
}

DateTime Clock::nowUtc() { return DateTime::fromUnix(nowUnix()); }
DateTime Clock::nowLocal() { return DateTime::fromUnix(nowUnix() + localOffsetSeconds()); }

void Clock::setFixed(int64_t unixSeconds, int64_t offset, int32_t ticks) {
  g_clock.fixedUnix = unixSeconds;
  g_clock.fixedOffset = offset;
  // A tick count outside one second is replaced by 0, so the fraction stays below a full second.
  g_clock.fixedTicks = ticks >= 0 && ticks < kTicksPerSecond ? ticks : 0;
}

void Clock::advance(int64_t seconds) {
  // A running clock is first frozen at the current second, and from then on moves only through
  // these calls until useSystem() or a reset.
  if (!g_clock.fixedUnix) g_clock.fixedUnix = nowUnix();
  *g_clock.fixedUnix += seconds;
}

void Clock::useSystem() { g_clock = {}; }

}  // namespace engine
