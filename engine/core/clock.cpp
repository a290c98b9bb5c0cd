#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/process_state.h"

namespace engine {
namespace {
struct ClockState {
  std::optional<int64_t> fixedUnix;
  int64_t fixedOffset = 0;
  int32_t fixedTicks = 0;
};
ClockState g_clock;
const bool registered = ProcessState::add("Clock", [] { g_clock = {}; });

// Days since 1970-01-01 for a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

DateTime DateTime::fromUnix(int64_t t) {
  int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
  int64_t secs = t - days * 86400;
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  DateTime out;
  out.year = static_cast<int>(y + (m <= 2));
  out.month = static_cast<int>(m);
  out.day = static_cast<int>(d);
  out.hour = static_cast<int>(secs / 3600);
  out.minute = static_cast<int>((secs / 60) % 60);
  out.second = static_cast<int>(secs % 60);
  return out;
}

int64_t DateTime::toUnix() const {
  return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

int DateTime::dayOfWeek() const {
  int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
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
  return local.tm_gmtoff;
}

DateTime Clock::nowUtc() { return DateTime::fromUnix(nowUnix()); }
DateTime Clock::nowLocal() { return DateTime::fromUnix(nowUnix() + localOffsetSeconds()); }

void Clock::setFixed(int64_t unixSeconds, int64_t offset, int32_t ticks) {
  g_clock.fixedUnix = unixSeconds;
  g_clock.fixedOffset = offset;
  g_clock.fixedTicks = ticks >= 0 && ticks < kTicksPerSecond ? ticks : 0;
}

void Clock::advance(int64_t seconds) {
  if (!g_clock.fixedUnix) g_clock.fixedUnix = nowUnix();
  *g_clock.fixedUnix += seconds;
}

void Clock::useSystem() { g_clock = {}; }

}  // namespace engine
