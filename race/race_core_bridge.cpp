/*
 * Keeps the race's selection, profile values and current mission in static members that last for
 * the whole process. Launch options overwrite the selection, bike figures come from an installable
 * lookup or from defaults, and missions are judged purely from the rules and counters passed in.
 * reset() puts each static back to its starting value, so a new static needs a line there too.
 */
#include "race/race_core_bridge.h"

#include "engine/app/launch_options.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

// The bool only gives the call a place to run during static initialisation, before any race code
// asks for a value.
static const bool registered = engine::ProcessState::add("RaceCoreBridge", [] { RaceCoreBridge::reset(); });

void RaceCoreBridge::reset() {
  currentGameType = GameMode::FreeRide;
  currentLevelType = MapType::City;
  currentWeatherType = WeatherType::Day;
  currentLaneType = LaneType::Oneway;
  playerCar = "bike_1";
  trafficDirRight = true;
  tickets = playCount = 0;
  currentMissionId = 1;
  shouldDisplayTutorialForControls = shouldDisplayTutorialForHighSpeed = false;
  shouldDisplayTutorialForFrontLift = shouldDisplayTutorialForNitro = false;
  bikeLookup = nullptr;
  currentMission.reset();
  shouldForwardToGarage = shouldForwardToMission = shouldForwardToMap = false;
  shouldForwardToRaces = shouldForwardToMultiplayer = shouldForwardToRooms = false;
}

BikeStats RaceCoreBridge::getCarWithModel(const std::string& model) {
  // Without a lookup every model gets the BikeStats defaults under the requested name, for example
  // a top speed of 200.
  if (bikeLookup) return bikeLookup(model);
  BikeStats s;
  s.model = model;
  return s;
}

int RaceCoreBridge::missionStatus(const MissionView& mission, const MissionCounters& c) {
  enum { Score, ElapsedTime, TimeLeft, NitroCheck, BrakeCheck, Distance, WrongLaneTime, TotalNearPassCount,
         NearPassBusCount, NearPassPoliceCount, EliminatePolice, NearPassWhileWheelie };
  // Failure rules go first, so a run that meets its goals in the same frame as it breaks a limit
  // is failed. A time left of 0 still passes; -1 fails.
  for (auto [type, value] : mission.rules) {
    if (value <= 0) continue;
    if ((type == TimeLeft && c.timeLeft < 0) || (type == NitroCheck && c.nitroUsed == 1) ||
        (type == BrakeCheck && c.brakeUsed == 1))
      return 2;
  }
  bool any = false;
  for (auto [type, value] : mission.rules) {
    if (value <= 0) continue;
    bool met = true;
    switch (type) {
      case Score: met = c.score >= value; break;
      case ElapsedTime: met = c.elapsedTime >= value; break;
      case Distance: met = c.distance >= value; break;
      case WrongLaneTime: met = c.wrongLaneTime >= value; break;
      case TotalNearPassCount: met = c.totalNearPassCount >= value; break;
      case NearPassBusCount: met = c.nearPassBusCount >= value; break;
      case NearPassPoliceCount: met = c.nearPassTruckCount >= value; break;
      case EliminatePolice: met = c.eliminatedPolice >= value; break;
      case NearPassWhileWheelie: met = c.nearPassWhileWheelieCount >= value; break;
      // Skipping here leaves any false, so a mission with nothing but a time limit stays at 1 and
      // is not reported as met.
      default: continue;  // time and checks are failure rules only
    }
    any = true;
    if (!met) return 1;
  }
  return any ? 0 : 1;
}

void RaceCoreBridge::applyLaunchOptions() {
  auto apply = [](const char* name, auto& field) {
    using E = std::decay_t<decltype(field)>;
    auto text = engine::LaunchOptions::get(name);
    if (!text) return;
    if (auto v = parseEnum<E>(*text, true)) field = *v;
    else engine::log::warn("--{} {}: unknown value, kept {}", name, *text, enumName(field));
  };
  apply("mode", currentGameType);
  apply("map", currentLevelType);
  apply("weather", currentWeatherType);
  apply("lane", currentLaneType);
}

}  // namespace game
