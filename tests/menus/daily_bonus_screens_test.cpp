// The two day-based rewards on the menu scene: the 28-day login calendar (the
// day offered, collecting it, its cells, the restart after a missed day, the
// countdown, the cases it gives) and the daily race panel and pop-up (the day
// of the series, its cells, once a calendar day).
#include <gtest/gtest.h>

#include <vector>

#include "core/coin_transaction.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "menus/case_opening_screen.h"
#include "menus/daily_bonus_screen.h"
#include "menus/daily_login_bonus_screen.h"
#include "menus/daily_race_popup.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "ui_kit/number_text.h"

namespace game {
namespace {

const std::string kCalendar = "Canvas/DailyLoginBonusScreen/container/box/";
const std::string kPanel = "Canvas/DailyBonusScreen/container/box/";

class DailyBonusScreensTest : public MenuSceneFixture {
 protected:
  // A rider whose calendar holds these values; an empty date was never stored.
  void calendar(const std::string& nextDate, int lastClaimed) {
    returningRider();
    if (nextDate.empty()) store.deleteKey("nextLoginBonusDate");
    else store.setString("nextLoginBonusDate", nextDate);
    store.setInt("lastClaimedDailyLoginBonusDayNumber", lastClaimed);
  }
  // The menu, the calendar opened by its home screen button.
  void openCalendar() {
    open();
    click("Canvas/MainMenu/LoginBonusButton");
    step(2);
    ASSERT_TRUE(DailyLoginBonusScreen::isOpen());
  }
  DailyLoginBonusScreen* screen() { return DailyLoginBonusScreen::instance(); }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  std::string cell(int day) { return kCalendar + "days/day" + std::to_string(day) + "/"; }
  // A cell's state object, switched on (whether or not the calendar is open).
  bool on(const std::string& path) {
    auto* go = at(path);
    return go && go->activeSelf();
  }
  bool collected(int day) { return on(cell(day) + "past_day") && on(cell(day) + "completedIcon"); }
  bool collectable(int day) { return on(cell(day) + "current_day") && !on(cell(day) + "past_day"); }
  std::string text(engine::Text* t) { return t ? t->text() : "<none>"; }
  // The calendar's entries of the coin log (the menu logs its daily VIP coins too).
  std::vector<CoinTransaction> coinLog() {
    std::vector<CoinTransaction> out;
    for (auto& t : CoinTransaction::listFromText(profile()->latestCointransactions()).value_or(std::vector<CoinTransaction>{}))
      if (t.transactionType == CoinTransactionReason::DAILYBONUS) out.push_back(t);
    return out;
  }
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-economy", name);
  }
};

TEST_F(DailyBonusScreensTest, AFirstLaunchOffersDayOneAndCollectingItPaysAndCountsDownToMidnight) {
  calendar("", 0);
  open();
  step(6);
  ASSERT_TRUE(DailyLoginBonusScreen::isOpen()) << "queued at start-up while a reward waits";
  EXPECT_EQ(screen()->nextBonusDayNumber, 1);
  EXPECT_TRUE(collectable(1));
  EXPECT_TRUE(shown(cell(2) + "next_day"));
  EXPECT_EQ(text(at(cell(1) + "reward")->getComponent<engine::Text>()), "X1000");
  EXPECT_TRUE(shown(kCalendar + "collectButton"));
  EXPECT_FALSE(shown(kCalendar + "waitTimeLeftLabel"));
  ASSERT_NE(render("login_calendar.png"), nullptr);

  const int coins = profile()->coins();
  click(kCalendar + "collectButton");
  EXPECT_EQ(profile()->coins(), coins + 1000);
  ASSERT_EQ(coinLog().size(), 1u);
  EXPECT_EQ(coinLog()[0].coins, 1000);
  EXPECT_EQ(profile()->lastClaimedDailyLoginBonusDayNumber(), 1);
  EXPECT_EQ(profile()->nextLoginBonusDate(), (engine::DateTime{2026, 5, 1}));
  EXPECT_FALSE(DailyLoginBonusScreen::isOpen());

  // Opened again the same day: day 1 collected, nothing to take, the time to midnight.
  click("Canvas/MainMenu/LoginBonusButton");
  step(2);
  ASSERT_TRUE(DailyLoginBonusScreen::isOpen());
  EXPECT_TRUE(collected(1));
  EXPECT_FALSE(shown(cell(1) + "reward"));
  EXPECT_FALSE(shown(kCalendar + "collectButton"));
  EXPECT_EQ(text(screen()->waitTimeLeftLabel), "12:00:00");
  screen()->buttonClaimNowClicked();
  EXPECT_EQ(profile()->coins(), coins + 1000) << "one reward a day";
}

TEST_F(DailyBonusScreensTest, DayTwentyEightOpensAPremiumCaseAndTheNextDayStartsAgainAtOne) {
  calendar("2026-04-30", 27);
  openCalendar();
  ASSERT_TRUE(collectable(28));
  click(kCalendar + "collectButton");
  EXPECT_EQ(profile()->lastClaimedDailyLoginBonusDayNumber(), 28);
  ASSERT_TRUE(CaseOpeningScreen::isOpen()) << "kind 7: a premium case";
  EXPECT_TRUE(CaseOpeningScreen::instance()->isPremiumCase);
  EXPECT_TRUE(CaseOpeningScreen::instance()->isBusy);

  screen()->updateDays();
  EXPECT_EQ(screen()->nextBonusDayNumber, 29);
  for (int day = 1; day <= 28; ++day) EXPECT_TRUE(collected(day)) << day;

  engine::Clock::advance(86400);
  screen()->calculateBonus();
  EXPECT_TRUE(screen()->canClaim);
  EXPECT_EQ(screen()->nextBonusDayNumber, 1);
}

TEST_F(DailyBonusScreensTest, DaySevenOpensTheFreeStandardCase) {
  calendar("2026-04-30", 6);
  openCalendar();
  click(kCalendar + "collectButton");
  ASSERT_TRUE(CaseOpeningScreen::isOpen());
  EXPECT_TRUE(CaseOpeningScreen::instance()->isBusy);
  EXPECT_FALSE(CaseOpeningScreen::instance()->isPremiumCase);
}

TEST_F(DailyBonusScreensTest, AMissedDayOnAFreshMenuRestartsAtDayOne) {
  // Day 10 collected two days ago, a fresh menu: day 1, and 0 stored.
  calendar("2026-04-29", 10);
  openCalendar();
  EXPECT_EQ(screen()->nextBonusDayNumber, 1);
  EXPECT_EQ(profile()->lastClaimedDailyLoginBonusDayNumber(), 0);
  EXPECT_EQ(profile()->nextLoginBonusDate(), (engine::DateTime{2026, 4, 30}));
}

TEST_F(DailyBonusScreensTest, AScreenLeftOpenSinceDayTenRestartsAtTheSecondWeek) {
  calendar("2026-04-30", 9);
  openCalendar();
  click(kCalendar + "collectButton");  // day 10
  screen()->calculateBonus();
  EXPECT_EQ(screen()->nextBonusDayNumber, 11);
  engine::Clock::advance(2 * 86400);
  screen()->calculateBonus();
  EXPECT_EQ(screen()->nextBonusDayNumber, 8);
  EXPECT_EQ(profile()->lastClaimedDailyLoginBonusDayNumber(), 7);
}

TEST_F(DailyBonusScreensTest, ANextDateDaysAheadCountsAllItsHours) {
  calendar("2026-05-03", 4);  // the clock was moved back
  openCalendar();
  EXPECT_FALSE(screen()->canClaim);
  EXPECT_EQ(text(screen()->waitTimeLeftLabel), "60:00:00");
}

TEST_F(DailyBonusScreensTest, TheDailyRacePanelRepeatsDaySixAndMarksTheCurrentDay) {
  struct Case {
    const char* what;
    const char* next;
    int last;
    int day;  // offered
  };
  for (const Case& c : {Case{"after day 6 of six", "2026-04-30", 6, 6}, Case{"day 3", "2026-04-30", 2, 3},
                        Case{"a missed day", "2026-04-28", 4, 1}}) {
    SCOPED_TRACE(c.what);
    returningRider();
    store.setString("nextBonusDate", c.next);
    store.setInt("lastClaimedDailyBonusDayNumber", c.last);
    open();
    DailyBonusScreen::display();
    step(2);
    auto* panel = DailyBonusScreen::instance();
    ASSERT_TRUE(DailyBonusScreen::isOpen());
    EXPECT_EQ(panel->nextBonusDayNumber, c.day);
    EXPECT_EQ(RaceCatalog::instance()->currentBonusDay, c.day);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(panel->dailyBonuses[size_t(i)].selection->activeSelf(), i == c.day - 1) << i;
    EXPECT_EQ(text(panel->dailyBonuses[5].ticketLabel), "+" + NumberText::tickets(3));
    EXPECT_EQ(text(panel->dailyBonuses[5].coinLabel),
              NumberText::coins(RaceCatalog::instance()->dailyRaces[5].prizeCoin));
    EXPECT_TRUE(shown(kPanel + "raceButton"));
    EXPECT_EQ(text(panel->dailyBonusLabel), "Daily race bonus");
    if (c.day == 3) {
      ASSERT_NE(render("daily_race_panel.png"), nullptr);
    }
    // A fresh process for the next rider: the profile keeps what it read.
    TearDown();
    SetUp();
  }
}

TEST_F(DailyBonusScreensTest, TheDailyRaceStartsOnceACalendarDay) {
  // Won today: the panel counts down and the pop-up refuses a second start.
  returningRider();
  store.setString("nextBonusDate", "2026-05-01");
  store.setInt("lastClaimedDailyBonusDayNumber", 3);
  open();
  DailyBonusScreen::display();
  step(2);
  auto* panel = DailyBonusScreen::instance();
  EXPECT_FALSE(panel->canClaim);
  EXPECT_FALSE(shown(kPanel + "raceButton"));
  EXPECT_TRUE(shown(kPanel + "waitObj"));
  EXPECT_EQ(text(panel->timerLabel), "12:00:00");
  panel->hide();
  engine::log::Capture log;
  DailyRacePopup::display();
  step();
  DailyRacePopup::instance()->gotoDailyRace();
  step(200);
  EXPECT_TRUE(log.contains("today's was won already"));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");

  // The next day the pop-up starts day 4's race.
  engine::Clock::advance(86400);
  DailyRacePopup::instance()->gotoDailyRace();
  ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 200));
  EXPECT_EQ(RaceCatalog::instance()->currentRacingType, RacingType::DailyRacing);
  EXPECT_EQ(RaceCatalog::instance()->currentBonusDay, 4);
}

}  // namespace
}  // namespace game
