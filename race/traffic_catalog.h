// The game's AI vehicles: their data, their templates under "Traffic/" and the
// race scene's default traffic list.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "race/traffic_manager.h"

namespace game {

struct TrafficVehicleData {
  std::string name;  // template "Traffic/" + name; also the object's name
  TrafficVehicleKind kind = TrafficVehicleKind::NORMAL;
  int level = 1;
  float minSpeed = 60, maxSpeed = 100;
  float accelerationRate = 0.5f, brakeRate = 1;
  float halfWidth = 0.9f, halfLength = 2.2f, height = 1.5f;  // the box the looks will fill
  SoundEffectId hornType = SoundEffectId::SMALL_HORN;
  float skidAngle = 5;
};

struct TrafficCatalog {
  static const std::vector<TrafficVehicleData>& vehicles();
  static const TrafficVehicleData* find(const std::string& name);
  // Registers every vehicle template, "General/TrafficController" (a manager
  // with the default list) and "General/MultiPlayerTrafficController" (the
  // online race's); the game scene calls it before it builds the race.
  static void registerTrafficTemplates();
  // The race scene's traffic list: traffic, sport, long and police rows.
  static std::vector<TrafficCarEntry> defaultTrafficList();
  // The online race's list, "General/MultiPlayerTrafficController": one vehicle a row.
  static std::vector<TrafficCarEntry> onlineTrafficList();
  // Racer templates by roster name, for the career races' rivals.
  static std::vector<std::string> racerNames();
  // A template under each vehicle name of the catalogue's roster that has none
  // (career vehicles and custom-race motos), each riding one of the racer
  // models by the racer's id; the object carries the roster's name, so every
  // rival of a race is its own vehicle.
  static void registerRosterTemplates();
};

}  // namespace game
