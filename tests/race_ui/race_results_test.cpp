// The end of a run in the race scene: the extra-life offer and the results screen.
#include <gtest/gtest.h>

#include "core/game_root.h"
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
#include "race_ui/rival_race_controller.h"
#include "scenes/scene_catalog.h"
#include "services/ad_manager.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

class RaceResultsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameRoot::currentGameType = GameMode::FreeRide;
    GameRoot::currentLevelType = MapType::City;
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    step();
    ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
    profile = PlayerProfile::instance();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(ExtraLifeDialog::instance, nullptr);
  }
  // Adverts that load at once and are watched to the end (or never load).
  void useAdverts(platform::AdFill fill) {
    auto net = std::make_unique<platform::AdvertNetwork>(fill);
    net->loadSeconds = 0;
    net->showSeconds = 0.5;
    auto* ads = AdManager::Instance();
    ads->setNetwork(std::move(net));
    ads->network().loadRewarded(engine::Time::realtimeSinceStartup());
    step(2);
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
  const Case cases[] = {{false, 1, "1\xC2\xAE", true}, {false, 0, "1\xC2\xAE", false},
                        {true, 5, "5\xC2\xAE", true},  {true, 4, "5\xC2\xAE", false}};
  auto* dialog = ExtraLifeDialog::instance;
  auto* store = StoreScreen::instance();
  ASSERT_NE(store, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skip " << c.skipRace << ", tickets " << c.tickets);
    RaceSession::setGameStatus(GameStatus::INGAME);
    profile->setTickets(c.tickets);
    dialog->display(c.skipRace);
    ASSERT_TRUE(ExtraLifeDialog::isOpen);
    EXPECT_TRUE(dialog->skipWithTicketButton->activeSelf());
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
      step(120);
      EXPECT_DOUBLE_EQ(dialog->timerLeft, 6) << "frozen while the store is open";
      StoreScreen::ticketPurchased.raise();
      EXPECT_EQ(dialog->timerLeft, 8);
      EXPECT_EQ(ExtraLifeDialog::timerDuration, 8);
      store->hide(false);
      EXPECT_EQ(engine::Time::timeScale(), 1);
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
  dialog->buttonContinueWithAdClicked();
  const double left = dialog->timerLeft;
  step(10);
  EXPECT_DOUBLE_EQ(dialog->timerLeft, left) << "the countdown waits for the advert";
  dialog->buttonCancelClicked();
  const int continues = RaceSession::ticketContinueCount;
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
  RaceSession::finalDistance = 2;  // 200 coins for the distance, nothing else
  RaceSession::finalNearPassCount = 0;
  RaceSession::finalHighspeedDuration = RaceSession::finalFrontliftDuration = RaceSession::finalWrongLaneDuration = 0;
  RaceSession::finalEliminatedPolice = 0;
  RaceSession::finalScore = 3000;  // 30 score coins
  const int before = profile->coins();
  auto* screen = GameOverScreen::instance();
  screen->displayGameOverScreen(false);
  screen->displayGameOverScreen(false);
  EXPECT_EQ(screen->totalCoins, 276);
  EXPECT_EQ(profile->coins(), before + 276) << "paid once per run";
  EXPECT_TRUE(screen->gainMultiplierGO->activeSelf());
  EXPECT_EQ(screen->gainMultiplierLabel->text(), "+20%");
  EXPECT_EQ(screen->totalCoinsLabel->text(), "N276C");
  step(2 * 60);
  EXPECT_EQ(screen->distanceCoinsLabel->text(), "+N200C");
  EXPECT_EQ(screen->scoreCoinsLabel->text(), "N30C");

  ASSERT_TRUE(screen->watchAndMultiplyButton->activeSelf());
  screen->watchRewardedVideo();
  screen->watchRewardedVideo();
  ASSERT_TRUE(stepUntil([] { return !AdManager::anyRewardShowing(); }, 120));
  step();
  EXPECT_EQ(profile->coins(), before + 2 * 276);
  EXPECT_EQ(screen->totalCoinsLabel->text(), "N552C");
  screen->rewardedCompleted();
  EXPECT_EQ(profile->coins(), before + 2 * 276) << "a second reward pays nothing";
}

}  // namespace
}  // namespace game
