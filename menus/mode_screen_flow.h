// The steps the menu's map screens share: leaving the menu for a race (top bar,
// daily race pop-up, the active screen and the home screen hidden), storing the
// race's selection in the profile and the application root, the loading screen,
// and going back to the home screen.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/game_types.h"
#include "ui_kit/tutorial_trainer.h"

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
  // Each map button (named by its map) with its unlock level and whether the player's level opens it.
  using MapButtonVisit = std::function<void(engine::GameObject* button, MapType map, int level, bool open)>;
  static void eachMapButton(const std::vector<engine::GameObject*>& buttons, std::initializer_list<int> fromIndexOne,
                            float playerLevel, const MapButtonVisit& visit);
  // The unlock level of the button at `index`: index 0 is never locked, nor are
  // buttons past the levels given for index 1 on.
  static int unlockLevelAt(size_t index, std::initializer_list<int> fromIndexOne);
  // Open: the button takes presses and its lock ("half_transparent_bw") goes;
  // closed: it does not, and the lock shows "Level" and the level.
  static void showMapLock(engine::GameObject* button, bool open, int level);
  // The first-visit guide on the first map, 0.3 s after the screen opened.
  static void guideFirstMap(engine::Component* screen, const std::vector<engine::GameObject*>& buttons,
                            TrainerTopic topic);
  static constexpr float kSceneLoadDelay = 2;
};

}  // namespace game
