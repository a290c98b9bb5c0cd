// One career map and its races, with the player's progress on it.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/race_definition.h"

namespace game {

struct MapRaceList {
  std::string name;  // localisation term of the map's display name
  MapType levelType = MapType::City;
  std::vector<RaceDefinition> races;
  int currentRaceId = 0;  // kept within races
  // -1 locked, 0..n-1 races up to this one open, n every race won.
  int lastRaceId = 0;

  int raceCount() const { return static_cast<int>(races.size()); }
  // lastRaceId limited to a valid race position (0 when the map has none).
  int clampedRaceId() const;
};

}  // namespace game
