// An online race loaded as the "game" scene against a run made by the test:
// straight rides at a set speed, events as the test lists them, the room and
// the data folder the test's own. Helpers build runs and step the race.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/data_folder.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "race/bike_controller.h"
#include "race/online_traffic_controller.h"
#include "race/opponent_finder.h"
#include "race/opponent_recording.h"
#include "race/race_event_message.h"
#include "race/race_session.h"
#include "race/traffic_manager.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

namespace game {

class OnlineRaceFixture : public testing_support::EngineFixture {
 protected:
  using Events = std::vector<std::unique_ptr<RaceEventMessage>>;

  void SetUp() override {
    EngineFixture::SetUp();
    dataDir = testing_support::makeTempDir("redline-online");
    engine::DataFolder::set(dataDir);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Samples every 0.1 s of a bike riding straight at x from 0 at `speed` m/s, its score rising 10 a second.
  static std::vector<float> straightSamples(float speed, float seconds, float x) {
    std::vector<float> v;
    for (float t = 0; t <= seconds + 1e-4f; t += 0.1f) v.insert(v.end(), {t, x, t * speed, 0, t * 10});
    return v;
  }
  static OnlineMatch matchOf(const std::vector<float>& samples, const Events& events, int seed = 4711,
                             float speed = 0.8f) {
    OnlineMatch m;
    m.GameID = 1;
    m.RoomID = 5;
    m.IsPlayer1 = true;
    m.Opponent.Name = "Test Rival";
    m.Opponent.Country = "DE";
    m.Opponent.Level = 12;
    m.Opponent.CarData.CarModel = "yamaha_mt07";
    m.Opponent.CarData.CarPR = 461;
    m.MultiplayerData = OpponentRecording(packPositions(samples), packEvents(events));
    m.Seed = seed;
    m.Speed = speed;
    return m;
  }
  static OnlineRoomType room(int targetKm, int targetPoints = 0) {
    OnlineRoomType r;
    r.RoomID = 5;
    r.Name = "Test Room";
    r.Level = MapType::Village;
    r.TargetDistance = targetKm;
    r.TargetPoint = targetPoints;
    r.Bet = 1000;
    return r;
  }

  // Loads the race with this match in this room and rides into INGAME.
  void startOnline(OnlineMatch match, OnlineRoomType r) {
    GameRoot::currentGameType = GameMode::Multiplayer;
    GameRoot::currentLevelType = r.Level;
    GameRoot::currentWeatherType = WeatherType::Day;
    OpponentFinder::SelectedRoomType = r;
    OpponentFinder::GameData = std::move(match);
    OpponentFinder::isConnected = true;
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    ASSERT_NE(PlayerProfile::instance(), nullptr);
    PlayerProfile::instance()->setShouldDisplayTutorialForControls(false);
    step();
    ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
    session = RaceSession::instance();
    bike = RaceSession::carController;
    opponent = RaceSession::opponentController;
    traffic = dynamic_cast<OnlineTrafficController*>(TrafficManager::instance());
    ASSERT_NE(bike, nullptr);
    ASSERT_NE(traffic, nullptr);
  }
  // Puts a bike `metres` along the road (its lap and its place on the lap).
  void placeAt(BikeController* b, float metres) {
    const float lap = session ? session->levelLength : 1000;
    b->totalDistance = std::floor(metres / lap) * lap;
    auto p = b->transform().position();
    p.z = metres - b->totalDistance;
    b->transform().setPosition(p);
  }

  std::string dataDir;
  RaceSession* session = nullptr;
  BikeController *bike = nullptr, *opponent = nullptr;
  OnlineTrafficController* traffic = nullptr;
};

}  // namespace game
