// The race scene headless: drive model figures, scoring, crash rules and states.
#include <gtest/gtest.h>
#include <cmath>
#include "engine/audio/audio_source.h"
#include "race/race_sound_manager.h"
#include "core/menu_sound_manager.h"

#include <fstream>
#include <functional>

#include "core/game_root.h"
#include "core/mission_catalog.h"
#include "core/race_catalog.h"
#include "core/player_profile.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "platform/scripted_games_service.h"
#include "race/bike_controller.h"
#include "race/ai_vehicle_controller.h"
#include "race/race_camera.h"
#include "race/race_session.h"
#include "race/traffic_manager.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_hud.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

namespace game {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class RaceSceneTest : public testing_support::EngineFixture {
 protected:
  // Builds the scene (which brings the profile and catalogues), puts the bike in
  // the catalogue, lets setUp adjust the core, then lets the session build the race.
  void startRace(GameMode mode, const std::function<void()>& setUp = {}) {
    GameRoot::currentGameType = mode;
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    ASSERT_NE(GameRoot::instance(), nullptr);
    ASSERT_NE(PlayerProfile::instance(), nullptr);
    GameRoot::instance()->cars = {fastBike()};
    PlayerProfile::instance()->setShouldDisplayTutorialForControls(false);
    if (setUp) setUp();
    step();  // the session builds the race when it starts
    ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 400));
    bike = RaceSession::carController;
    session = RaceSession::instance();
    ASSERT_NE(bike, nullptr);
    // The drive-model figures are measured on an empty road.
    if (!withTraffic) TrafficManager::hideTraffic();
  }
  // Without upgrades in the profile the upgraded stats are these base values.
  static BikeModel fastBike() {
    BikeModel s;
    s.model = "test_bike";
    s.maxSpeed = 200;
    s.maxEngineGear = 5;
    s.acceleration = 70;  // top gear still gains 10/s against the drag of 5/s
    s.braking = 60;
    s.handling = 100;
    s.nitro = 10;
    s.hasExtraLife = true;
    s.xRotationFactor = 25;
    s.size = {0.8f, 2.0f};
    s.engineSoundID = "engine_1";
    return s;
  }
  // Holds the throttle through the keyboard, as a player would.
  void throttle(bool on) { engine::Input::setKey(engine::Key::UpArrow, on); }
  void holdFor(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) { throttleKeep(); step(); }
  }
  void throttleKeep() { if (gas) engine::Input::setKey(engine::Key::UpArrow, true); }

  BikeController* bike = nullptr;
  RaceSession* session = nullptr;
  bool gas = false;
  bool withTraffic = false;
};

TEST_F(RaceSceneTest, GearTableBaseSpeedAndTopSpeedUnderFullThrottle) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  const std::vector<float> expected{0, 33.333f, 66.667f, 100, 133.333f, 166.667f, 200};
  ASSERT_EQ(bike->speedAtGears.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(bike->speedAtGears[i], expected[i], 1e-3f) << i;
  EXPECT_NEAR(bike->baseSpeed, 33.333f, 1e-3f);
  EXPECT_EQ(BikeController::buildGearTable(150, 1), (std::vector<float>{0, 20, 150}));

  gas = true;
  int topGearFrame = -1;
  for (int f = 0; f < 60 * 40 && topGearFrame < 0; ++f) {
    throttleKeep();
    step();
    if (bike->currentGear == 5) topGearFrame = f;
  }
  ASSERT_GE(topGearFrame, 0) << "never reached the top gear";
  holdFor(15);
  // Capped at 200 by the throttle, then one frame of drag.
  EXPECT_NEAR(bike->currentSpeed, 200 - 5 * kDt, 1e-3f);
  holdFor(2);
  EXPECT_NEAR(bike->currentSpeed, 200 - 5 * kDt, 1e-3f);
  EXPECT_EQ(bike->currentGear, 5);
}

TEST_F(RaceSceneTest, BrakeStopsAtBaseSpeedAndNitroOvershootBleedsOff) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  gas = true;
  holdFor(25);
  ASSERT_GT(bike->currentSpeed, 199);
  session->nitroPressed();
  ASSERT_TRUE(RaceSession::isNitroActive);
  holdFor(4);
  EXPECT_NEAR(bike->currentSpeed, 250 - 5 * kDt, 1e-3f);  // capped at V + 50, then one frame of drag
  session->nitroReleased();
  EXPECT_FALSE(RaceSession::isNitroActive);
  float atRelease = bike->currentSpeed;
  holdFor(2);
  // The throttle cannot hold a speed above V: it falls by 5 per second.
  EXPECT_NEAR(bike->currentSpeed, atRelease - 10, 0.05f);

  gas = false;
  throttle(false);
  engine::Input::setKey(engine::Key::DownArrow, true);
  holdFor(6);
  EXPECT_FLOAT_EQ(bike->currentSpeed, bike->baseSpeed);
  EXPECT_TRUE(RaceSession::isBrakeUsed);
}

TEST_F(RaceSceneTest, ContactThresholdByOwnSpeed) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  struct Case { float speed, threshold; };
  for (Case c : {Case{60, 30}, Case{100, 30}, Case{150, 15}, Case{196.7f, 1}, Case{230, 1}}) {
    bike->currentSpeed = c.speed;
    EXPECT_NEAR(bike->contactThreshold(), c.threshold, 0.01f) << c.speed;
  }
  // Same-direction vehicle at D just below and at T (bike at 150: T = 15).
  for (auto [vehicleSpeed, crashes] : {std::pair{136.0f, false}, std::pair{134.0f, true}}) {
    bike->carStatus = BikeStatus::NORMAL;
    bike->hasExtraLife = true;
    bike->currentSpeed = 150;
    float speed = vehicleSpeed;
    TouchedVehicle v;
    v.speed = &speed;
    bike->contactEnter(CollisionSide::LEFT, v);
    EXPECT_EQ(bike->carStatus == BikeStatus::CRASHED, crashes) << vehicleSpeed;
  }
}

TEST_F(RaceSceneTest, NearPassesWithinTheWindowScoreRisingPoints) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  RaceHud* hud = RaceHud::instance;
  ASSERT_NE(hud, nullptr);
  float before = RaceSession::selfScore;
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    RaceSession::playerMadeNearPass(1, "vdl_bus_01");
    shown.push_back(hud->lastNearMissPoints);
    step(60);  // 1 s apart, inside the 4 s window
  }
  EXPECT_EQ(shown, (std::vector<int>{100, 200, 300}));
  // The standing bike (base speed below 60) adds no speed score.
  EXPECT_NEAR(RaceSession::selfScore - before, 600, 1e-3f);
  EXPECT_EQ(RaceSession::selfScoreMultiplier, 4);
  EXPECT_EQ(RaceSession::nearPassBusCount, 3);
  step(60 * 2);
  EXPECT_EQ(RaceSession::selfScoreMultiplier, 4);  // 3 s since the last pass
  step(60 * 2);
  EXPECT_EQ(RaceSession::selfScoreMultiplier, 1);
}

// Every touch the player hears shakes the view, by the bike's speed: at 400
// km/h with full strength (a fifth of a unit at most) for 0.4 s, at 10 km/h with
// a tenth of it for 0.2 s; a silent touch does not.
TEST_F(RaceSceneTest, EveryTouchThatMakesASoundShakesTheCamera) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  RaceCamera* camera = RaceCamera::instance();
  ASSERT_NE(camera, nullptr);
  struct Case {
    const char* name;
    float speed;       // the bike's at the touch
    float seconds;     // how long the shake lasts; 0 for none
    std::function<void()> touch;
  };
  float standing = 0, slower = 5;
  auto vehicle = [](float* speed, TrafficVehicleKind kind, bool crashed) {
    TouchedVehicle v;
    v.speed = speed;
    v.type = kind;
    v.isCrashed = crashed;
    return v;
  };
  const Case cases[] = {
      {"crash into a standing police car", 400, 0.4f,
       [&] {
         auto v = vehicle(&standing, TrafficVehicleKind::POLICE, false);
         bike->contactEnter(CollisionSide::FRONT, v);
       }},
      {"side touch of a slower car", 10, 0.2f,
       [&] {
         auto v = vehicle(&slower, TrafficVehicleKind::NORMAL, false);
         bike->contactEnter(CollisionSide::LEFT, v);
       }},
      {"side touch of a crashed car, which makes no sound", 10, 0,
       [&] {
         auto v = vehicle(&slower, TrafficVehicleKind::NORMAL, true);
         bike->contactEnter(CollisionSide::LEFT, v);
       }},
      {"the road edge at 30 km/h", 30, 0.2f, [&] { bike->hitRoadSide(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bike->carStatus = BikeStatus::NORMAL;
    bike->currentSpeed = c.speed;
    c.touch();
    // The view's own sway moves it sideways by at most a ten-thousandth of the speed.
    const float sway = std::max(bike->currentSpeed, bike->baseSpeed) * 0.0001f + 1e-4f;
    const float strength = std::clamp(c.speed / 160, 0.1f, 1.0f);
    float during = 0;
    for (int f = 0; f < static_cast<int>(c.seconds * 60) - 1; ++f) {
      step();
      during = std::max(during, std::fabs(camera->shakePosition.x));
    }
    if (c.seconds > 0) {
      EXPECT_GT(during, sway) << "the touch shook the view";
      EXPECT_LE(during, 0.2f * strength + sway);
    }
    float after = 0;
    step(4);
    for (int f = 0; f < 30; ++f, step()) after = std::max(after, std::fabs(camera->shakePosition.x));
    EXPECT_LE(after, std::max(bike->currentSpeed, bike->baseSpeed) * 0.0001f + 1e-4f) << "and then only sways";
  }
}

TEST_F(RaceSceneTest, PoliceCrashSpendsExtraLifeThenOffersContinueThenEnds) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::Police));
  ASSERT_TRUE(bike->hasExtraLife);
  auto crash = [&] {
    float speed = 80;
    TouchedVehicle police;
    police.speed = &speed;
    police.type = TrafficVehicleKind::POLICE;
    bike->contactEnter(CollisionSide::FRONT, police);
  };
  crash();
  EXPECT_EQ(bike->carStatus, BikeStatus::CRASHED);
  EXPECT_FALSE(bike->hasExtraLife);
  EXPECT_FALSE(ExtraLifeDialog::isOpen);
  step(89);
  EXPECT_EQ(bike->carStatus, BikeStatus::CRASHED);
  step(2);
  EXPECT_EQ(bike->carStatus, BikeStatus::BLINKING);  // put back 1.5 s later
  crash();
  EXPECT_EQ(bike->carStatus, BikeStatus::BLINKING) << "blinking bikes ignore touches";
  ASSERT_TRUE(stepUntil([&] { return bike->carStatus == BikeStatus::NORMAL; }, 120));

  crash();
  EXPECT_TRUE(ExtraLifeDialog::isOpen);
  EXPECT_NE(RaceSession::gameStatus(), GameStatus::GAMEOVER);
  step(6 * 60 + 1);  // the offer times out
  EXPECT_FALSE(ExtraLifeDialog::isOpen);
  EXPECT_NE(RaceSession::gameStatus(), GameStatus::GAMEOVER);
  step(60);
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::GAMEOVER);
  EXPECT_FLOAT_EQ(bike->currentSpeed, 0);
}

TEST_F(RaceSceneTest, ContinueWithTicketCarriesTheRunOnOnce) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  PlayerProfile::instance()->setTickets(3);
  bike->hasExtraLife = false;
  session->playerMadeCrash(CollisionSide::NONE);
  ASSERT_TRUE(ExtraLifeDialog::isOpen);
  ExtraLifeDialog::instance->buttonContinueWithTicketClicked();
  EXPECT_EQ(PlayerProfile::instance()->tickets(), 2);
  EXPECT_EQ(RaceSession::ticketContinueCount, 1);
  EXPECT_EQ(bike->carStatus, BikeStatus::BLINKING);
  step(70);
  session->playerMadeCrash(CollisionSide::NONE);
  EXPECT_FALSE(ExtraLifeDialog::isOpen) << "one continue per run";
  step(61);
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::GAMEOVER);
}

TEST_F(RaceSceneTest, TimeLeftMissionFailsAt121SecondsNotAt120AndAHalf) {
  // Two minutes and a distance out of reach: only the clock can decide the ride.
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::Missions, [] {
    Mission* mission = MissionCatalog::instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    mission->rules = MissionRules{};
    mission->rules.ParseRules("2:2;5:1000");
  }));
  ASSERT_TRUE(stepUntil([] { return RaceSession::elapsedTimeFromStartGame >= 120.5f; }, 60 * 125));
  step();
  EXPECT_NE(RaceSession::gameStatus(), GameStatus::GAMEOVER);
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::GAMEOVER; }, 60 * 2));
  EXPECT_NEAR(RaceSession::elapsedTimeFromStartGame, 121.0f, 1.5f * kDt);
  EXPECT_TRUE(session->isMissionFinished);
  // The crowd groans over the race music as it fades away.
  auto* sounds = MenuSoundManager::instance();
  ASSERT_NE(sounds, nullptr);
  const SoundBankEntry& groan = sounds->pool.at(sounds->audioList.at(SoundEffectId::AUDIENCE_LOSE));
  EXPECT_TRUE(std::isfinite(groan.lastPlay));
  step(30);
  ASSERT_NE(RaceSoundManager::instance(), nullptr);
  ASSERT_NE(RaceSoundManager::instance()->audioMusic, nullptr);
  EXPECT_FLOAT_EQ(RaceSoundManager::instance()->audioMusic->volume(), 0.0f);
}

TEST_F(RaceSceneTest, ResumeWaitsForTheCountdownsGo) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  int started = 0, resumed = 0;
  auto s1 = RaceSession::gameStarted.subscribe([&] { ++started; });
  auto s2 = RaceSession::gameResumed.subscribe([&] { ++resumed; });
  RaceControls::pausePressed.raise();
  ASSERT_EQ(RaceSession::gameStatus(), GameStatus::PAUSED);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  session->resumeButtonClicked();
  step(80);  // "go" comes 1.4 s (84 frames) after the countdown starts
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::PAUSED);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 30));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(started, 0);
}

TEST_F(RaceSceneTest, NitroReleasedWhilePausedEndsOnResume) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  session->nitroPressed();
  ASSERT_TRUE(RaceSession::isNitroActive);
  session->pauseButtonClicked();
  session->nitroReleased();
  session->resumeButtonClicked();
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 400));
  step();
  EXPECT_FALSE(RaceSession::isNitroActive);
}

TEST(RedlineGameScene, FreeRideWithThrottleRunsIntoTheRace) {
  std::string dir = testing_support::makeTempDir();
  std::string script = dir + "/gas.txt";
  std::ofstream(script) << "1 key down UpArrow\n";
  auto r = testing_support::runRedline({"--headless", "--scene", "game", "--mode", "FreeRide", "--map", "City",
                                        "--weather", "Day", "--frames", "1200", "--input-script", script,
                                        "--data-dir", dir});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("countdown ended"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("distance ridden"), std::string::npos) << r.output;
}

// Started without a boot scene, the race still has its core and its traffic, and
// the traffic's contacts reach the player's own bike.
TEST_F(RaceSceneTest, DirectStartRidesAmongTrafficThatTouchesTheRealBike) {
  withTraffic = true;
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  EXPECT_NE(RaceCatalog::instance(), nullptr);
  EXPECT_NE(MissionCatalog::instance(), nullptr);
  TrafficManager* traffic = TrafficManager::instance();
  ASSERT_NE(traffic, nullptr);
  ASSERT_NE(traffic->carController, nullptr);
  EXPECT_EQ(traffic->carController->bikeTransform(), &bike->transform());
  EXPECT_FALSE(traffic->activeAI.empty()) << "the road is filled around the bike at the start";

  // A slow car just ahead in the bike's lane, the bike much faster: a crash of the real bike.
  bike->hasExtraLife = true;
  bike->currentSpeed = 150;
  AiVehicleController* ai = traffic->usableTrafficAI.front();
  traffic->placeCar(ai, bike->currentLaneIndex, bike->halfLength + ai->halfLength - 0.3f);
  auto p = ai->gameObject()->transform().localPosition();
  ai->gameObject()->transform().setLocalPosition({bike->transform().position().x, 0, p.z});
  ai->speed = ai->targetSpeed = ai->topSpeed = 50;
  const int crashes = RaceSession::crashCount;
  step(2);
  EXPECT_EQ(RaceSession::crashCount, crashes + 1);
  EXPECT_EQ(bike->carStatus, BikeStatus::CRASHED);
}

TEST_F(RaceSceneTest, TheLeaderboardsAskedForInARaceOpenOnceTheSignInSucceeds) {
  auto owned = std::make_unique<platform::ScriptedGamesService>();
  auto* service = owned.get();
  platform::GamesService::install(std::move(owned));
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  PlayerProfile::instance()->setHighscore(4200);
  session->authenticationSucceeded("local_user");
  session->highScoresClicked();
  session->authenticationSucceeded("local_user");
  step(2);
  EXPECT_EQ(service->leaderboardViews, 1);
  EXPECT_EQ(service->reports.back(), (std::pair<std::string, int64_t>{"GlobalHighDistancePelmarq", 0}));
  session->authenticationSucceeded("local_user");
  EXPECT_EQ(service->leaderboardViews, 1) << "once per request";
}

}  // namespace
}  // namespace game
