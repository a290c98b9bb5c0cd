#include "race/traffic_race_links.h"

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "race/bike_controller.h"
#include "race/race_core_bridge.h"
#include "race/race_session.h"

namespace game {

namespace {
// The race's bike seen through the traffic's interface.
class SessionBike final : public TrafficBike {
 public:
  engine::Transform* bikeTransform() override { return b() ? &b()->transform() : nullptr; }
  engine::Vector3 position() const override { return b() ? b()->transform().position() : engine::Vector3{}; }
  float currentSpeed() const override { return b() ? b()->currentSpeed : 0.0f; }
  BikeStatus carStatus() const override { return b() ? b()->carStatus : BikeStatus::NORMAL; }
  float halfWidth() const override { return b() ? b()->halfWidth : 0.4f; }
  float halfLength() const override { return b() ? b()->halfLength : 1.0f; }
  int currentLaneIndex() const override { return b() ? b()->currentLaneIndex : 2; }
  float upgradedMaxSpeed() const override { return b() ? b()->cachedCarData().upgradedMaxSpeed : 200.0f; }
  RoadRect rect() const override { return b() ? b()->rect() : RoadRect{}; }
  void AIColliderEnter(CollisionSide side, AiVehicleController* ai) override {
    if (b()) b()->AIColliderEnter(side, ai);
  }
  void AIColliderStay(CollisionSide side, AiVehicleController* ai) override {
    if (b()) b()->AIColliderStay(side, ai);
  }
  void AIColliderExit() override {
    if (b()) b()->AIColliderExit();
  }

 private:
  static BikeController* b() { return RaceSession::carController; }
};

SessionBike& sessionBike() {
  static SessionBike bike;
  return bike;
}

TrafficRaceLinks& storage() {
  static TrafficRaceLinks links;
  return links;
}
const bool registered = engine::ProcessState::add("TrafficRaceLinks", [] { TrafficRaceLinks::reset(); });
}  // namespace

TrafficRaceLinks& TrafficRaceLinks::current() {
  (void)registered;
  return storage();
}

void TrafficRaceLinks::reset() {
  auto& s = storage();
  const TrafficRaceLinks fresh;
  s.sfxVolumeChanged.clear();
  s.bikeOverride = nullptr;
  s.playSound = nullptr;
  s.qualityLevel = fresh.qualityLevel;
  s.sfxVolume = fresh.sfxVolume;
  s.customizableModeTrafficRate = fresh.customizableModeTrafficRate;
  s.customizableModeTrafficSpeed = fresh.customizableModeTrafficSpeed;
  s.customizableModeTrafficMobility = fresh.customizableModeTrafficMobility;
  s.customizableModePoliceRate = fresh.customizableModePoliceRate;
  s.loseRaceCount = fresh.loseRaceCount;
  s.currentRace.reset();
  s.roster.clear();
  s.currentMissionIsMission17 = false;
  s.levelLength = fresh.levelLength;
  s.roadCurve = nullptr;
}

TrafficBike* TrafficRaceLinks::bike() const {
  if (bikeOverride) return bikeOverride;
  return RaceSession::carController ? &sessionBike() : nullptr;
}

GameStatus TrafficRaceLinks::gameStatus() const { return RaceSession::gameStatus(); }
GameMode TrafficRaceLinks::gameMode() const { return RaceSession::gameMode; }
bool TrafficRaceLinks::customizedGame() const { return RaceSession::customizedGame; }
void TrafficRaceLinks::addEliminatedPolice() const { ++RaceSession::eliminatedPolice; }
void TrafficRaceLinks::nearPass(float direction, const std::string& carName) const {
  RaceSession::playerMadeNearPass(direction, carName);
}
bool TrafficRaceLinks::hasCurrentMission() const { return RaceCoreBridge::currentMission.has_value(); }
MapType TrafficRaceLinks::currentLevelType() const { return RaceCoreBridge::currentLevelType; }
LaneType TrafficRaceLinks::currentLaneType() const { return RaceCoreBridge::currentLaneType; }
WeatherType TrafficRaceLinks::currentWeatherType() const { return RaceCoreBridge::currentWeatherType; }
bool TrafficRaceLinks::trafficDirRight() const { return RaceCoreBridge::trafficDirRight; }

const TrafficRacerInfo* TrafficRaceLinks::racerDataFromName(const std::string& name) const {
  auto it = roster.find(name);
  return it == roster.end() ? nullptr : &it->second;
}

}  // namespace game
