// The steps the menu's map screens share: leaving the menu for a race (top bar,
// daily race pop-up, the active screen and the home screen hidden), storing the
// race's selection in the profile and the application root, the loading screen,
// and going back to the home screen.
#pragma once

#include <functional>

#include "core/game_types.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

struct ModeScreenFlow {
  static void leaveMenuForRace();
  // The mode, map and time of day in both; the lane in the root, and in the profile with `storeLane`.
  static void storeSelection(GameMode mode, MapType map, WeatherType weather, LaneType lane, bool storeLane);
  static WeatherType randomWeather();
  // The plain loading panel, and the menu music stopped.
  static void showLoading();
  static void backToHome();
  // The map a map button stands for, by its object name; logged when it names none.
  static bool mapOfButton(const engine::GameObject* button, bool ignoreCase, MapType& map);
  // A map button's race: the menu left, the pre-race advert, then the loading
  // screen, the selection (one-way road, a random time of day) and `load` 2 s later on `screen`.
  static void startRaceFromButton(engine::Component* screen, const engine::GameObject* buttonMap, GameMode mode,
                                  std::function<void()> load);
  static constexpr float kSceneLoadDelay = 2;
};

}  // namespace game
