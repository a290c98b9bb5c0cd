// Owns every AI vehicle of a race: pools them, sets a run up, spawns traffic,
// sport cars and police around the bike, places the career race's rivals,
// recycles vehicles that fall out of the window and answers the lane queries
// the vehicles drive by.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "core/race_definition.h"
#include "race/traffic_race_links.h"

namespace game {

class AiVehicleController;

// One row of the scene's traffic list.
struct TrafficCarEntry {
  std::string name;  // template "Traffic/" + name
  int count = 0;
  TrafficVehicleKind type = TrafficVehicleKind::NORMAL;
};

// Per-lane scratch of the overtaking search; the largest float means no vehicle.
struct LaneOccupancy {
  static constexpr float none = std::numeric_limits<float>::max();
  float frontPosZ = none;
  float backPosZ = none;
  void Reset() { frontPosZ = backPosZ = none; }
};

class TrafficManager : public engine::Component {
 public:
  static constexpr std::array<float, 4> lanePositions{-4.5f, -1.45f, 1.45f, 4.5f};
  static constexpr int laneCount = 4;
  static constexpr float laneWidth = 2.9f;
  static constexpr float laneHalfWidth = 1.45f;
  static constexpr float spawnDistance = 200;
  static constexpr float backSpawnDistance = -100;
  static constexpr float frontSpawnDistance = 300;

  // First lane whose band holds x; nothing when x lies off every lane.
  static std::optional<int> laneAt(float x);
  // As laneAt, else the lane with the nearest centre, so an index is always valid.
  static int nearestLane(float x);
  static std::optional<int> rightNeighbour(int lane);
  static std::optional<int> leftNeighbour(int lane);
  // Police levels allowed for a police difficulty.
  static bool policeLevelAllowed(float difficulty, int level);
  // Easing of a career race's value after n lost attempts; factor is the loss per attempt.
  static float loseStreakFactor(float perAttempt, int lostAttempts);

  static TrafficManager* instance();
  static void hideTraffic();

  // Scene data
  std::vector<TrafficCarEntry> trafficCars;

  // Vehicles on the road and the pools off it
  std::vector<AiVehicleController*> activeAI;
  std::vector<AiVehicleController*> usableTrafficAI, usableSportAI, usablePoliceAI, usableRacerAI;

  TrafficBike* carController = nullptr;

  float currentSpawnDistance = 0;
  float nextAISpawnTime = 0, nextSportAISpawnTime = 0, nextPoliceSpawnTime = 1;
  float trafficSpeed = 1;
  float trafficMobility = 0.5f;
  bool policeActive = false;
  float policeDifficulty = 0;
  int activePoliceCount = 0, maxPoliceCount = 0;
  int activeSportAICount = 0, maxSportAICount = 0;
  int totalNormalAI = 0;
  float calculatedRaceDifficulty = 0, calculatedRaceTrafficRate = 0;
  float calculatedRaceTrafficMobility = 0, calculatedRacePoliceDifficulty = 0;
  std::array<LaneOccupancy, 4> nextCarDistance{};

  // Life cycle. The online variant overrides start and update with its own
  // start-up and per-frame step.
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void setTraffics();
  void resetTraffic();
  void recalculateCurrentRaceDifficultyForLoseRaces();
  engine::Routine increaseMaxAICount();
  engine::Routine increaseMaxSportAICount();
  engine::Routine increaseMaxPoliceCount();

  bool isPositionSuitable(int laneIndex, float positionZ, AiVehicleController* ai);
  void placeCar(AiVehicleController* ai, int laneIndex, float distance);
  void setRacers(const RaceDefinition& race);
  virtual void moveToStart();
  virtual void makeReusable(AiVehicleController* ai);
  void resetAllPoliceAIs();
  void resetAI(AiVehicleController* ai);

  // Lane queries
  bool getNextCar(const AiVehicleController* thisCar, float& positionZ, float& speed, bool& isPolice) const;
  bool getAICarInArea(int laneIndex, const AiVehicleController* aiCar, float& speed, float& distance) const;
  int findBestLaneForSpeed(const AiVehicleController* firstCarController);
  bool checkLaneAvailable(int laneIndex, const AiVehicleController* aiCar) const;
  float getPoliceDistance(int& level1Count, int& level2Count, int& level3Count) const;

  void sfxVolumeChanged(float volume);

 protected:
  // Spawning, one placement attempt per kind per frame.
  void spawnTraffic(double now);
  void spawnSportCar(double now);
  void spawnPoliceCar(double now);
  bool qualifiesForMap(const AiVehicleController* ai) const;
  float bikeZ() const;
  float bikeSpeed() const;
  void policeSetUp();

 private:
  engine::Subscription volumeSubscription_;
};

}  // namespace game
