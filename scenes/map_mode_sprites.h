// The pictures of the map and mode screen and the custom race, drawn by the
// game: each map's strip and boss frame, its times of day, the race modes'
// icons, a race's conditions, the rivals' stars and the best-score cup.
#pragma once

#include <string>

#include "core/game_types.h"

namespace game {

struct CareerData;

struct MapModeSprites {
  // Registers every picture under the names the career data gives its maps,
  // and the fixed ones below.
  static void registerAll(const CareerData& career);
  static std::string raceMode(RaceMode mode) { return "RaceMode/" + enumName(mode); }
  static std::string condition(const std::string& name) { return "Conditions/" + name; }
  static constexpr const char* freeRide = "RaceMode/free";
  static constexpr const char* cup = "Menu/cup";
  static constexpr int stripHeight = 640;
};

}  // namespace game
