// The race's one adapter to the application core (profile, root, catalogues)
// while those classes are being written: everything the race reads of them goes
// through here, so swapping in the real classes touches only this file pair.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_types.h"
#include "engine/core/math.h"

namespace game {

// What the race reads of a bike's catalogue entry.
struct BikeStats {
  std::string model;
  float upgradedMaxSpeed = 200;
  float upgradedAcceleration = 20;
  float upgradedBraking = 60;
  float upgradedHandling = 100;
  float upgradedNitro = 3;
  float nitro = 1;  // base nitro stat; 0 means the bike cannot lift its front either
  int maxEngineGear = 5;
  bool hasExtraLife = true;
  float xRotationFactor = 25;
  engine::Vector2 size{0.8f, 2.0f};
  std::string engineSoundID = "engine_1";
};

// Mission goals as the race judges them (rule type number and value).
struct MissionView {
  int id = 0;
  std::string title;
  std::vector<std::pair<int, float>> rules;
};

// Live counters written every frame, judged by missionStatus.
struct MissionCounters {
  int score = 0, elapsedTime = 0, timeLeft = 0, nitroUsed = 0, brakeUsed = 0, distance = 0, wrongLaneTime = 0;
  int totalNearPassCount = 0, nearPassBusCount = 0, nearPassTruckCount = 0, eliminatedPolice = 0,
      nearPassWhileWheelieCount = 0;
};

struct RaceCoreBridge {
  // GameRoot's current selection.
  static inline GameMode currentGameType = GameMode::FreeRide;
  static inline MapType currentLevelType = MapType::City;
  static inline WeatherType currentWeatherType = WeatherType::Day;
  static inline LaneType currentLaneType = LaneType::Oneway;
  static inline std::string playerCar = "bike_1";
  // Profile values the race reads and writes.
  static inline bool trafficDirRight = true;
  static inline int tickets = 0;
  static inline int playCount = 0;
  static inline int currentMissionId = 1;
  static inline bool shouldDisplayTutorialForControls = false;
  static inline bool shouldDisplayTutorialForHighSpeed = false;
  static inline bool shouldDisplayTutorialForFrontLift = false;
  static inline bool shouldDisplayTutorialForNitro = false;
  // Catalogue answers; tests and the scene may replace them.
  static inline std::function<BikeStats(const std::string&)> bikeLookup;
  static inline std::optional<MissionView> currentMission;
  // Navigation flags set on the way back to the menu.
  static inline bool shouldForwardToGarage = false, shouldForwardToMission = false, shouldForwardToMap = false,
                     shouldForwardToRaces = false, shouldForwardToMultiplayer = false, shouldForwardToRooms = false;

  static BikeStats getCarWithModel(const std::string& model);
  // 0 met, 1 not yet, 2 failed; rules with a value of 0 or less are ignored.
  static int missionStatus(const MissionView& mission, const MissionCounters& c);
  // --mode/--map/--weather/--lane, when given, become the current selection.
  static void applyLaunchOptions();
  static void reset();
};

}  // namespace game
