#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "core/game_root.h"
#include "tests/race/traffic_test_support.h"

using namespace game;

namespace {

class TrafficFreeRideTest : public traffic_testing::TrafficFixture {
 protected:
  // A vehicle of the traffic pool put in the bike's lane, `gap` from the bike's end it touches.
  AiVehicleController* touching(bool ahead, float vehicleSpeed) {
    AiVehicleController* ai = manager->usableTrafficAI.front();
    const float bz = bike->position().z;
    const float reach = bike->hl + ai->halfLength - 0.3f;  // 0.3 of overlap along the road
    manager->placeCar(ai, 2, ahead ? reach : -reach);
    (void)bz;
    auto p = ai->gameObject()->transform().localPosition();
    ai->gameObject()->transform().setLocalPosition({bike->position().x, 0, p.z});
    ai->speed = ai->targetSpeed = ai->topSpeed = vehicleSpeed;
    return ai;
  }
};

TEST_F(TrafficFreeRideTest, SixtySecondsOnATwoWayRoad) {
  engine::Random::seed(7);
  RaceSession::gameMode = GameMode::FreeRide;
  GameRoot::currentLaneType = LaneType::Twoway;
  profile().setTrafficDirRight(true);  // lanes 0 and 1 come the other way
  bike->speed = 120;
  bike->transform().setPosition({1.45f, 0, 0});
  makeManager();
  RaceSession::setGameStatus(GameStatus::INGAME);
  RaceSession::finalNearPassCount = 0;
  engine::log::Capture log;

  int oncomingSeen = 0, wrongWay = 0, windowsWithTrafficAhead = 0;
  float crashedAt = -1;
  AiVehicleController* rearHitter = nullptr;
  bool frontCrashDone = false;
  for (int frame = 1; frame <= 60 * 60; ++frame) {
    const float t = frame / 60.0f;
    // The rider swaps between the two lanes of his direction every 4 s.
    if (frame % 240 == 0 && bike->status == BikeStatus::NORMAL) {
      auto p = bike->position();
      bike->transform().setPosition({p.x < 3 ? 4.5f : 1.45f, 0, p.z});
    }
    if (frame == 20 * 60 && bike->status == BikeStatus::NORMAL) rearHitter = touching(false, bike->speed + 5);
    if (frame == 40 * 60) {
      bike->status = BikeStatus::NORMAL;
      touching(true, bike->speed - 40);  // 40 slower: above the threshold at 120
      frontCrashDone = true;
    }
    step();
    // A crashed bike is put back a second later, as the race session does.
    if (bike->status == BikeStatus::CRASHED) {
      if (crashedAt < 0) crashedAt = t;
      if (t - crashedAt >= 1) {
        bike->status = BikeStatus::NORMAL;
        crashedAt = -1;
      }
    }
    if (frame % 60 == 0) {
      for (auto* ai : manager->activeAI) {
        const bool oncomingLane = ai->currentLaneIndex <= 1;
        if (!ai->isSameDirection) ++oncomingSeen;
        if (oncomingLane != !ai->isSameDirection && !ai->isSwitchingLane) ++wrongWay;
      }
    }
    if (frame % 600 == 0) {
      const float bz = bike->position().z;
      for (auto* ai : manager->activeAI)
        if (ai->gameObject()->transform().localPosition().z > bz + 150) {
          ++windowsWithTrafficAhead;
          break;
        }
    }
  }
  EXPECT_EQ(windowsWithTrafficAhead, 6);
  EXPECT_GT(oncomingSeen, 0);
  EXPECT_EQ(wrongWay, 0);
  EXPECT_GT(RaceSession::finalNearPassCount, 0);
  ASSERT_NE(rearHitter, nullptr);
  EXPECT_GE(bike->smallHits, 1);
  EXPECT_TRUE(frontCrashDone);
  EXPECT_GE(bike->crashes, 1);
  EXPECT_EQ(log.count("Bike crashed into"), bike->crashes);
  EXPECT_TRUE(log.contains("on its FRONT side"));
}

}  // namespace
