// The end of a run in the race scene: the extra-life offer and the results screen.
#include <gtest/gtest.h>

#include "core/amount_format.h"
#include "core/game_root.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/store_screen.h"
#include "race/race_session.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/game_over_screen.h"
#include "race_ui/result_formats.h"
#include "race_ui/rival_race_controller.h"
#include "scenes/scene_catalog.h"
#include "services/ad_manager.h"
#include "tests/race_ui/race_end_fixture.h"

namespace game {
namespace {

// Plays the end of a run inside the loaded game scene: the offer of an extra life, then the
// results with their payments. The tests write the final figures of RaceSession directly, show the
// dialog or the screen, and compare its labels with the coins that reach the profile. A run is
// paid once, so whoever shows several results in one test has to move on to another run in
// between. The advert network is chosen first, because it decides which buttons appear.
class RaceResultsTest : public RaceEndFixture {
 protected:
  void SetUp() override {
    RaceEndFixture::SetUp();
    profile = PlayerProfile::instance();
    ASSERT_NE(profile, nullptr);
  }
  // Final values of a run that earns nothing by itself.
  static void quietRun(GameMode mode, bool custom) {
    // Clears the counted figures so that a case is left with what it sets itself; the win flags of
    // RivalRaceController are not touched and have to be set separately.
    RaceSession::gameMode = mode;
    RaceSession::customizedGame = custom;
    RaceSession::finalDistance = RaceSession::finalScore = 0;
    RaceSession::finalNearPassCount = RaceSession::finalEliminatedPolice = 0;
    RaceSession::finalHighspeedDuration = RaceSession::finalFrontliftDuration = RaceSession::finalWrongLaneDuration = 0;
  }
  // The next showing belongs to another run.
  static void nextRun() {
    if (auto* screen = GameOverScreen::instance()) screen->hideGameOverScreen();
    // The start time tells one run from another. Without the change, the next showing would count
    // as the same run and pay nothing.
    RaceSession::gameStartTime += 1;
  }
  PlayerProfile* profile = nullptr;
};

TEST_F(RaceResultsTest, ExtraLifeOfferPricesAndTicketHandOff) {
  useAdverts(platform::AdFill::NoFill);
  struct Case {
    bool skipRace;
    int tickets;
    const char* label;
    bool accepted;
  };
  // Accepted cases hold exactly the price, 1 ticket for an extra life and 5 for skipping a race,
  // so a correct payment leaves 0. Refused ones are a single ticket short.
  const Case cases[] = {{false, 1, "1\xC2\xAE", true}, {false, 0, "1\xC2\xAE", false},
                        {true, 5, "5\xC2\xAE", true},  {true, 4, "5\xC2\xAE", false}};
  auto* dialog = ExtraLifeDialog::instance;
  auto* store = StoreScreen::instance();
  ASSERT_NE(store, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skip " << c.skipRace << ", tickets " << c.tickets);
    // Put back for every case, so that an earlier accepted or refused offer does not decide how
    // this one starts.
    RaceSession::setGameStatus(GameStatus::INGAME);
    profile->setTickets(c.tickets);
    dialog->display(c.skipRace);
    ASSERT_TRUE(ExtraLifeDialog::isOpen);
    EXPECT_TRUE(dialog->skipWithTicketButton->activeSelf());
    // The network has nothing to show, so tickets are the only way on.
    EXPECT_FALSE(dialog->skipWithAdButton->activeSelf());
    EXPECT_EQ(dialog->ticketLabel->text(), c.label);
    dialog->buttonContinueWithTicketClicked();
    if (c.accepted) {
      EXPECT_FALSE(ExtraLifeDialog::isOpen);
      EXPECT_EQ(profile->tickets(), 0) << "the session takes the price";
      EXPECT_FALSE(StoreScreen::isOpen());
    } else {
      EXPECT_TRUE(ExtraLifeDialog::isOpen);
      EXPECT_TRUE(StoreScreen::isOpen());
      EXPECT_EQ(store->currentTab, StoreTab::Ticket);
      EXPECT_EQ(engine::Time::timeScale(), 0);
      // Two seconds of frames pass, but the game time is stopped, so the countdown must still hold
      // its full 6 s.
      step(120);
      EXPECT_DOUBLE_EQ(dialog->timerLeft, 6) << "frozen while the store is open";
      // Raised by hand in place of a real purchase; the offer answers by restarting its countdown
      // at 8 s, not by adding to what was left.
      StoreScreen::ticketPurchased.raise();
      EXPECT_EQ(dialog->timerLeft, 8);
      EXPECT_EQ(ExtraLifeDialog::timerDuration, 8);
      store->hide(false);
      EXPECT_EQ(engine::Time::timeScale(), 1);
      // A refused ticket leaves the offer open, so it is closed here before the next case shows it
      // again.
      dialog->hide();
    }
    step();
  }
}

TEST_F(RaceResultsTest, CountdownsEndOnTheFrameTheTimeIsUp) {
  useAdverts(platform::AdFill::NoFill);
  auto* dialog = ExtraLifeDialog::instance;
  for (bool purchase : {false, true}) {
    SCOPED_TRACE(purchase ? "8 s after a purchase" : "6 s");
    RaceSession::setGameStatus(GameStatus::INGAME);
    dialog->display(false);
    if (purchase) StoreScreen::ticketPurchased.raise();
    const int frames = purchase ? 8 * 60 : 6 * 60;
    step();
    EXPECT_FLOAT_EQ(dialog->timerProgressFG->fillAmount, 1) << "full on the first frame";
    // The first frame only shows the full bar and uses up no time. Over 6 s that makes 360 frames
    // with the offer open, and it closes on the 361st; after a purchase it is the 481st.
    step(frames - 1);
    EXPECT_TRUE(ExtraLifeDialog::isOpen);
    step();
    EXPECT_FALSE(ExtraLifeDialog::isOpen);
    ASSERT_TRUE(stepUntil([] { return GameOverScreen::isOpen(); }, 90)) << "the run ends through the results";
    GameOverScreen::instance()->hideGameOverScreen();
    RaceSession::gameStartTime += 1;  // the next showing is another run
  }
}

TEST_F(RaceResultsTest, LateAdvertAnswerAfterTheOfferClosedDoesNothing) {
  useAdverts(platform::AdFill::Fill);
  auto* dialog = ExtraLifeDialog::instance;
  dialog->display(false);
  ASSERT_TRUE(dialog->skipWithAdButton->activeSelf());
  // The advert plays for half a second, so it is still running when the offer is cancelled below.
  dialog->buttonContinueWithAdClicked();
  const double left = dialog->timerLeft;
  step(10);
  EXPECT_DOUBLE_EQ(dialog->timerLeft, left) << "the countdown waits for the advert";
  dialog->buttonCancelClicked();
  const int continues = RaceSession::ticketContinueCount;
  // Long enough for the advert to finish and report. The answer finds the offer closed and must
  // not count as a continue.
  step(60);
  EXPECT_EQ(RaceSession::ticketContinueCount, continues);
  EXPECT_FALSE(ExtraLifeDialog::isOpen);
}

TEST_F(RaceResultsTest, NightFreeRidePaysTheWeatherGainOnceAndDoublesOnce) {
  if (auto* catalog = RaceCatalog::instance())
    if (auto* map = catalog->getMapFromLevelType(MapType::City)) map->races.clear();
  useAdverts(platform::AdFill::Fill);
  GameRoot::currentWeatherType = WeatherType::Night;
  RaceSession::gameMode = GameMode::FreeRide;
  RaceSession::customizedGame = false;
  // 200 for the distance and 30 for the score make 230, and the night gain of 20% brings that to
  // 276.
  RaceSession::finalDistance = 2;  // 200 coins for the distance, nothing else
  RaceSession::finalNearPassCount = 0;
  RaceSession::finalHighspeedDuration = RaceSession::finalFrontliftDuration = RaceSession::finalWrongLaneDuration = 0;
  RaceSession::finalEliminatedPolice = 0;
  RaceSession::finalScore = 3000;  // 30 score coins
  const int before = profile->coins();
  auto* screen = GameOverScreen::instance();
  screen->displayGameOverScreen(false);
  // Shown twice on purpose for the same run: the second showing must neither pay again nor apply
  // the gain again.
  screen->displayGameOverScreen(false);
  EXPECT_EQ(screen->totalCoins, 276);
  EXPECT_EQ(profile->coins(), before + 276) << "paid once per run";
  EXPECT_TRUE(screen->gainMultiplierGO->activeSelf());
  EXPECT_EQ(screen->gainMultiplierLabel->text(), "+20%");
  EXPECT_EQ(screen->totalCoinsLabel->text(), "276\xC2\xA9");
  step(2 * 60);
  // The rows keep the amounts before the gain, which goes into the total alone.
  EXPECT_EQ(screen->distanceCoinsLabel->text(), "+200\xC2\xA9");
  EXPECT_EQ(screen->scoreCoinsLabel->text(), "30\xC2\xA9");

  ASSERT_TRUE(screen->watchAndMultiplyButton->activeSelf());
  screen->watchRewardedVideo();
  // The second press falls into the playing advert and must not lead to a second reward: the total
  // ends at 552, twice 276.
  screen->watchRewardedVideo();
  EXPECT_TRUE(screen->watchAndMultiplyButton->activeSelf()) << "a press while the advert plays closes nothing";
  ASSERT_TRUE(stepUntil([] { return !AdManager::anyRewardShowing(); }, 120));
  // One more frame, so that the reward has been handed over before the coins are read.
  step();
  EXPECT_EQ(profile->coins(), before + 2 * 276);
  EXPECT_EQ(screen->totalCoinsLabel->text(), "552\xC2\xA9");
  // Called directly, as a repeated report from the advert would do.
  screen->rewardedCompleted();
  EXPECT_EQ(profile->coins(), before + 2 * 276) << "a second reward pays nothing";
}

TEST_F(RaceResultsTest, CustomRacePrizeOnlyForACustomRaceWonInThisRun) {
  useAdverts(platform::AdFill::NoFill);
  auto* catalog = RaceCatalog::instance();
  ASSERT_NE(catalog, nullptr);
  // Prize values set here, so the expected amounts do not depend on what the catalog holds.
  catalog->customizedRace.prizeCoin = 1500;
  catalog->customizedRace.prizeXP = 40;
  GameRoot::currentWeatherType = WeatherType::Night;
  struct Case {
    const char* what;
    GameMode playedAs;
    bool winFlag;  // as the last race against rivals left it
    int paid;
  };
  // The win flag is static and survives into runs without rivals, so the prize has to depend on
  // the mode of this run as well. The race that is won pays 1500 even at night, without the 20%
  // gain.
  const Case cases[] = {
      {"free ride after a won career race", GameMode::FreeRide, true, 0},
      {"police run after a won career race", GameMode::Police, true, 0},
      {"race against rivals, won", GameMode::Racing, true, 1500},
      {"race against rivals, lost", GameMode::Racing, false, 0},
  };
  auto* screen = GameOverScreen::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quietRun(c.playedAs, true);
    // In an ordinary run these would be worth 300 coins, which makes a wrong payment visible in
    // the total.
    RaceSession::finalDistance = 3;  // distance coins are not paid in custom races
    RivalRaceController::isWin = c.winFlag;
    const int before = profile->coins();
    screen->displayGameOverScreen(false);
    EXPECT_EQ(screen->totalCoins, c.paid);
    EXPECT_EQ(profile->coins() - before, c.paid);
    EXPECT_EQ(screen->earnedXP, c.paid > 0 ? 40 : 0);
    // A custom police run or free ride at night shows the gain without applying it.
    EXPECT_EQ(screen->gainMultiplierGO->activeSelf(), c.playedAs != GameMode::Racing);
    nextRun();
  }
}

TEST_F(RaceResultsTest, MissionTitlesNameTheMissionAndItsPrize) {
  useAdverts(platform::AdFill::NoFill);
  auto* missions = MissionCatalog::instance();
  ASSERT_NE(missions, nullptr);
  ASSERT_NE(missions->GetMissionById(7), nullptr);
  // Prizes are read from the catalog, so the test follows the missions when their values change.
  const int prize7 = missions->GetMissionById(7)->prizeValue;
  const int prize100 = missions->GetMissionById(100)->prizeValue;
  struct Case {
    int currentId;
    bool completed;
    const char* title;
    int prize;
    bool next;
  };
  // After a success the profile already points at the following mission, so 8 means that 7 was
  // completed, while after a failure it still names the mission that was played. Completing
  // mission 100 leaves 101 in the profile and offers no next button.
  const Case cases[] = {
      {8, true, "Mission 7 completed", prize7, true},
      {8, false, "Mission 8 failed", 0, false},
      {101, true, "Mission 100 completed", prize100, false},
  };
  auto* screen = GameOverScreen::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    quietRun(GameMode::Missions, false);
    profile->setCurrentMissionId(c.currentId);
    screen->displayGameOverScreen(c.completed);
    EXPECT_EQ(screen->title->text(), c.title);
    // A mission's prize takes the place of the score coins, and a failed mission shows 0 there.
    EXPECT_EQ(screen->scoreCoins, c.prize);
    EXPECT_EQ(screen->nextButton->activeSelf(), c.next);
    nextRun();
  }
}

TEST_F(RaceResultsTest, RaceBonusRowShowsItsCoinsOrANoughtWithTheCoinMark) {
  useAdverts(platform::AdFill::NoFill);
  auto* catalog = RaceCatalog::instance();
  ASSERT_NE(catalog, nullptr);
  RaceDefinition* race = catalog->currentRace();
  ASSERT_NE(race, nullptr);
  // The current race gets a known bonus, so the label can be compared with a fixed amount.
  race->bonusType = RaceBonusCondition::WhenDoNotCrash;
  race->bonusCoin = 500;
  struct Case {
    const char* what;
    bool won, bonusWon;
    const char* label;
  };
  // The bonus needs both flags: the last case has met the condition but lost the race, and gets 0.
  // A plus sign appears only in front of an amount that was earned.
  for (Case c : {Case{"won with the bonus", true, true, "+500\xC2\xA9"}, Case{"won without it", true, false, "0\xC2\xA9"},
                 Case{"lost", false, true, "0\xC2\xA9"}}) {
    SCOPED_TRACE(c.what);
    quietRun(GameMode::Racing, false);
    // The saved bonus state is reset for each case, so that a bonus won in one case does not
    // affect the next.
    profile->setRaceBonusState(GameRoot::currentLevelType, race->id, false);
    RivalRaceController::isWin = c.won;
    RivalRaceController::isBonusWin = c.bonusWon;
    GameOverScreen::instance()->displayGameOverScreen(false);
    EXPECT_EQ(GameOverScreen::instance()->raceBonusCoinsLabel->text(), c.label);
    nextRun();
  }
}

TEST(ResultFormats, MissionNumberMarkIsReplacedAsPlainText) {
  struct Case {
    const char* text;
    const char* want;
  };
  // The mark contains characters that are special in a regular expression, where it would match
  // any single character. Adjacent marks are both replaced, an incomplete one stays, and an empty
  // text comes back empty.
  for (Case c : {Case{"Mission (.) completed", "Mission 7 completed"}, Case{"(.)(.)", "77"},
                 Case{"Mission (x) a.b (.", "Mission (x) a.b (."}, Case{"", ""}}) {
    EXPECT_EQ(ResultFormats::replaceAll(c.text, "(.)", "7"), c.want) << c.text;
  }
  // The replacement contains the mark itself, so the search has to go on behind the inserted text;
  // starting over from the front would never finish.
  EXPECT_EQ(ResultFormats::replaceAll("(.) and (.)", "(.)", "(.)"), "(.) and (.)") << "no endless replacing";
}

TEST_F(RaceResultsTest, CountedRowsEndOnTheCreditedAmountsEvenWithCoarseFrames) {
  useAdverts(platform::AdFill::NoFill);
  GameRoot::currentWeatherType = WeatherType::Day;
  quietRun(GameMode::Police, false);
  // Most of these figures leave a fraction that is cut off, not rounded: 1.237 km is worth 123.7
  // and pays 123, and 3.35 s is worth 33.5 and pays 33.
  RaceSession::finalDistance = 1.237f;          // 123
  RaceSession::finalNearPassCount = 7;          // 140
  RaceSession::finalHighspeedDuration = 3.35f;  // 33
  RaceSession::finalFrontliftDuration = 2.29f;  // 22
  RaceSession::finalWrongLaneDuration = 5.6f;   // 22
  RaceSession::finalEliminatedPolice = 3;       // 300
  RaceSession::finalScore = 777;
  auto* screen = GameOverScreen::instance();
  const int before = profile->coins();
  screen->displayGameOverScreen(false);
  // A third of a second per frame: no frame falls on the last row's end.
  engine::Time::setTimeScale(20);
  // Eight frames cover about 2.7 s of game time, enough for the rows to finish although the steps
  // jump past their ends. A row then has to show its exact amount and not the last value it
  // counted through.
  step(8);
  engine::Time::setTimeScale(1);
  struct Row {
    engine::Text* label;
    int value;
    const char* plus;
  };
  for (Row r : {Row{screen->scoreCoinsLabel, screen->scoreCoins, ""}, Row{screen->distanceCoinsLabel, 123, "+"},
                Row{screen->nearpassCoinsLabel, 140, "+"}, Row{screen->highspeedCoinsLabel, 33, "+"},
                Row{screen->frontliftCoinsLabel, 22, "+"}, Row{screen->wronglaneCoinsLabel, 22, "+"},
                Row{screen->eliminateCoinsLabel, 300, "+"}}) {
    EXPECT_EQ(r.label->text(), std::string(r.plus) + AmountFormat::coins(r.value));
  }
  // The rows are cut to whole coins one by one before they are added: 640 plus the score coins.
  // Adding first and cutting afterwards could give a total that differs from the visible rows.
  EXPECT_EQ(screen->totalCoins, 123 + 140 + 33 + 22 + 22 + 300 + screen->scoreCoins);
  EXPECT_EQ(screen->totalCoinsLabel->text(), AmountFormat::coins(screen->totalCoins));
  EXPECT_EQ(profile->coins() - before, screen->totalCoins) << "the rows add up to what was paid";
  EXPECT_EQ(screen->levelXPLabel->text(), "+" + std::to_string(screen->earnedXP) + "C");
}

TEST_F(RaceResultsTest, AnAdvertAnsweringAfterARestartDoublesNothing) {
  useAdverts(platform::AdFill::Fill);
  quietRun(GameMode::FreeRide, false);
  GameRoot::currentWeatherType = WeatherType::Day;
  // One kilometre earns 100 coins, so there is an amount that the advert could double.
  RaceSession::finalDistance = 1;
  auto* screen = GameOverScreen::instance();
  screen->displayGameOverScreen(false);
  // Read after the results have paid, so the run's own coins are included and any later change
  // must come from the advert.
  const int paid = profile->coins();
  ASSERT_TRUE(screen->watchAndMultiplyButton->activeSelf());
  screen->watchRewardedVideo();
  // The restart below is only a real test while the advert is still playing.
  ASSERT_TRUE(AdManager::anyRewardShowing());
  RaceSession::instance()->restartButtonClicked();  // the results hide, a new run starts
  ASSERT_TRUE(stepUntil([] { return !AdManager::anyRewardShowing(); }, 120));
  // Gives the late reward a frame to arrive before the coins are compared.
  step();
  EXPECT_EQ(profile->coins(), paid) << "the reward belonged to the run that was left";
}

}  // namespace
}  // namespace game
