// The traffic's one window on the race around it: the player's bike, the race
// session's state, the profile's options, the current selection, the level and
// the catalogues' current race and mission. The traffic reads and reports only
// through here, so when those classes change only this file follows them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "race/vehicle_contact.h"

namespace engine {
class Transform;
}

namespace game {

class AiVehicleController;

// The player's bike as the traffic sees it. The race's bike implements it (or a
// thin wrapper over it); tests use a stand-in.
class TrafficBike {
 public:
  virtual ~TrafficBike() = default;
  virtual engine::Transform* bikeTransform() = 0;  // null without a bike
  virtual engine::Vector3 position() const = 0;
  virtual float currentSpeed() const = 0;
  virtual BikeStatus carStatus() const = 0;
  virtual float halfWidth() const = 0;
  virtual float halfLength() const = 0;
  virtual int currentLaneIndex() const = 0;
  virtual float upgradedMaxSpeed() const = 0;
  virtual RoadRect rect() const = 0;
  virtual void AIColliderEnter(CollisionSide side, AiVehicleController* ai) = 0;
  virtual void AIColliderStay(CollisionSide side, AiVehicleController* ai) = 0;
  virtual void AIColliderExit() = 0;
};

// The career race as far as the traffic uses it.
struct TrafficRaceInfo {
  std::string id;
  bool noTraffic = false;     // race mode NoTraffic
  bool normalRacing = true;   // racing type NormalRacing
  float difficulty = 0.5f, trafficRate = 0.5f, trafficMobility = 0.5f, policeRate = 0;
  float distance = 0;
  std::vector<std::string> racers;  // roster labels, in grid order
};

// A roster record: the vehicle templates a racer drives.
struct TrafficRacerInfo {
  std::string motoName;     // in custom races
  std::string vehicleName;  // in career races
};

// The traffic's reads of the race session (RaceSession), the bike, the
// current selection (through the race's core bridge), and what is not in the
// tree yet: the profile's custom-race settings and lose counts, the career race
// and its roster, the mission type and the level environment.
struct TrafficRaceLinks {
  // A stand-in bike (tests); when null the race session's bike is used.
  TrafficBike* bikeOverride = nullptr;
  std::function<void(SoundEffectId)> playSound;  // race sound, until it lands
  int qualityLevel = 2;

  // Profile
  float sfxVolume = 1;
  float customizableModeTrafficRate = 0.5f, customizableModeTrafficSpeed = 0.5f;
  float customizableModeTrafficMobility = 0.5f, customizableModePoliceRate = 0.1f;
  int loseRaceCount = 0;  // lost attempts at the current race of the current map
  engine::Event<float> sfxVolumeChanged;

  // Catalogues
  std::optional<TrafficRaceInfo> currentRace;
  std::map<std::string, TrafficRacerInfo> roster;
  bool currentMissionIsMission17 = false;

  // Level environment
  float levelLength = 1000;
  std::function<float(float t)> roadCurve;  // road height along the level, t in 0..1

  // Race session and selection
  TrafficBike* bike() const;
  GameStatus gameStatus() const;
  GameMode gameMode() const;
  bool customizedGame() const;
  void addEliminatedPolice() const;
  void nearPass(float direction, const std::string& carName) const;
  bool hasCurrentMission() const;
  MapType currentLevelType() const;
  LaneType currentLaneType() const;
  WeatherType currentWeatherType() const;
  bool trafficDirRight() const;

  const TrafficRacerInfo* racerDataFromName(const std::string& name) const;
  float roadHeight(float t) const { return roadCurve ? roadCurve(t) : 0.0f; }

  static TrafficRaceLinks& current();
  static void reset();
};

}  // namespace game
