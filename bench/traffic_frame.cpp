// Cost of one headless race frame with the densest traffic the modes allow:
// police mode at full police difficulty (5 police cars), 5 sport cars, the
// closest spawn spacing and a full traffic pool, against a 16.7 ms budget (60 fps).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "race/race_session.h"
#include "race/traffic_catalog.h"
#include "race/traffic_manager.h"
#include "race/traffic_race_links.h"

using namespace engine;
using namespace game;

namespace {
// Rides straight at 180 km/h, swaying across two lanes; contacts are ignored.
class BenchBike : public Component, public TrafficBike {
 public:
  float speed = 180;
  void update() override {
    auto p = transform().position();
    p.z += speed * 0.5f * Time::deltaTime();
    p.x = 1.45f + 1.5f * std::sin(static_cast<float>(Time::time()) * 0.5f);
    transform().setPosition(p);
  }
  Transform* bikeTransform() override { return &transform(); }
  Vector3 position() const override { return transform().position(); }
  float currentSpeed() const override { return speed; }
  BikeStatus carStatus() const override { return BikeStatus::NORMAL; }
  float halfWidth() const override { return 0.4f; }
  float halfLength() const override { return 1.0f; }
  int currentLaneIndex() const override { return TrafficManager::nearestLane(transform().position().x); }
  float upgradedMaxSpeed() const override { return 300; }
  RoadRect rect() const override {
    auto p = transform().position();
    return RoadRect::centred(p.x, p.z, 0.4f, 1.0f);
  }
  void AIColliderEnter(CollisionSide, AiVehicleController*) override {}
  void AIColliderStay(CollisionSide, AiVehicleController*) override {}
  void AIColliderExit() override {}
};
}  // namespace

static void BM_TrafficRaceFrame(benchmark::State& state) {
  World::current().clear(true);
  ProcessState::resetAll();
  AppConfig config;
  config.headless = config.fast = true;
  App app(config, nullptr);
  Random::seed(1);
  TrafficCatalog::registerTrafficTemplates();
  // As in a race, the profile and the session are there to be found: a lookup
  // that misses searches the whole scene every time, which no race frame pays.
  GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
  GameObject::create("RaceSession", nullptr, false)->addComponent<RaceSession>();
  RaceSession::gameMode = GameMode::Police;
  GameRoot::currentLaneType = LaneType::Oneway;
  auto* bike = GameObject::create("bike")->addComponent<BenchBike>();
  TrafficRaceLinks::current().bikeOverride = bike;
  auto* manager = GameObject::create("TrafficController")->addComponent<TrafficManager>();
  auto list = TrafficCatalog::defaultTrafficList();
  for (auto& row : list) row.count *= 2;  // more than the road can hold at the closest spacing
  manager->trafficCars = list;
  app.runFrame();
  RaceSession::setGameStatus(GameStatus::INGAME);
  manager->currentSpawnDistance = 40;
  manager->policeDifficulty = 0.9f;
  manager->maxPoliceCount = 5;
  manager->maxSportAICount = 5;
  manager->nextPoliceSpawnTime = 1;
  for (int i = 0; i < 600; ++i) {  // ten seconds to fill the road
    manager->maxPoliceCount = 5;
    manager->nextPoliceSpawnTime = std::max(manager->nextPoliceSpawnTime, 0.001f);
    manager->nextSportAISpawnTime = 0;
    app.runFrame();
  }
  size_t most = 0;
  for (auto _ : state) {
    manager->nextPoliceSpawnTime = std::max(manager->nextPoliceSpawnTime, 0.001f);
    manager->nextSportAISpawnTime = 0;
    app.runFrame();
    most = std::max(most, manager->activeAI.size());
  }
  state.counters["vehicles"] = static_cast<double>(most);
  state.counters["police"] = manager->activePoliceCount;
  state.counters["budget_ms"] = 16.7;
  World::current().clear(true);
}
BENCHMARK(BM_TrafficRaceFrame)->Unit(benchmark::kMicrosecond);
