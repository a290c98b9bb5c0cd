// The race without any of its screens: it runs on its own and says through its
// events what a HUD, a continue offer or a results screen would show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "race/bike_controller.h"
#include "race/looks/race_presentation_setup.h"
#include "race/race_environment.h"
#include "race/race_session.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

class RaceWithoutScreensTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
    auto* rootGo = engine::GameObject::create("GameRoot", nullptr, false);
    auto* root = rootGo->addComponent<GameRoot>();
    BikeModel bike;
    bike.model = "test_bike";
    bike.maxSpeed = 200;
    bike.acceleration = 70;
    bike.nitro = 10;
    bike.hasExtraLife = false;
    root->cars = {bike};
    rootGo->setActive(true);
    GameRoot::playerCar = "test_bike";
    GameRoot::currentGameType = GameMode::FreeRide;
    GameRoot::currentLevelType = MapType::City;
  }
  // No HUD, continue offer or results screen: only what the test listens to.
  void startRace() {
    subs += RaceSession::gameStarted.subscribe([this] { log.push_back("started"); });
    subs += RaceSession::gameEnded.subscribe([this] { log.push_back("ended"); });
    subs += RaceSession::nearPassScored.subscribe([this](float side, int points) {
      log.push_back("near pass " + std::to_string(int(side)) + " " + std::to_string(points));
    });
    setUpRacePresentation();
    auto* go = engine::GameObject::create("RaceSession");
    session = go->addComponent<RaceSession>();
    buildRaceEnvironment(*session);
    step();
  }

  PlayerProfile* profile = nullptr;
  RaceSession* session = nullptr;
  std::vector<std::string> log;
  engine::SubscriptionSet subs;
};

TEST_F(RaceWithoutScreensTest, ItRunsAtOnceScoresAndEndsAfterACrash) {
  profile->setShouldDisplayTutorialForControls(true);  // due, with no overlay to show it
  startRace();
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::INGAME) << "no HUD: no countdown to wait for";
  EXPECT_EQ(engine::Time::timeScale(), 1) << "the tutorial with no overlay is over at once";
  RaceSession::playerMadeNearPass(-1, "sedan");
  ASSERT_NE(RaceSession::carController, nullptr);
  RaceSession::carController->carStatus = BikeStatus::NORMAL;
  session->playerMadeCrash(CollisionSide::FRONT);
  step(61);
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::GAMEOVER) << "no continue offer in the scene: the run ends";
  EXPECT_EQ(log, (std::vector<std::string>{"started", "near pass -1 100", "ended"}));
}

TEST_F(RaceWithoutScreensTest, AScreenThatAnswersTheSessionHearsItsRequests) {
  std::vector<bool> offers, results;
  subs += RaceSession::continueOffered.subscribe([&](bool skip) { offers.push_back(skip); });
  subs += RaceSession::resultsDue.subscribe([&](bool completed) { results.push_back(completed); });
  startRace();
  // The continue offer is asked for; until it answers, the run waits.
  RaceSession::carController->carStatus = BikeStatus::NORMAL;
  session->playerMadeCrash(CollisionSide::LEFT);
  step(120);
  EXPECT_EQ(offers, std::vector<bool>{false});
  EXPECT_NE(RaceSession::gameStatus(), GameStatus::GAMEOVER);
  session->endGame();  // the offer ran out
  step(61);
  EXPECT_EQ(results, std::vector<bool>{false}) << "the results are due once, as not completed";
}

}  // namespace
}  // namespace game
