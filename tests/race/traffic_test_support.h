// A bike stand-in for the traffic tests: rides straight at a set speed, keeps
// its lane from x and takes contacts by the crash and small-hit rules of the
// player's bike, recording every call.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "race/ai_vehicle_controller.h"
#include "race/race_session.h"
#include "race/traffic_catalog.h"
#include "race/traffic_manager.h"
#include "race/traffic_race_links.h"
#include "tests/support/engine_fixture.h"

namespace traffic_testing {

using namespace game;

class StandInBike : public engine::Component, public TrafficBike {
 public:
  float speed = 0;
  BikeStatus status = BikeStatus::NORMAL;
  float hw = 0.4f, hl = 1.0f;
  bool moves = true;
  std::vector<std::string> calls;  // "enter:FRONT", "stay:FRONT", "exit"
  int crashes = 0, smallHits = 0;

  void update() override {
    if (!moves) return;
    auto p = transform().position();
    p.z += speed * 0.5f * engine::Time::deltaTime();
    transform().setPosition(p);
  }

  engine::Transform* bikeTransform() override { return &transform(); }
  engine::Vector3 position() const override { return transform().position(); }
  float currentSpeed() const override { return speed; }
  BikeStatus carStatus() const override { return status; }
  float halfWidth() const override { return hw; }
  float halfLength() const override { return hl; }
  int currentLaneIndex() const override { return TrafficManager::nearestLane(transform().position().x); }
  float upgradedMaxSpeed() const override { return 200; }
  RoadRect rect() const override {
    auto p = transform().position();
    return RoadRect::centred(p.x, p.z, hw, hl);
  }
  static const char* sideName(CollisionSide s) {
    switch (s) {
      case CollisionSide::LEFT: return "LEFT";
      case CollisionSide::RIGHT: return "RIGHT";
      case CollisionSide::FRONT: return "FRONT";
      case CollisionSide::BACK: return "BACK";
      default: return "NONE";
    }
  }
  void AIColliderEnter(CollisionSide side, AiVehicleController* ai) override {
    calls.push_back(std::string("enter:") + sideName(side));
    if (status != BikeStatus::NORMAL) return;
    const float threshold = std::clamp((200 - speed) * 0.3f, 1.0f, 30.0f);
    const float d = speed - ai->speed;
    if (!ai->isSameDirection || (d >= threshold && !ai->isCrashed()) || ai->isPolice()) {
      status = BikeStatus::CRASHED;
      ++crashes;
      return;
    }
    if (d >= threshold) return;
    if (side == CollisionSide::FRONT || side == CollisionSide::BACK) {
      status = BikeStatus::SMALL_HIT;
      ++smallHits;
      if (side == CollisionSide::BACK && !ai->isCrashed()) {
        ai->speed = std::max(speed - 2, 0.0f);
        ai->setCrashed(true);
      }
    }
  }
  void AIColliderStay(CollisionSide side, AiVehicleController*) override {
    calls.push_back(std::string("stay:") + sideName(side));
  }
  void AIColliderExit() override {
    calls.push_back("exit");
    if (status == BikeStatus::SMALL_HIT) status = BikeStatus::NORMAL;
  }
};

// A race scene of the traffic's own: the templates, a stand-in bike at the
// origin and a traffic manager with the default list (started by the first frame).
class TrafficFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    TrafficCatalog::registerTrafficTemplates();
    auto* bikeObject = engine::GameObject::create("bike");
    bike = bikeObject->addComponent<StandInBike>();
    TrafficRaceLinks::current().bikeOverride = bike;
    RaceSession::setGameStatus(GameStatus::STARTING);
  }
  TrafficManager* makeManager(std::vector<TrafficCarEntry> list = TrafficCatalog::defaultTrafficList()) {
    auto* object = engine::GameObject::create("TrafficController");
    manager = object->addComponent<TrafficManager>();
    manager->trafficCars = std::move(list);
    step();  // start: pools and the first run set-up
    return manager;
  }
  // A pooled vehicle put on the road by hand.
  AiVehicleController* place(std::vector<AiVehicleController*>& pool, int lane, float distance) {
    AiVehicleController* ai = pool.front();
    manager->placeCar(ai, lane, distance);
    return ai;
  }
  void clearRoad() {
    for (size_t i = manager->activeAI.size(); i-- > 0;) manager->makeReusable(manager->activeAI[i]);
  }

  // The player's profile; the traffic reads its defaults while there is none.
  PlayerProfile& profile() {
    if (!PlayerProfile::instance()) engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
    return *PlayerProfile::instance();
  }
  // The career catalogue with one map of one race, that race current.
  RaceDefinition& careerRace() {
    if (!RaceCatalog::instance()) {
      auto* object = engine::GameObject::create("RaceCatalog", nullptr, false);
      auto* catalog = object->addComponent<RaceCatalog>();
      catalog->maps = {MapRaceList{"map", MapType::City, {RaceDefinition{}}}};
      object->setActive(true);
    }
    RaceCatalog& catalog = *RaceCatalog::instance();
    catalog.currentMapId = 0;
    catalog.currentRacingType = RacingType::NormalRacing;
    catalog.maps.front().currentRaceId = 0;
    return catalog.maps.front().races.front();
  }
  // The mission catalogue; the current mission is the profile's (the first by default).
  Mission& currentMission() {
    if (!MissionCatalog::instance()) engine::GameObject::create("MissionCatalog")->addComponent<MissionCatalog>();
    return *MissionCatalog::instance()->GetCurrentMission();
  }

  StandInBike* bike = nullptr;
  TrafficManager* manager = nullptr;
};

}  // namespace traffic_testing
