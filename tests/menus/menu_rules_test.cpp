// The menu's rules on the figures the screens show.
#include <gtest/gtest.h>

#include <optional>

#include "core/map_race_list.h"
#include "core/mission_catalog.h"
#include "menus/menu_rules.h"

using namespace game;

namespace {

TEST(MenuRulesTest, LocksOpenAtTheirWholeLevel) {
  // A player's level with its fraction, the whole level a lock asks for, and whether it is open.
  struct Case {
    float level;
    int unlock;
    bool open;
  };
  // The fraction does not round up: 1.99 leaves a lock at 2 closed, while 2.5 opens 2 but not 3. A
  // lock at 0 is open even below level 1.
  for (Case c : {Case{1.0f, 1, true}, Case{1.0f, 2, false}, Case{1.99f, 2, false}, Case{2.5f, 2, true},
                 Case{2.5f, 3, false}, Case{5.0f, 5, true}, Case{0.5f, 0, true}}) {
    EXPECT_EQ(MenuRules::isUnlocked(c.level, c.unlock), c.open) << c.level << " for " << c.unlock;
  }
}

TEST(MenuRulesTest, AReviewIsAskedAtFiveTenAndThirtyLaunchesOnlyOnceAndNeverAfterRating) {
  // Runs past 30 to show that nothing falls due after the last of the three counts. Either flag
  // alone is enough to silence the question, even at 5, 10 and 30.
  for (int launches = 0; launches <= 40; ++launches) {
    const bool due = launches == 5 || launches == 10 || launches == 30;
    EXPECT_EQ(MenuRules::shouldAskForReview(launches, false, false), due) << launches;
    EXPECT_FALSE(MenuRules::shouldAskForReview(launches, true, false)) << launches;
    EXPECT_FALSE(MenuRules::shouldAskForReview(launches, false, true)) << launches;
  }
}

TEST(MenuRulesTest, TheNewVersionReminderWaitsAnHourOfTheClock) {
  EXPECT_TRUE(MenuRules::shouldRemindOfNewVersion(true, 0, 100000));
  // The hour must be exceeded: 3601 seconds remind, 3600 do not. A last reminder of 0 stands for
  // none so far, and without a new version no waiting time brings one.
  EXPECT_TRUE(MenuRules::shouldRemindOfNewVersion(true, 100000 - 3601, 100000));
  EXPECT_FALSE(MenuRules::shouldRemindOfNewVersion(true, 100000 - 3600, 100000));
  EXPECT_FALSE(MenuRules::shouldRemindOfNewVersion(false, 0, 100000));
}

TEST(MenuRulesTest, VipCoinsAreTheSumOfThePlansAndDueOncePerDate) {
  EXPECT_EQ(MenuRules::vipDailyCoins(false, false, false), 0);
  // The first and third plans give 250000 together. Adding the second makes 350000, so that plan
  // is worth 100000.
  EXPECT_EQ(MenuRules::vipDailyCoins(true, false, true), 250000);
  EXPECT_EQ(MenuRules::vipDailyCoins(true, true, true), 350000);
  struct Case {
    int storedDay;
    // Empty when a day was stored without its year. The day then decides alone, so day 120 with no
    // year is taken as today on day 120, and no coins are given twice.
    std::optional<int> storedYear;
    int day, year;
    bool due;
  };
  for (Case c : {Case{0, std::nullopt, 120, 2026, true},     // never given
                 Case{120, std::nullopt, 120, 2026, false},  // given today, before the year was kept
                 Case{120, 2026, 120, 2026, false},          // given today
                 Case{120, 2026, 121, 2026, true},           // the next day
                 Case{120, 2025, 120, 2026, true}}) {        // the same day a year later
    EXPECT_EQ(MenuRules::vipCoinsDue(c.storedDay, c.storedYear, c.day, c.year), c.due)
        << c.storedDay << "/" << c.storedYear.value_or(-1) << " on " << c.day << "/" << c.year;
  }
}

TEST(MenuRulesTest, AStarterPackShowsInItsWindowAndIsReArmedOnceItEnded) {
  // The length of the window is passed in, and a day is used here. The start is a plain stamp in
  // seconds, far from 0 and 1, which have meanings of their own.
  const int64_t day = 86400, start = 1'000'000;
  struct Case {
    int64_t now, start;
    bool iconOn;
    std::optional<int64_t> newStart;
  };
  // The window is open strictly after its start and strictly before its end: start + 1 and start +
  // 86399 show the icon, start and start + 86400 do not. At the end a new start is handed back,
  // 1000000 + 6 * 86400 = 1518400. Stamps 0 and 1 are left as they are.
  for (Case c : {Case{start - 10, start, false, std::nullopt},  // before the window: nothing written
                 Case{start, start, false, std::nullopt},
                 Case{start + 1, start, true, std::nullopt},
                 Case{start + day - 1, start, true, std::nullopt},
                 Case{start + day, start, false, start + day + 5 * day},  // ended: re-armed
                 Case{start + 3 * day, 1, false, std::nullopt},            // bought: 1 stays 1
                 Case{start + 3 * day, 0, false, std::nullopt}}) {
    auto w = MenuRules::starterPackWindow(c.now, c.start, day);
    EXPECT_EQ(w.iconOn, c.iconOn) << c.now - c.start;
    EXPECT_EQ(w.newStart, c.newStart) << c.now - c.start;
  }
  // Re-armed, the next visits are before the new window: the stamp is written once.
  auto ended = MenuRules::starterPackWindow(start + day, start, day);
  // Stops the test if there is no new start, since the lines below read it.
  ASSERT_TRUE(ended.newStart);
  // A minute later the new window lies ahead, so no further stamp is returned. If one were, each
  // visit would push the offer further away and it would not open.
  EXPECT_FALSE(MenuRules::starterPackWindow(start + day + 60, *ended.newStart, day).newStart);
  EXPECT_TRUE(MenuRules::starterPackWindow(*ended.newStart + 60, *ended.newStart, day).iconOn);
}

TEST(MenuRulesTest, AGangMapShowsTheShareOfItsRacesAndBonusesWon) {
  MapRaceList map;
  map.races.resize(10);
  map.lastRaceId = 4;
  // Each race counts once for the win and once for its bonus, so ten races make 20 points: (4 + 3)
  // / 20 is 35 percent. The sign stands before the number.
  EXPECT_EQ(MenuRules::gangCompletionText(&map, 3), "%35");
  map.lastRaceId = 10;
  EXPECT_EQ(MenuRules::gangCompletionText(&map, 10), "%100");
  // With no race won the text is zero even though three bonuses are passed, which by the sum alone
  // would give 15 percent.
  for (int last : {0, -1}) {
    map.lastRaceId = last;
    EXPECT_EQ(MenuRules::gangCompletionText(&map, 3), "%0") << last;
  }
  EXPECT_EQ(MenuRules::gangCompletionText(nullptr, 0), "%0");
}

TEST(MenuRulesTest, TheMissionMapShowsAMissionOfTheCatalogueAsThePlayers) {
  EXPECT_EQ(MenuRules::missionPointId(1, 100), 1);
  EXPECT_EQ(MenuRules::missionPointId(57, 100), 57);
  // The id is held between 1 and the number of missions: 101 of 100 gives 100, and 0 gives 1. An
  // empty catalogue has no point at all and gives 0.
  EXPECT_EQ(MenuRules::missionPointId(101, 100), 100) << "all done: the last point";
  EXPECT_EQ(MenuRules::missionPointId(0, 100), 1) << "0 names no point";
  EXPECT_EQ(MenuRules::missionPointId(5, 0), 0);
}

TEST(MenuRulesTest, TheScrollCentresAPointAndStaysWithinTheMap) {
  // The screen is 720 high, so the point's height less half a screen is divided by the height left
  // to scroll: (2000 - 360) / (3000 - 720) = 1640 / 2280 = 0.7193.
  EXPECT_NEAR(MenuRules::missionScrollTarget(2000, 3000), 0.71930f, 1e-5f);
  EXPECT_EQ(MenuRules::missionScrollTarget(300, 3000), 0.0f) << "below half a screen: the bottom";
  EXPECT_EQ(MenuRules::missionScrollTarget(2900, 3000), 1.0f) << "past H - 360 the target would pass the top";
  // Here the height left to scroll is 0, and below it is negative, so the division must not be
  // reached.
  EXPECT_EQ(MenuRules::missionScrollTarget(500, 720), 0.0f) << "a map no taller than the screen";
  EXPECT_EQ(MenuRules::missionScrollTarget(500, 600), 0.0f);

  // The glide reaches a target at the top and ends, a frame at a time.
  float p = 0;
  int frames = 0;
  // The limit of 1000 frames turns a glide that creeps towards its target without arriving into a
  // failed check and not an endless loop.
  for (bool arrived = false; !arrived && frames < 1000; ++frames) {
    auto step = MenuRules::smoothScrollStep(p, MenuRules::missionScrollTarget(2900, 3000), 1.0f / 60);
    p = step.position;
    arrived = step.arrived;
  }
  EXPECT_LT(frames, 1000);
  EXPECT_NEAR(p, 1.0f, 0.001f);
  // A whole second in one step covers the way from 0.4 to 0.9, so a stalled frame ends the glide
  // at once.
  EXPECT_TRUE(MenuRules::smoothScrollStep(0.4f, 0.9f, 1.0f).arrived) << "a long frame lands at once";
}

TEST(MenuRulesTest, WrongLaneMissionsAreRiddenOnATwoWayRoad) {
  auto table = MissionCatalog::buildTable();
  // The table counts from 0 and missions from 1, so mission 5 is table[4] and at least five
  // entries are needed before it is read.
  ASSERT_GE(table.size(), 5u);
  EXPECT_EQ(MenuRules::missionLane(table[4]), LaneType::Twoway) << "mission 5 counts seconds in the oncoming lane";
  EXPECT_EQ(MenuRules::missionLane(table[0]), LaneType::Oneway);
  // The term is the map's name in small letters with its digit kept, so Winter2 stays distinct
  // from Winter.
  EXPECT_EQ(MenuRules::mapTerm(MapType::Winter2), "winter2");
}

}  // namespace
