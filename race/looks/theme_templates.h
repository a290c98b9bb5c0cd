// The levels of the game, built procedurally: "Theme/City", "Theme/Village",
// "Theme/Winter" and "Theme/Desert", each a LevelEnvironment with its road
// tiles, roadside scenery, player light and the weather of the seven maps
// (the "2" maps ride the level of their theme under their own skies).
#pragma once

#include "core/game_types.h"
#include "engine/core/math.h"

namespace game {

// The look of one map at one time of day.
struct WeatherLook {
  engine::Color skyTop, horizon, fog;
  float fogDensity;
  engine::Color ambient, sun;
  engine::Color disc;  // sun or moon
  float discSize;
};

const WeatherLook& weatherLook(MapType map, WeatherType weather);
// The theme a map's level comes from ("Winter2" rides "Winter").
MapType themeOf(MapType map);
void registerThemeTemplates();

}  // namespace game
