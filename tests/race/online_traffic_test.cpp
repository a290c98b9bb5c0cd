// The online race's seeded traffic: built from the seed alone, on a
// generator of its own; the pattern's cycles, lanes, swings and frozen crashes;
// the road's wrap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "race/ai_vehicle_controller.h"
#include "race/online_traffic_controller.h"
#include "tests/race/traffic_test_support.h"

namespace game {
namespace {

using traffic_testing::TrafficFixture;

// Builds the online traffic from a seed and a speed and checks where its vehicles stand. make
// creates a controller and steps once, which lays the pattern out; placeAll then sets the vehicles
// for a given race time and bike position, so the tests can jump about in time without running a
// race. The layout fields of the vehicles and the controller's patternLanes share one index. Later
// tests rely on the repeat of the pattern: a vehicle's cycle number moves it along by whole
// pattern lengths and over by one lane.
class OnlineTrafficTest : public TrafficFixture {
 protected:
  // The mode is set after the base set-up, so that nothing done there can replace it before a
  // controller starts.
  void SetUp() override {
    TrafficFixture::SetUp();
    RaceSession::gameMode = GameMode::Multiplayer;
  }
  // List, seed and speed are filled in between adding the component and the step, because the
  // layout is built from them when the controller starts. Set after the step, they would come too
  // late for it.
  OnlineTrafficController* make(int seed, float speed,
                                std::vector<TrafficCarEntry> list = TrafficCatalog::onlineTrafficList()) {
    auto* object = engine::GameObject::create("MultiPlayerTrafficController");
    auto* c = object->addComponent<OnlineTrafficController>();
    c->trafficCars = std::move(list);
    c->seed = seed;
    c->matchSpeed = speed;
    c->matchValuesGiven = true;
    step();  // start: the vehicles are built and laid out
    return c;
  }
};

// What the seed decides for one vehicle. The default comparison takes the floats exactly, so two
// layouts are equal only when every draw behind them was the same.
struct Layout {
  int lane;
  float min, max, sinOffset, xOffset;
  bool operator==(const Layout&) const = default;
};
std::vector<Layout> layoutOf(const OnlineTrafficController& c) {
  std::vector<Layout> out;
  for (size_t i = 0; i < c.aiControllers.size(); ++i) {
    const auto* ai = c.aiControllers[i];
    out.push_back({c.patternLanes[i], ai->multiplayerPositionMin, ai->multiplayerPositionMax, ai->multiplayerSinOffset,
                   ai->multiplayerXOffset});
  }
  return out;
}

// The first number after seeding with 99 is noted, the generator is seeded again and a controller
// is made. One draw by the controller would leave the second number next, and a reseed would leave
// some other one.
TEST_F(OnlineTrafficTest, OneSeedOneTrafficAndTheSharedGeneratorIsNotTouched) {
  engine::Random::seed(99);
  const uint64_t expected = [] {
    engine::Random::seed(99);
    return engine::Random::next64();
  }();
  engine::Random::seed(99);
  auto* a = make(4711, 0.8f);
  EXPECT_EQ(engine::Random::next64(), expected) << "the shared generator neither reseeded nor advanced";
  auto* b = make(4711, 0.8f);
  ASSERT_EQ(a->aiControllers.size(), TrafficCatalog::onlineTrafficList().size());
  // The index has to be the place in the list, since a recorded crash names its vehicle by that
  // number alone.
  for (size_t i = 0; i < a->aiControllers.size(); ++i) EXPECT_EQ(a->aiControllers[i]->multiplayerIndex, int(i));
  EXPECT_EQ(layoutOf(*a), layoutOf(*b));
  EXPECT_EQ(a->totalLength, b->totalLength);
  EXPECT_NE(layoutOf(*make(4712, 0.8f)), layoutOf(*a)) << "another seed, another traffic";
}

// The draws behind every shipped run: a change here means remaking them.
TEST_F(OnlineTrafficTest, TheDrawsOfASeedArePinned) {
  // The bare generator is checked before the layout. If these two draws hold and the values below
  // do not, the change is in how the layout uses the draws.
  engine::SeededRandom r(4711);
  EXPECT_FLOAT_EQ(r.range(0.0f, 1.0f), 0.54937381f);
  EXPECT_FLOAT_EQ(r.range(-0.4f, 0.4f), -0.016810864f);
  auto* c = make(4711, 0.8f);
  const auto first = layoutOf(*c).front();
  EXPECT_EQ(first.lane, 0);
  // The first vehicle of a lane starts its stretch at 0, so its smallest centre position is its
  // own half length, here 2.25 m.
  EXPECT_FLOAT_EQ(first.min, 2.25f);
  EXPECT_FLOAT_EQ(first.max, 140.17487f);
  EXPECT_FLOAT_EQ(first.sinOffset, 19.159456f);
  EXPECT_FLOAT_EQ(c->totalLength, 870.1427f);
}

TEST_F(OnlineTrafficTest, AtSpeedZeroGapsAreTheMinimumToFortyMoreAndOnlyTheSwingsMove) {
  auto* c = make(3, 0);
  EXPECT_EQ(c->globalSpeed, 0);
  for (const auto* ai : c->aiControllers) {
    // The half lengths appear on both sides of the limits and cancel out: the centre of a vehicle
    // has 40 to 80 m of room between its min and max.
    const float gap = ai->multiplayerPositionMax - ai->multiplayerPositionMin + 2 * ai->halfLength;
    EXPECT_GE(gap, 2 * ai->halfLength + 40 - 1e-3f) << ai->gameObject()->name();
    EXPECT_LE(gap, 2 * ai->halfLength + 80 + 1e-3f) << ai->gameObject()->name();
    if (ai->level <= 2) EXPECT_EQ(ai->multiplayerXOffset, 0) << "no sideways offset at level " << ai->level;
    else EXPECT_LE(std::fabs(ai->multiplayerXOffset), 0.4f);
  }
  // Lane by lane the stretches follow one another from 0.
  std::array<float, 4> end{};
  // Walks the vehicles in list order and keeps the end reached in each lane. A vehicle of half
  // length 2.25 with 50 m of room has its centre between 2.25 and 52.25 and fills 0 to 54.5, so
  // the next in that lane must start at 54.5.
  for (size_t i = 0; i < c->aiControllers.size(); ++i) {
    const auto* ai = c->aiControllers[i];
    EXPECT_NEAR(ai->multiplayerPositionMin - ai->halfLength, end[size_t(c->patternLanes[i])], 1e-3f);
    end[size_t(c->patternLanes[i])] = ai->multiplayerPositionMax + ai->halfLength;
  }
  // The longest lane sets the length after which the whole pattern repeats; a shorter one would
  // make vehicles of that lane overlap.
  EXPECT_FLOAT_EQ(c->totalLength, *std::max_element(end.begin(), end.end()));
  // With the swing frozen (same phase) the pattern stands.
  c->placeAll(0, 1 / 60.0f);
  const float z0 = c->aiControllers.front()->transform().localPosition().z;
  // After 20 pi seconds, about 62.8, the sine is back at its phase. At speed 0 nothing else moves
  // the vehicle, so it must be where it was.
  c->placeAll(20 * 3.14159265f, 1 / 60.0f);  // one whole swing later
  EXPECT_NEAR(c->aiControllers.front()->transform().localPosition().z, z0, 1e-2f);
}

TEST_F(OnlineTrafficTest, VehiclesStandFromBehindTheBikeToAPatternAheadOneLaneOverEachCycle) {
  auto* c = make(4711, 0.8f);
  // With the pinned length of about 870 m, these positions lie in different repeats of the
  // pattern. For the bike at 0 the vehicles must be between -120 and about 750 m.
  for (float bikeZ : {0.0f, 350.0f, 5000.0f}) {
    bike->transform().setPosition({0, 0, bikeZ});
    c->placeAll(12.5f, 1 / 60.0f);
    for (size_t i = 0; i < c->aiControllers.size(); ++i) {
      const auto* ai = c->aiControllers[i];
      const auto p = ai->transform().localPosition();
      EXPECT_GE(p.z, bikeZ - 120 - 1e-2f);
      EXPECT_LT(p.z, bikeZ - 120 + c->totalLength + 1e-2f);
      // The remainder of a negative number is negative in C++, hence the added 4: lane 0 in cycle
      // -1 gives -1, then 3, which is lane 3.
      const int lane = ((c->patternLanes[i] + ai->multiplayerOffset) % 4 + 4) % 4;
      EXPECT_NEAR(p.x, OnlineTrafficController::laneCenters[size_t(lane)] + ai->multiplayerXOffset, 1e-4f);
    }
  }
  // Standing time keeps the speeds; moving time gives the pattern's speed.
  c->placeAll(12.5f, 0);
  for (const auto* ai : c->aiControllers) EXPECT_TRUE(std::isfinite(ai->speed));
  c->placeAll(12.5f + 1 / 60.0f, 1 / 60.0f);
  // A fifth either way, about 15 around 77, leaves room for the swing, which adds to the pattern's
  // speed or takes from it.
  EXPECT_NEAR(c->aiControllers.front()->speed, 40 / 0.52f, 40 / 0.52f * 0.2f);
}

TEST_F(OnlineTrafficTest, ACrashedVehicleStaysUntilItsCycleChangesThenComesBackResetOneLaneOver) {
  auto* c = make(4711, 0.8f);
  bike->transform().setPosition({0, 0, 0});
  c->placeAll(5, 1 / 60.0f);
  AiVehicleController* ai = c->aiControllers[3];
  const int cycle = ai->multiplayerOffset;
  const engine::Vector3 at = ai->transform().localPosition();
  ai->setCrashed(true);
  ai->isColliderEnabled = false;
  // The crash is noted under the cycle it happened in. That is how placeAll can leave the vehicle
  // alone for this cycle and bring it back in another.
  EXPECT_EQ(ai->multiplayerCrashedOffsets, std::vector<int>{cycle});
  c->placeAll(8, 1 / 60.0f);
  EXPECT_EQ(ai->transform().localPosition(), at) << "left where it crashed";
  // The bike rides on by a whole pattern: the next cycle.
  bike->transform().setPosition({0, 0, c->totalLength});
  // The time stays at 8 s and the bike moves by exactly one pattern length, so the cycle goes up
  // by one and by no more.
  c->placeAll(8, 1 / 60.0f);
  ASSERT_EQ(ai->multiplayerOffset, cycle + 1);
  EXPECT_FALSE(ai->isCrashed());
  EXPECT_TRUE(ai->isColliderEnabled);
  EXPECT_TRUE(ai->multiplayerCrashedOffsets.empty());
  EXPECT_TRUE(ai->canGiveScore);
  // The remainder covers the last lane, from which the vehicle returns in lane 0.
  EXPECT_EQ(TrafficManager::nearestLane(ai->transform().localPosition().x), (TrafficManager::nearestLane(at.x) + 1) % 4)
      << "one lane over";
}

TEST_F(OnlineTrafficTest, TheWrapShiftsThePatternAndAnEmptyListPlacesNothing) {
  auto* c = make(4711, 0.8f);
  bike->transform().setPosition({0, 0, 1000});
  c->placeAll(10, 1 / 60.0f);
  std::vector<float> before;
  for (const auto* ai : c->aiControllers) before.push_back(ai->transform().localPosition().z);
  // The bike goes back by the level's length and the pattern with it.
  const float length = TrafficRaceLinks::current().levelLength();
  // Bike and pattern must go back together. A vehicle 100 m ahead before the wrap is then still
  // 100 m ahead after it, and the player sees no jump.
  bike->transform().setPosition({0, 0, 1000 - length});
  c->moveToStart();
  EXPECT_FLOAT_EQ(c->levelOffset, -length);
  c->placeAll(10, 1 / 60.0f);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_NEAR(c->aiControllers[i]->transform().localPosition().z, before[i] - length, 1e-2f);

  auto* empty = make(4711, 0.8f, {});
  EXPECT_TRUE(empty->aiControllers.empty());
  EXPECT_EQ(empty->totalLength, 0);
  empty->placeAll(10, 1 / 60.0f);  // nothing to place, and no division by a zero length
  EXPECT_EQ(empty->cycleOf(50, 0), 0);
}

}  // namespace
}  // namespace game
