// The login calendar and the daily race bonus: which day is offered, what it
// gives, the restart after a missed day, and the race paying once a day.
#include <gtest/gtest.h>

#include "core/daily_bonus_rules.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/store/key_value_store.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

using engine::DateTime;
using K = LoginRewardKind;

// With no hours given this is the very start of the day, the form in which the next bonus date is
// stored.
const DateTime kToday{2026, 4, 30};

TEST(DailyBonusRulesTest, TheCalendarsWeeksRepeatTheirAmountsWithGrowingKinds) {
  struct Row {
    int day, amount;
    K kind;
  };
  // Days 4, 18 and 25 share a place in their weeks and each give 2, while the kind grows from
  // small to medium to big gold.
  for (const Row& r : {Row{1, 1000, K::DT_SMALLCOIN}, Row{3, 4000, K::DT_MEDIUMCOIN}, Row{4, 2, K::DT_SMALLGOLD},
                       Row{7, 1, K::DT_SILVERCASE}, Row{13, 3, K::DT_MEDIUMGOLD}, Row{18, 2, K::DT_MEDIUMGOLD},
                       Row{19, 8000, K::DT_BIGCOIN}, Row{25, 2, K::DT_BIGGOLD}, Row{27, 3, K::DT_BIGGOLD},
                       Row{28, 1, K::DT_GOLDCASE}}) {
    SCOPED_TRACE(r.day);
    // The calendar counts from day 1 but the lookup takes an index from 0.
    const DailyBonusDay d = DailyBonusRules::bonusForDay(r.day - 1);
    EXPECT_EQ(d.rewardAmount, r.amount);
    EXPECT_EQ(d.rewardType, r.kind);
  }
  // Index 28 is the first past the four weeks. Outside the calendar the amount is 0, and that is
  // the sign to go by, because the kind is still a valid one.
  for (int outside : {-1, 28, 1000}) {
    EXPECT_EQ(DailyBonusRules::bonusForDay(outside).rewardAmount, 0);
    EXPECT_EQ(DailyBonusRules::bonusForDay(outside).rewardType, K::DT_SMALLCOIN);
  }
}

TEST(DailyBonusRulesTest, TheLoginDayFollowsTheStoredDateAndRestartsAtItsWeekAfterAMiss) {
  // The field next is the stored date of the next bonus, last is the day collected last, and held
  // is the day an open screen still shows, or 0 for a fresh one.
  struct Case {
    const char* what;
    DateTime next;
    int last, held;
    int day;
    bool canClaim, restarted;
  };
  // After a miss the held day decides where to restart. Day 11 lies in the week of days 8 to 14,
  // so the series goes back to 8, and 24 goes back to 22. With nothing held it goes back to day 1,
  // even though day 10 had been collected.
  const Case cases[] = {
      {"first launch: the unset date reads as today", kToday, 0, 0, 1, true, false},
      {"day 28 collected, same day: every cell collected", kToday.addDays(1), 28, 0, 29, false, false},
      {"day 28 collected, next day: day 1 again", kToday, 28, 29, 1, true, false},
      {"day 10 collected, a fresh menu two days later", kToday.addDays(-1), 10, 0, 1, true, true},
      {"day 10 collected, the screen left open since (11)", kToday.addDays(-1), 10, 11, 8, true, true},
      {"a missed day in the fourth week", kToday.addDays(-3), 23, 24, 22, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The time is mid-afternoon while the stored dates are midnights, so a bonus due today must
    // not count as missed.
    const auto s = DailyBonusRules::login(DateTime{2026, 4, 30, 15, 20, 0}, c.next, c.last, c.held);
    EXPECT_EQ(s.nextBonusDayNumber, c.day);
    EXPECT_EQ(s.canClaim, c.canClaim);
    EXPECT_EQ(s.restarted, c.restarted);
  }
}

TEST(DailyBonusRulesTest, TheRaceBonusRepeatsItsLastDayAndNeverPassesTheRacesThereAre) {
  struct Case {
    const char* what;
    DateTime next;
    int last, races;
    int day, tickets;
    bool canClaim;
  };
  // The day offered is the one after the last win, but no higher than the number of races: after
  // day 4 of four it stays 4. With no races the day is 0, which can still be claimed and pays 1
  // ticket.
  const Case cases[] = {
      {"first day", kToday, 0, 6, 1, 1, true},
      {"day 5 pays 2", kToday, 4, 6, 5, 2, true},
      {"after day 6 of six, day 6 again with 3", kToday, 6, 6, 6, 3, true},
      {"won today: waits for tomorrow", kToday.addDays(1), 3, 6, 4, 1, false},
      {"a missed day starts again", kToday.addDays(-2), 5, 6, 1, 1, true},
      {"eight races: day 7 is a race of its own", kToday, 6, 8, 7, 3, true},
      {"four races: the fourth repeats", kToday, 4, 4, 4, 1, true},
      {"no daily races at all", kToday, 0, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto s = DailyBonusRules::race(kToday, c.next, c.last, c.races);
    EXPECT_EQ(s.nextBonusDayNumber, c.day);
    EXPECT_EQ(s.canClaim, c.canClaim);
    EXPECT_EQ(DailyBonusRules::ticketsForDay(s.nextBonusDayNumber), c.tickets);
  }
  // A day out of the series reads its nearest end.
  EXPECT_EQ(DailyBonusRules::ticketsForDay(-4), 1);
  EXPECT_EQ(DailyBonusRules::ticketsForDay(40), 3);
}

TEST(DailyBonusRulesTest, TheCountdownRunsToTheStartOfTheStoredDay) {
  const DateTime now{2026, 4, 30, 10, 47, 55};
  // From 10:47:55 to midnight is 13 hours, 12 minutes and 5 seconds.
  EXPECT_EQ(DailyBonusRules::secondsUntilDay(now, DateTime{2026, 5, 1}), 13 * 3600 + 12 * 60 + 5);
  // The clock moved back: a date days ahead gives more than 23 hours.
  EXPECT_EQ(DailyBonusRules::secondsUntilDay(now, DateTime{2026, 5, 2}), 37 * 3600 + 12 * 60 + 5);
  // The stored day has already begun, so the result is negative and not cut off at zero.
  EXPECT_LT(DailyBonusRules::secondsUntilDay(now, DateTime{2026, 4, 30}), 0);
}

class DailyRaceWinTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The clock stands at noon, so advancing it by 86400 seconds moves the date by exactly one
    // day.
    engine::Clock::setFixed(DateTime{2026, 4, 30, 12, 0, 0}.toUnix());
    profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
    catalog = engine::GameObject::create("catalog")->addComponent<RaceCatalog>();
    // Six races set the highest day the series can reach.
    catalog->dailyRaces.resize(6);
  }
  void TearDown() override {
    // The clock is shared by all tests, so the fixed time must not outlast this one.
    engine::Clock::useSystem();
    EngineFixture::TearDown();
  }
  PlayerProfile* profile = nullptr;
  RaceCatalog* catalog = nullptr;
};

TEST_F(DailyRaceWinTest, ADailyRacePaysOnceADayAndAMissedDayStartsAgain) {
  // Starting from 0 makes the later count equal to what was paid.
  profile->setTickets(0);
  // The return value is the number of tickets paid, and 0 means today's bonus was already taken.
  EXPECT_EQ(DailyBonusRules::payDailyRaceWin(*profile, catalog), 1);
  EXPECT_EQ(profile->tickets(), 1);
  EXPECT_EQ(profile->lastClaimedDailyBonusDayNumber(), 1);
  EXPECT_EQ(profile->nextBonusDate(), (DateTime{2026, 5, 1}));
  EXPECT_EQ(DailyBonusRules::payDailyRaceWin(*profile, catalog), 0) << "won again the same day";
  EXPECT_EQ(profile->tickets(), 1);
  EXPECT_FALSE(DailyBonusRules::raceBonus(*profile, catalog).canClaim);
  EXPECT_EQ(catalog->currentBonusDay, 2) << "tomorrow's race";

  engine::Clock::advance(86400);
  EXPECT_EQ(DailyBonusRules::payDailyRaceWin(*profile, catalog), 1);
  EXPECT_EQ(profile->lastClaimedDailyBonusDayNumber(), 2);

  // The date is now 4 May while the bonus was due on 2 May, so the series was broken.
  engine::Clock::advance(3 * 86400);
  // This call does more than answer: on a missed day it also writes the restart to the profile,
  // with 0 as the last day and today as the next date.
  const auto s = DailyBonusRules::raceBonus(*profile, catalog);
  EXPECT_EQ(s.nextBonusDayNumber, 1);
  EXPECT_EQ(profile->lastClaimedDailyBonusDayNumber(), 0) << "the restart is stored";
  EXPECT_EQ(profile->nextBonusDate(), (DateTime{2026, 5, 4}));
  EXPECT_EQ(catalog->currentBonusDay, 1);
}

}  // namespace
}  // namespace game
