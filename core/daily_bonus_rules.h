// The two day-based rewards of the menu, as plain rules: the 28-day login
// calendar (which day is offered, what it gives, the restart after a missed
// day) and the daily race bonus (the day of the series, its tickets, once per
// calendar day). Dates are local calendar dates; only their date part counts.
// The menu's screens and the race that pays a won daily race both go through
// here, so they agree on the day.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/clock.h"

namespace game {

class PlayerProfile;
class RaceCatalog;

enum class LoginRewardKind {
  DT_SMALLCOIN,
  DT_MEDIUMCOIN,
  DT_BIGCOIN,
  DT_SMALLGOLD,
  DT_MEDIUMGOLD,
  DT_BIGGOLD,
  DT_SILVERCASE,
  DT_GOLDCASE
};
inline constexpr int kLoginRewardKindCount = 8;

// One day of the login calendar: what collecting it gives.
struct DailyBonusDay {
  int rewardAmount = 0;
  LoginRewardKind rewardType = LoginRewardKind::DT_SMALLCOIN;
};

class DailyBonusRules {
 public:
  static constexpr int kLoginDays = 28;
  // Tickets for winning the daily race on day i + 1; day 6 and later pay the last.
  static constexpr std::array<int, 6> dailyBonusTickets{1, 1, 1, 1, 2, 3};

  // The reward of calendar day index + 1; the empty day (0, DT_SMALLCOIN) outside 0..27.
  static DailyBonusDay bonusForDay(int index);

  struct LoginState {
    int nextBonusDayNumber = 0;  // from 1; 29 on the day day 28 was collected
    bool canClaim = false;
    // A day was missed: the calendar starts again; store today and nextBonusDayNumber - 1.
    bool restarted = false;
  };
  // `heldDayNumber` is the day the screen worked out last time (0 for a fresh
  // screen): a missed day restarts at the first day of its week.
  static LoginState login(const engine::DateTime& today, const engine::DateTime& nextDate, int lastClaimed,
                          int heldDayNumber);

  struct RaceState {
    int nextBonusDayNumber = 0;  // from 1, within the daily races there are (day 6 repeats)
    bool canClaim = false;
    bool restarted = false;  // a day was missed: store today and 0
  };
  static RaceState race(const engine::DateTime& today, const engine::DateTime& nextDate, int lastClaimed,
                        int dailyRaceCount);
  // The tickets a won daily race of that day pays.
  static int ticketsForDay(int day);

  // The daily race bonus of this player today, a restart stored, and the
  // catalogue's bonus day set to it (the daily race played is that day's).
  static RaceState raceBonus(PlayerProfile& profile, RaceCatalog* catalog);
  // A won daily race: while the bonus can be won today, adds the tickets of the
  // day it was started for (the catalogue's bonus day) and moves the next date
  // to tomorrow; the tickets paid (0 when today's was won already).
  static int payDailyRaceWin(PlayerProfile& profile, RaceCatalog* catalog);

  // Seconds from now (local) to the start of the given local day; negative once it has begun.
  static int64_t secondsUntilDay(const engine::DateTime& nowLocal, const engine::DateTime& day);
};

}  // namespace game
