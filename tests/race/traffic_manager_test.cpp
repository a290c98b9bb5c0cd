/*
 * Checks the rules by which traffic, police and racers share the road with the player's bike. The
 * first tests call static helpers directly, among them lanes, contact sides and small scene
 * utilities. The others use a fixture with a bike and a manager: they set the game mode and the
 * race or profile values first and then make the manager, or reset it so that it reads them again.
 * Several then pause the session, clear the road, place one vehicle at an exact spot and step a
 * few frames. RaceSession's state is static, so counters are set to zero before they are checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "race/scene_utils.h"
#include "tests/race/traffic_test_support.h"

using namespace game;
using traffic_testing::TrafficFixture;

namespace {

// The bands overlap: in these samples level 1 is allowed up to 0.39, level 2 from 0.2 to 0.6 and
// level 3 from 0.6. At 0.2 and at 0.6 two levels are therefore possible. The values just below an
// edge, 0.39 and 0.59, fix on which side the edge itself belongs.
TEST(TrafficLanes, PoliceLevelBandsFollowDifficulty) {
  struct Case { float d; bool l1, l2, l3; };
  const Case cases[] = {
      {0.0f, true, false, false},  {0.1f, true, false, false},  {0.2f, true, true, false},
      {0.39f, true, true, false},  {0.4f, false, true, false},  {0.59f, false, true, false},
      {0.6f, false, true, true},   {0.8f, false, false, true},  {1.0f, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(TrafficManager::policeLevelAllowed(c.d, 1), c.l1);
    EXPECT_EQ(TrafficManager::policeLevelAllowed(c.d, 2), c.l2);
    EXPECT_EQ(TrafficManager::policeLevelAllowed(c.d, 3), c.l3);
  }
  // 0.1 raised ten times by 0.01 in floats still reaches the 0.2 band.
  float d = 0.1f;
  // Added up step by step rather than written as 0.2f, because the manager's difficulty grows in
  // the same way and the rounded sum can differ slightly from the edge of the band.
  for (int i = 0; i < 10; ++i) d += 0.01f;
  EXPECT_TRUE(TrafficManager::policeLevelAllowed(d, 2));
}

// Lanes run from 0 on the left to 3 on the right. A place off the road and a neighbour beyond the
// outer lanes give an empty optional, so callers must test the result before using it as an index.
TEST(TrafficLanes, LaneTableNeverGivesMinusOne) {
  EXPECT_EQ(TrafficManager::laneAt(-4.5f), 0);
  EXPECT_EQ(TrafficManager::laneAt(0.1f), 2);
  EXPECT_FALSE(TrafficManager::laneAt(7.0f).has_value());
  // Unlike laneAt, nearestLane has an answer for every position: places beside the road give the
  // outer lane on that side.
  EXPECT_EQ(TrafficManager::nearestLane(7.0f), 3);
  EXPECT_EQ(TrafficManager::nearestLane(-9.0f), 0);
  EXPECT_FALSE(TrafficManager::rightNeighbour(3).has_value());
  EXPECT_FALSE(TrafficManager::leftNeighbour(0).has_value());
  EXPECT_EQ(TrafficManager::rightNeighbour(0), 1);
}

// The result lies strictly after the given day. Asking a Monday for the next Monday gives 7 days
// later, not the same day, and Sunday is 6 days on.
TEST(SceneUtilsTest, NextCountsFromItsArgumentsWeekday) {
  using namespace std::chrono;
  const sys_days monday = sys_days{year{2024} / January / 1};  // a Monday
  ASSERT_EQ(weekday{monday}, Monday);
  EXPECT_EQ(SceneUtils::Next(monday, Monday), monday + days{7});
  EXPECT_EQ(SceneUtils::Next(monday, Tuesday), monday + days{1});
  EXPECT_EQ(SceneUtils::Next(monday, Sunday), monday + days{6});
}

// Valid JSON that is not an object and text that cannot be parsed both give an empty dictionary
// rather than an exception.
TEST(SceneUtilsTest, DictionaryFromJsonRejectsNonObjects) {
  EXPECT_EQ(SceneUtils::dictionaryFromJson(R"({"a":1,"b":"x"})").size(), 2u);
  EXPECT_TRUE(SceneUtils::dictionaryFromJson("[1,2]").empty());
  EXPECT_TRUE(SceneUtils::dictionaryFromJson("{broken").empty());
}

// The side is that of the bike, seen from where the car is: a car ahead touches the FRONT. In the
// first case the overlap is 0.2 along the road and 0.8 across, so the contact is at an end. In the
// third it is 0.1 across and 2 along, so it is at a side.
TEST(VehicleContact, SideFromTheSmallerOverlap) {
  const RoadRect bike = RoadRect::centred(0, 0, 0.4f, 1.0f);
  struct Case { float x, z; CollisionSide side; };
  const Case cases[] = {
      {0.0f, 3.0f, CollisionSide::FRONT}, {0.0f, -3.0f, CollisionSide::BACK},
      {1.2f, 0.5f, CollisionSide::RIGHT}, {-1.2f, -0.5f, CollisionSide::LEFT},
  };
  for (const auto& c : cases) {
    // The last two values are half sizes: at z = 3 the cars overlap only because 1.0 + 2.2 is more
    // than 3.
    const RoadRect car = RoadRect::centred(c.x, c.z, 0.9f, 2.2f);
    ASSERT_TRUE(car.overlaps(bike));
    EXPECT_EQ(contactSide(car, bike), c.side) << c.x << "," << c.z;
  }
}

class TrafficManagerTest : public TrafficFixture {};

// The limit on police cars follows the difficulty, which starts at 0.1 and gains 0.01 with each
// police step: after ten steps it is 0.2 and a second car is allowed.
TEST_F(TrafficManagerTest, PoliceModeStartsAtOneTenthAndRaisesTheLimitOverTime) {
  RaceSession::gameMode = GameMode::Police;
  // The mode is set before the manager is made, which takes its police settings from it.
  makeManager();
  EXPECT_TRUE(manager->policeActive);
  EXPECT_FLOAT_EQ(manager->policeDifficulty, 0.1f);
  EXPECT_EQ(manager->maxPoliceCount, 1);
  // 20 s of frames and one more, so that the tenth step is certain to have run.
  step(20 * 60 + 1);  // ten police steps of 2 s
  EXPECT_NEAR(manager->policeDifficulty, 0.2f, 1e-4);
  EXPECT_EQ(manager->maxPoliceCount, 2);
}

// The mission type counts only in Missions mode: the same type leaves a free ride and a race
// without police. A custom police run has them like an ordinary one.
TEST_F(TrafficManagerTest, PoliceJoinOnlyPoliceRunsAndPoliceMissions) {
  struct Case { GameMode mode; bool custom; bool mission17; bool police; };
  const Case cases[] = {
      {GameMode::Police, false, false, true},   {GameMode::Police, true, false, true},
      {GameMode::Missions, false, true, true},  {GameMode::Missions, false, false, false},
      {GameMode::FreeRide, false, true, false}, {GameMode::Racing, false, true, false},
  };
  careerRace() = RaceDefinition{};  // a race without a police rate
  // A reference, so changing the type in the loop changes the mission that the manager reads.
  Mission& mission = currentMission();
  makeManager();
  for (const auto& c : cases) {
    // Mode and custom flag together make a different number for the two Police cases, which the
    // mode alone would not tell apart.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.custom);
    RaceSession::gameMode = c.mode;
    RaceSession::customizedGame = c.custom;
    mission.type = c.mission17 ? MissionType::Mission17 : MissionType::Mission1;
    manager->resetTraffic();
    EXPECT_EQ(manager->policeActive, c.police);
  }
}

// The spacing shrinks as the rate grows and stops at 40. The speed grows with its setting but
// stays between 0.1 and 2: a setting of 5 would give about 4.4 and is held at 2.
TEST_F(TrafficManagerTest, CustomDensityAndSpeedSettings) {
  struct Case { float rate, speed, mobility; float spacing, trafficSpeed; int sport; };
  const Case cases[] = {
      {0.0f, 0.5f, 0.5f, 200, 200 / 450.0f, 0},
      {0.5f, 1.0f, 0.6f, 100, 2 * 200 / 450.0f, 3},
      {1.0f, 5.0f, 0.9f, 40, 2.0f, 4},  // densest setting: the closest spacing, not an empty road
      {0.9f, 0.0f, 0.5f, 40, 0.1f, 4},  // the sport limit carries over a restart
  };
  RaceSession::gameMode = GameMode::FreeRide;
  RaceSession::customizedGame = true;
  makeManager();
  // The order of the cases matters. The last one expects the sport limit of 4 left by the case
  // before, although the same mobility of 0.5 gives 0 in the first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    profile().setCustomizableModeTrafficRate(c.rate);
    profile().setCustomizableModeTrafficSpeed(c.speed);
    profile().setCustomizableModeTrafficMobility(c.mobility);
    manager->resetTraffic();
    EXPECT_FLOAT_EQ(manager->currentSpawnDistance, c.spacing);
    EXPECT_NEAR(manager->trafficSpeed, c.trafficSpeed, 1e-5);
    EXPECT_EQ(manager->maxSportAICount, c.sport);
    EXPECT_FALSE(manager->activeAI.empty());
  }
}

TEST_F(TrafficManagerTest, LoseStreakEasing) {
  struct Case { int n; bool normal; float f06, f04, f05; };
  const Case cases[] = {
      {1, true, 1, 1, 1}, {2, true, 0.88f, 0.92f, 0.9f}, {20, true, 0.5f, 0.5f, 0.5f}, {20, false, 1, 1, 1},
  };
  RaceSession::gameMode = GameMode::Racing;
  makeManager();
  int raceId = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // A reference into the catalogue, so the values set below are the ones the manager works from.
    RaceDefinition& race = careerRace();
    race = RaceDefinition{};
    race.id = ++raceId;  // a race of its own, so the losses of one case do not add to the next
    race.racingType = c.normal ? RacingType::NormalRacing : RacingType::DailyRacing;
    race.difficulty = 0.8f;
    race.trafficRate = 0.6f;
    race.trafficMobility = 0.7f;
    race.policeRate = 0.4f;
    race.distance = 2000;
    for (int i = 0; i < c.n; ++i) profile().addLoseRaceForRace(MapType::City, race.id);
    // Called by hand, because the manager was made before these losses were recorded.
    manager->recalculateCurrentRaceDifficultyForLoseRaces();
    // Difficulty falls fastest and the traffic rate slowest; mobility and police share the middle
    // factor. For two losses the difficulty is 0.8 x 0.88 = 0.704, and for twenty it is 0.4.
    EXPECT_NEAR(manager->calculatedRaceDifficulty, 0.8f * c.f06, 1e-5);
    EXPECT_NEAR(manager->calculatedRaceTrafficRate, 0.6f * c.f04, 1e-5);
    EXPECT_NEAR(manager->calculatedRaceTrafficMobility, 0.7f * c.f05, 1e-5);
    EXPECT_NEAR(manager->calculatedRacePoliceDifficulty, 0.4f * c.f05, 1e-5);
  }
}

// Racers fill lanes 0, 1 and 3 of a row and then start the next row 10 further back; lane 2 stays
// free. A lone racer stands in lane 1. The placing starts with the last racer, so the first one
// ends up at the back.
TEST_F(TrafficManagerTest, RacerGridAndItsReuseOnRestart) {
  struct Case { int racers; std::vector<std::pair<int, float>> grid; };  // from the last racer to the first
  const Case cases[] = {
      {1, {{1, 0}}},
      {4, {{0, 0}, {1, 0}, {3, 0}, {0, -10}}},
      {5, {{0, 0}, {1, 0}, {3, 0}, {0, -10}, {1, -10}}},
  };
  RaceSession::gameMode = GameMode::Racing;
  const auto names = TrafficCatalog::racerNames();
  auto roster = [&] {
    std::vector<RacerProfile> racers;
    for (size_t i = 0; i < names.size(); ++i) {
      RacerProfile r;
      // Labels count from 1 and names from 0, so the first name belongs to the first racer. The
      // check on order.back() relies on this.
      r.label = static_cast<RacerLabel>(i + 1);
      r.vehicleName = r.motoName = names[i];
      racers.push_back(r);
    }
    return racers;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.racers);
    RaceDefinition& race = careerRace();
    RaceCatalog::instance()->racers = roster();
    // Resetting the race also empties its list of racers, which the loop below only appends to.
    race = RaceDefinition{};
    race.raceMode = RaceMode::NoTraffic;
    race.difficulty = race.trafficRate = race.trafficMobility = 0.5f;
    race.distance = 3000;
    for (int i = 0; i < c.racers; ++i) race.racers.push_back(static_cast<RacerLabel>(i + 1));
    // Each case needs a manager built from its own roster. The old one is destroyed and a frame is
    // stepped before the next is made; in the first case there is none yet.
    if (manager) engine::GameObject::destroy(manager->gameObject());
    step();
    makeManager({});
    // Reads the grid in the order of activeAI, which is the order of placing. Both the positions
    // and the names are compared in that order.
    auto slots = [&] {
      std::vector<std::pair<int, float>> out;
      std::vector<std::string> order;
      for (auto* ai : manager->activeAI) {
        out.push_back({ai->currentLaneIndex, ai->gameObject()->transform().localPosition().z});
        order.push_back(ai->gameObject()->name());
      }
      return std::pair{out, order};
    };
    auto [grid, order] = slots();
    EXPECT_EQ(grid, c.grid);
    EXPECT_EQ(order.back(), names.front());  // the first racer is placed last
    // All racers should be on the road, with none left in the pool. If one is left, first becomes
    // null and the last check of the case fails.
    auto* first = manager->usableRacerAI.empty() ? manager->activeAI.back() : nullptr;
    manager->resetTraffic();
    auto [grid2, order2] = slots();
    EXPECT_EQ(grid2, c.grid);
    EXPECT_EQ(order2, order);
    // Compares pointers, since an equal name would not show that the vehicle itself was reused.
    EXPECT_EQ(manager->activeAI.back(), first);  // the same vehicle, not a new one
  }
}

// A racer who is not on the roster stops the filling instead of being skipped. The unknown one
// stands between two known ones, so skipping would leave two vehicles on the road; only one is
// expected.
TEST_F(TrafficManagerTest, MissingRacerEndsTheGridWithAWarning) {
  RaceSession::gameMode = GameMode::Racing;
  RaceDefinition& race = careerRace();
  RacerProfile known;
  known.label = RacerLabel::Racer1;
  known.vehicleName = known.motoName = "racer_car_solano";
  RaceCatalog::instance()->racers = {known};
  race.raceMode = RaceMode::NoTraffic;
  race.distance = 3000;
  race.racers = {RacerLabel::Racer1, RacerLabel::Racer7, RacerLabel::Racer1};  // Racer7 is not on the roster
  // The capture has to exist before the manager is made, as the warning is logged during that
  // call.
  engine::log::Capture capture;
  makeManager({});
  EXPECT_EQ(manager->activeAI.size(), 1u);
  EXPECT_TRUE(capture.contains("Racer7"));
}

// From a speed of 100 upwards the waits fit 50 / speed: 200 gives 0.25 s and 500 gives 0.1 s. At
// 2000 this would be 0.025 s, but the wait does not go below 0.05 s. Between standing and 100 it
// does not grow in the same way: 50 still waits 0.5 s, and only a standing bike waits 1 s.
TEST_F(TrafficManagerTest, SpawnIntervalFollowsTheBikeSpeed) {
  struct Case { float bikeSpeed; float wait; };
  const Case cases[] = {{50, 0.5f}, {100, 0.5f}, {200, 0.25f}, {500, 0.1f}, {2000, 0.05f}, {0, 1.0f}};
  RaceSession::gameMode = GameMode::FreeRide;
  makeManager();
  RaceSession::setGameStatus(GameStatus::INGAME);
  // The speed is then only a number for the interval; the bike itself stays where it is.
  bike->moves = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bikeSpeed);
    clearRoad();
    bike->speed = c.bikeSpeed;
    // A due time of 0 has already passed, so the next spawn need not wait for the interval of the
    // last case.
    manager->nextAISpawnTime = 0;
    const size_t before = manager->activeAI.size();
    ASSERT_TRUE(stepUntil([&] { return manager->activeAI.size() > before; }, 50));
    const float now = static_cast<float>(engine::Time::time());
    // One frame of tolerance, plus a little for rounding, between the moment of the spawn and the
    // time read here.
    EXPECT_NEAR(manager->nextAISpawnTime - now, c.wait, 1.0f / 60 + 1e-3);
  }
}

// Ordinary traffic is kept from 100 behind the bike to 300 ahead. Police in action may fall
// further back, to about 150, and are kept even 600 ahead. The distances lie just on either side
// of each limit.
TEST_F(TrafficManagerTest, RecyclingWindowAndPoliceTail) {
  struct Case { bool police; float distance; bool kept; };
  const Case cases[] = {
      {false, -99, true}, {false, -101, false}, {false, 299, true}, {false, 301, false},
      {true, -140, true}, {true, -151, false},  {true, 600, true},
  };
  RaceSession::gameMode = GameMode::Police;
  makeManager();
  RaceSession::setGameStatus(GameStatus::PAUSED);  // no spawning; vehicles keep their own rules
  bike->moves = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    clearRoad();
    AiVehicleController* ai = nullptr;
    if (c.police) {
      ai = manager->usablePoliceAI.front();
      ai->actionMode = true;
      ai->actionDifficulty = 0.1f;
      manager->placeCar(ai, 0, c.distance);
    } else {
      ai = place(manager->usableTrafficAI, 0, c.distance);
    }
    // Almost standing still and unable to accelerate, so that the one step cannot carry the
    // vehicle over the limit being tested.
    ai->speed = ai->targetSpeed = ai->topSpeed = 0.001f;
    ai->accelerationSpeed = 0;
    step();
    // The list of the manager and the vehicle's own flag must agree; otherwise a pooled vehicle
    // would still count as traffic.
    const bool onRoad = std::find(manager->activeAI.begin(), manager->activeAI.end(), ai) != manager->activeAI.end();
    EXPECT_EQ(onRoad, c.kept);
    EXPECT_EQ(ai->isActive, c.kept);
  }
}

// A police car that returns to the pool through makeReusable counts as eliminated.
// resetAllPoliceAIs clears the road without counting, so the score stays at 1 although two more
// cars leave.
TEST_F(TrafficManagerTest, EliminatedPoliceCountedInPoliceModeButNotAfterAContinue) {
  RaceSession::gameMode = GameMode::Police;
  makeManager();
  clearRoad();
  auto placePolice = [&] {
    AiVehicleController* ai = manager->usablePoliceAI.front();
    ai->actionMode = true;
    manager->placeCar(ai, 0, 50);
    // placeCar is called directly here, so the test keeps the number of active police itself. The
    // final check that it is 0 depends on this.
    ++manager->activePoliceCount;
    return ai;
  };
  RaceSession::eliminatedPolice = 0;
  manager->makeReusable(placePolice());
  EXPECT_EQ(RaceSession::eliminatedPolice, 1);
  placePolice();
  placePolice();
  manager->resetAllPoliceAIs();
  EXPECT_EQ(RaceSession::eliminatedPolice, 1);
  EXPECT_EQ(manager->activePoliceCount, 0);
}

// The limit of 100 is included: 100 scores and 99 does not. At 150 the speed is enough, so there
// it is the status alone that prevents the score.
TEST_F(TrafficManagerTest, NearPassNeedsSpeedAndNormalStatus) {
  struct Case { float speed; BikeStatus status; bool scored; };
  const Case cases[] = {
      {100, BikeStatus::NORMAL, true},      {99, BikeStatus::NORMAL, false},
      {150, BikeStatus::SMALL_HIT, false},  {150, BikeStatus::BLINKING, false},
  };
  RaceSession::gameMode = GameMode::FreeRide;
  makeManager();
  RaceSession::setGameStatus(GameStatus::PAUSED);
  bike->moves = false;
  bike->transform().setPosition({2.7f, 0, 100});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    clearRoad();
    // The counters are static and would otherwise carry the pass of one case into the next.
    RaceSession::finalNearPassCount = 0;
    bike->speed = c.speed;
    bike->status = c.status;
    // A truck in the next lane whose front the bike has just passed.
    AiVehicleController* ai = nullptr;
    // A truck is chosen by its name because the count of passed trucks is checked too.
    for (auto* v : manager->usableTrafficAI)
      if (v->gameObject()->name().find("daf_xf") != std::string::npos) ai = v;
    ASSERT_NE(ai, nullptr);
    // The position is the truck's centre, so its front ends 1 behind the bike's centre.
    manager->placeCar(ai, 3, -ai->halfLength - 1.0f);
    auto p = ai->gameObject()->transform().localPosition();
    ai->gameObject()->transform().setLocalPosition({4.5f, 0, p.z});  // no lateral jitter
    ai->speed = ai->targetSpeed = 15;
    RaceSession::nearPassTruckCount = 0;
    // Three frames with the vehicles still side by side, yet one pass: it is counted once and not
    // per frame.
    step(3);
    EXPECT_EQ(RaceSession::finalNearPassCount, c.scored ? 1 : 0);
    EXPECT_EQ(RaceSession::nearPassTruckCount, c.scored ? 1 : 0);
  }
}

// Follows one contact through its reports: a single enter, then stay while the vehicles touch,
// then exit once they are apart. The vehicle's own lastCollision is cleared at the end.
TEST_F(TrafficManagerTest, ContactEntersOnceStaysThenExits) {
  RaceSession::gameMode = GameMode::FreeRide;
  makeManager();
  RaceSession::setGameStatus(GameStatus::PAUSED);
  clearRoad();
  bike->speed = 60;  // catching up with a slightly slower car: a small hit
  bike->transform().setPosition({1.45f, 0, 0});
  AiVehicleController* ai = place(manager->usableTrafficAI, 2, 2.5f);
  ai->nextLanePosition = 1.45f;  // dead ahead, without the lateral jitter of high-level vehicles
  // Just touching the bike's front, whatever the length of the model the pool handed out.
  const float touchingZ = ai->halfLength + bike->hl - 0.2f;
  ai->gameObject()->transform().setLocalPosition({1.45f, 0, touchingZ});
  // The car can neither accelerate nor brake, so it keeps 55 against the bike's 60 and the
  // difference stays small enough for a small hit.
  ai->speed = ai->targetSpeed = ai->topSpeed = 55;
  ai->accelerationSpeed = 0;
  ai->brakeSpeed = 0;
  step(3);
  // An ASSERT, because the next lines read the first two entries.
  ASSERT_GE(bike->calls.size(), 2u);
  EXPECT_EQ(bike->calls[0], "enter:FRONT");
  EXPECT_EQ(bike->calls[1], "stay:FRONT");
  EXPECT_EQ(bike->status, BikeStatus::SMALL_HIT);
  bike->moves = false;
  // Moved 20 back and held there, so that the contact surely ends within the next step.
  bike->transform().setPosition({1.45f, 0, -20});
  step();
  EXPECT_EQ(bike->calls.back(), "exit");
  EXPECT_EQ(std::count(bike->calls.begin(), bike->calls.end(), "enter:FRONT"), 1);
  EXPECT_EQ(ai->lastCollision, CollisionSide::NONE);
}

// While the bike blinks, the contact is reported but has no effect. When the status returns to
// normal, it is reported again and judged, although the vehicles never parted. Without this second
// report a bike could sit inside a car unharmed.
TEST_F(TrafficManagerTest, AContactOpenedWhileBlinkingIsJudgedWhenTheBlinkingEnds) {
  RaceSession::gameMode = GameMode::FreeRide;
  makeManager();
  RaceSession::setGameStatus(GameStatus::PAUSED);
  clearRoad();
  // Held in place so that the overlap lasts through the change of status.
  bike->moves = false;
  bike->speed = 120;  // far faster than the car it sits in: a crash once it counts
  bike->status = BikeStatus::BLINKING;
  bike->transform().setPosition({1.45f, 0, 0});
  AiVehicleController* ai = place(manager->usableTrafficAI, 2, 0.5f);
  ai->speed = ai->targetSpeed = 0;
  step(2);
  auto enters = [&] {
    // rfind with position 0 matches only at the start of the text, so every side counts as an
    // enter.
    return std::count_if(bike->calls.begin(), bike->calls.end(), [](const std::string& c) { return c.rfind("enter:", 0) == 0; });
  };
  ASSERT_EQ(enters(), 1);
  EXPECT_EQ(bike->crashes, 0);
  bike->status = BikeStatus::NORMAL;
  step(2);
  EXPECT_EQ(enters(), 2);
  EXPECT_EQ(bike->crashes, 1);
  EXPECT_EQ(bike->status, BikeStatus::CRASHED);
}

// Returning a vehicle to the pool ends its contact at once, without another step, and the bike
// gets its exit. Otherwise the vehicle would come back to the road with an old contact.
TEST_F(TrafficManagerTest, PooledVehicleForgetsItsContact) {
  RaceSession::gameMode = GameMode::FreeRide;
  makeManager();
  RaceSession::setGameStatus(GameStatus::PAUSED);
  clearRoad();
  bike->moves = false;
  bike->transform().setPosition({1.45f, 0, 0});
  AiVehicleController* ai = place(manager->usableTrafficAI, 2, 0.5f);
  ai->speed = ai->targetSpeed = 0;
  step();
  // The contact must exist first, or the checks below would pass without anything having been
  // cleared.
  ASSERT_NE(ai->lastCollision, CollisionSide::NONE);
  manager->makeReusable(ai);
  EXPECT_EQ(ai->lastCollision, CollisionSide::NONE);
  EXPECT_EQ(bike->calls.back(), "exit");
}

// For tests that need one frame much longer than usual.
class LongFrameTest : public TrafficFixture {
 protected:
  // Replaces the fixture's app, so every later step has the new length. Call it after the scene is
  // set up, so that the preparation still runs at the normal step.
  void useStep(double seconds) {
    engine::AppConfig config;
    config.headless = true;
    config.fast = true;
    config.fixedStep = seconds;
    config.fixedStepGiven = true;
    app = std::make_unique<engine::App>(config, nullptr);
    // The cap must lie above the step, or a frame of 2.7 s could be shortened and would no longer
    // pass the end of the move.
    engine::Time::setMaximumDeltaTime(5);
  }
};

// A frame that reaches past the end of a lane change must leave the car exactly on its target, not
// beyond it, and must also finish the change: the flag is cleared and the lane index is the new
// one.
TEST_F(LongFrameTest, LaneChangeEndsAtItsTargetAfterALongFrame) {
  RaceSession::gameMode = GameMode::FreeRide;
  makeManager();
  RaceSession::setGameStatus(GameStatus::PAUSED);
  clearRoad();
  bike->moves = false;
  // 150 ahead is well inside the range where traffic is kept, so the long frame does not return
  // the car to the pool.
  AiVehicleController* ai = place(manager->usableTrafficAI, 1, 150);
  ai->actionMode = true;  // no waiting between lane changes
  ai->speed = ai->targetSpeed = ai->topSpeed = 20;
  ASSERT_TRUE(ai->changeLane(0));
  useStep(2.7);  // steps past the end of the change
  step();
  EXPECT_FALSE(ai->isSwitchingLane);
  EXPECT_FLOAT_EQ(ai->gameObject()->transform().localPosition().x, ai->nextLanePosition);
  EXPECT_EQ(ai->currentLaneIndex, 0);
}

}  // namespace
