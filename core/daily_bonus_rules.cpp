/*
 * Works out which day of the login calendar or daily race series is on offer by comparing today's
 * date with the stored next date. The login and race functions are pure calculations that leave
 * storing to their callers. raceBonus and payDailyRaceWin wrap race with the clock and the
 * profile: the first stores a restart and sets the catalogue's bonus day, the second pays for that
 * day and moves the next date on.
 */
#include "core/daily_bonus_rules.h"

#include <algorithm>

#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/log.h"

namespace game {

namespace {

using K = LoginRewardKind;

// The amounts repeat every week; the kinds, and so the icons, grow week by week.
constexpr std::array<int, 7> kWeekAmounts{1000, 2000, 4000, 2, 8000, 3, 1};
// Indexed by week, then by day. Each column must fit the amount at the same place in kWeekAmounts:
// column 3 pays 2, and its kind is gold in all four weeks.
constexpr std::array<std::array<K, 7>, 4> kWeekKinds{{
    {K::DT_SMALLCOIN, K::DT_SMALLCOIN, K::DT_MEDIUMCOIN, K::DT_SMALLGOLD, K::DT_BIGCOIN, K::DT_SMALLGOLD, K::DT_SILVERCASE},
    {K::DT_SMALLCOIN, K::DT_SMALLCOIN, K::DT_MEDIUMCOIN, K::DT_SMALLGOLD, K::DT_BIGCOIN, K::DT_MEDIUMGOLD, K::DT_SILVERCASE},
    {K::DT_SMALLCOIN, K::DT_SMALLCOIN, K::DT_MEDIUMCOIN, K::DT_MEDIUMGOLD, K::DT_BIGCOIN, K::DT_MEDIUMGOLD, K::DT_SILVERCASE},
    {K::DT_SMALLCOIN, K::DT_SMALLCOIN, K::DT_MEDIUMCOIN, K::DT_BIGGOLD, K::DT_BIGCOIN, K::DT_BIGGOLD, K::DT_GOLDCASE},
}};

}  // namespace

DailyBonusDay DailyBonusRules::bonusForDay(int index) {
  if (index < 0 || index >= kLoginDays) return {};
  // Index 24 gives week 3 and day 3, so the reward is 2 of DT_BIGGOLD.
  const auto week = static_cast<size_t>(index / 7), day = static_cast<size_t>(index % 7);
  return {kWeekAmounts[day], kWeekKinds[week][day]};
}

DailyBonusRules::LoginState DailyBonusRules::login(const engine::DateTime& today, const engine::DateTime& nextDate,
                                                   int lastClaimed, int heldDayNumber) {
  const engine::DateTime next = nextDate.dateOnly(), day = today.dateOnly();
  LoginState s;
  if (day == next) {
    // Wraps the calendar: 5 claimed offers day 6, and 28 claimed offers day 1. Adding kLoginDays
    // before the second remainder keeps a negative count within 1..28, as % can yield a negative
    // result.
    s.nextBonusDayNumber = ((lastClaimed % kLoginDays) + kLoginDays) % kLoginDays + 1;
    s.canClaim = true;
  } else if (day < next) {
    // Today's reward is already taken, so the number just moves one on, without wrapping: after
    // day 28 it shows 29 until the next date arrives.
    s.nextBonusDayNumber = lastClaimed + 1;
  } else {
    s.nextBonusDayNumber = std::max(heldDayNumber, 0) / 7 * 7 + 1;
    s.canClaim = true;
    s.restarted = true;
  }
  return s;
}

// With 6 races and 6 claimed, day 7 exceeds the count and falls back to 6; with 4 races the series
// stays at 4. No races at all give day 0, even after a restart, although canClaim can still be
// true.
DailyBonusRules::RaceState DailyBonusRules::race(const engine::DateTime& today, const engine::DateTime& nextDate,
                                                 int lastClaimed, int dailyRaceCount) {
  const engine::DateTime next = nextDate.dateOnly(), day = today.dateOnly();
  RaceState s;
  if (day > next) {
    s.nextBonusDayNumber = 1;
    s.canClaim = true;
    s.restarted = true;
  } else {
    s.nextBonusDayNumber = std::max(lastClaimed, 0) + 1;
    s.canClaim = day == next;
  }
  // Past the last race the last cell repeats: day 6, or the last race there is.
  if (s.nextBonusDayNumber > dailyRaceCount)
    s.nextBonusDayNumber = std::min(static_cast<int>(dailyBonusTickets.size()), std::max(dailyRaceCount, 0));
  return s;
}

int DailyBonusRules::ticketsForDay(int day) {
  const int last = static_cast<int>(dailyBonusTickets.size()) - 1;
  // The clamp lets any small or large day find an entry: day 0 pays 1 like day 1, day 5 pays 2,
  // and day 9 pays 3 like day 6.
  return dailyBonusTickets[static_cast<size_t>(std::clamp(day - 1, 0, last))];
}

DailyBonusRules::RaceState DailyBonusRules::raceBonus(PlayerProfile& profile, RaceCatalog* catalog) {
  const engine::DateTime today = engine::Clock::today();
  const int races = catalog ? static_cast<int>(catalog->dailyRaces.size()) : 0;
  RaceState s = race(today, profile.nextBonusDate(), profile.lastClaimedDailyBonusDayNumber(), races);
  // Storing today with 0 claimed makes the next call today find day equal to next, so it offers
  // day 1 again without another restart.
  if (s.restarted) {
    profile.setNextBonusDate(today);
    profile.setLastClaimedDailyBonusDayNumber(0);
  }
  if (catalog) catalog->currentBonusDay = s.nextBonusDayNumber;
  return s;
}

int DailyBonusRules::payDailyRaceWin(PlayerProfile& profile, RaceCatalog* catalog) {
  const engine::DateTime today = engine::Clock::today();
  const int races = catalog ? static_cast<int>(catalog->dailyRaces.size()) : 0;
  // The state is worked out afresh from the profile. A restart found here needs no separate store,
  // since the payment below overwrites both the claimed day and the next date.
  const RaceState s = race(today, profile.nextBonusDate(), profile.lastClaimedDailyBonusDayNumber(), races);
  if (!s.canClaim) {
    engine::log::info("daily race won again today: its tickets were paid already");
    return 0;
  }
  // The day the race was started for; the series' own day when none was set.
  const int day = catalog && catalog->currentBonusDay >= 1 ? catalog->currentBonusDay : s.nextBonusDayNumber;
  const int tickets = ticketsForDay(day);
  profile.setTickets(profile.tickets() + tickets);
  profile.setLastClaimedDailyBonusDayNumber(day);
  // Moving the date to tomorrow is what makes a second win today fail the canClaim test and pay
  // nothing.
  profile.setNextBonusDate(today.addDays(1));
  return tickets;
}

int64_t DailyBonusRules::secondsUntilDay(const engine::DateTime& nowLocal, const engine::DateTime& day) {
  // Both values are local readings, so the zone offset drops out of the difference: at 23:00 the
  // next day is 3600 seconds away.
  return day.dateOnly().toUnix() - nowLocal.toUnix();
}

}  // namespace game
