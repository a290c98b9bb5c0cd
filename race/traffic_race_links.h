// The traffic's one window on the race around it: the player's bike, the race
// session's state, and the profile, root, catalogues, level and race sound as
// far as the traffic reads them. Every answer comes from those classes; only the
// stand-in bike of tests and benchmarks is held here.
#pragma once

#include "core/game_types.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "race/vehicle_contact.h"

namespace engine {
class Transform;
}

namespace game {

class AiVehicleController;
struct RaceDefinition;
struct RacerProfile;

// The player's bike as the traffic sees it. The race's bike answers through a
// thin wrapper (BikeController's field currentSpeed would clash); tests use a stand-in.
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

struct TrafficRaceLinks {
  // A stand-in bike (tests, benchmarks); when null the race session's bike is used.
  TrafficBike* bikeOverride = nullptr;

  // Race session. bike() is never null: the stand-in, else the session's bike as
  // it is at each call.
  TrafficBike* bike() const;
  GameStatus gameStatus() const;
  GameMode gameMode() const;
  bool customizedGame() const;
  void addEliminatedPolice() const;
  void nearPass(float direction, const std::string& carName) const;

  // Current selection
  MapType currentLevelType() const;
  LaneType currentLaneType() const;
  WeatherType currentWeatherType() const;

  // Profile (defaults while there is none)
  bool trafficDirRight() const;
  float sfxVolume() const;
  engine::Event<float>& sfxVolumeChanged() const;
  int qualityLevel() const;
  float customizableModeTrafficRate() const;
  float customizableModeTrafficSpeed() const;
  float customizableModeTrafficMobility() const;
  float customizableModePoliceRate() const;
  // Lost attempts at the current race of the current map.
  int loseRaceCount() const;

  // Catalogues
  const RaceDefinition* currentRace() const;
  const RacerProfile* racerDataFromName(RacerLabel label) const;
  bool hasCurrentMission() const;
  bool currentMissionIsMission17() const;

  // Level: the wrap length and the road height along it (t in 0..1).
  float levelLength() const;
  float roadHeight(float t) const;

  // Race sound, once the race sound has started.
  void playSound(SoundEffectId id) const;

  static TrafficRaceLinks& current();
  static void reset();
};

}  // namespace game
