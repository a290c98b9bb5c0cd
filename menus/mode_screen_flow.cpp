/*
 * Carries a map choice from a button press to a loading race, and works out which map buttons are
 * open. The steps keep no state of their own: the choice goes to PlayerProfile and to GameRoot's
 * current fields. A press is resolved to a map by the button's name, the menu is hidden, and the
 * rest runs in the advert's callback, ending in a delayed load on the calling screen.
 */
#include "menus/mode_screen_flow.h"

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/daily_race_popup.h"
#include "menus/main_menu_controller.h"
#include "menus/main_menu_hud.h"
#include "services/ads_show_container.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/ui_lookup.h"

namespace game {

void ModeScreenFlow::leaveMenuForRace() {
  if (auto* hud = MainMenuHud::instance()) hud->hide();
  if (auto* popup = DailyRacePopup::instance()) popup->hide();
  if (auto* c = MainMenuController::instance()) {
    c->hideActiveScreen();
    if (c->containerGO) c->containerGO->setActive(false);
  }
}

// The root's fields are set even without a profile. The lane goes to the root whatever `storeLane`
// says, so a race can be one-way while the player's saved lane choice stays as it was.
void ModeScreenFlow::storeSelection(GameMode mode, MapType map, WeatherType weather, LaneType lane, bool storeLane) {
  if (auto* p = PlayerProfile::instance()) {
    p->setSelectedGameType(mode);
    p->setSelectedLevel(map);
    p->setSelectedWeatherForLevel(map, weather);
    if (storeLane) p->setSelectedLaneType(lane);
  }
  GameRoot::currentGameType = mode;
  GameRoot::currentLevelType = map;
  GameRoot::currentWeatherType = weather;
  GameRoot::currentLaneType = lane;
}

WeatherType ModeScreenFlow::randomWeather() {
  // A drawn number that matches no weather value falls back to Day.
  return enumFromInt<WeatherType>(engine::Random::range(0, 3)).value_or(WeatherType::Day);
}

void ModeScreenFlow::showLoading() {
  LoadingScreenLink::open(false, false);
  MenuSoundManager::stopMenuMusic();
}

void ModeScreenFlow::backToHome() {
  MainMenuController::menuState = MenuState::PLAYNOWSCREEN;
  if (auto* c = MainMenuController::instance()) c->displayActiveScreen();
}

// On false `map` is left untouched, so callers must test the result before reading it.
bool ModeScreenFlow::mapOfButton(const engine::GameObject* button, bool ignoreCase, MapType& map) {
  if (!button) return false;
  auto parsed = parseEnum<MapType>(button->name(), ignoreCase);
  if (!parsed) {
    engine::log::warn("map button '{}' names no map", button->name());
    return false;
  }
  map = *parsed;
  return true;
}

void ModeScreenFlow::startRaceFromButton(engine::Component* screen, const engine::GameObject* buttonMap, GameMode mode,
                                         std::function<void()> load) {
  MapType map;
  // The name is resolved before anything is hidden, so a button that names no map leaves the menu
  // as it is. Case is ignored here, while eachMapButton() needs the exact name.
  if (!screen || !mapOfButton(buttonMap, true, map)) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  leaveMenuForRace();
  // The callback and the delayed load both use `screen` as a plain pointer, so the component must
  // outlive the advert and the delay.
  AdsShowContainer::show([screen, map, mode, load = std::move(load)] {
    showLoading();
    storeSelection(mode, map, randomWeather(), LaneType::Oneway, false);
    screen->invoke(load, kSceneLoadDelay);
  });
}

void ModeScreenFlow::eachMapButton(const std::vector<engine::GameObject*>& buttons, std::initializer_list<int> fromIndexOne,
                                   float playerLevel, const MapButtonVisit& visit) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    MapType map;
    if (!mapOfButton(buttons[i], false, map)) continue;
    // The level follows the position in the list, so a skipped button still uses up its index and
    // does not shift the levels of those after it.
    const int level = unlockLevelAt(i, fromIndexOne);
    visit(buttons[i], map, level, playerLevel >= static_cast<float>(level));
  }
}

int ModeScreenFlow::unlockLevelAt(size_t index, std::initializer_list<int> fromIndexOne) {
  // With levels {5, 10}, index 0 gives 0, index 1 gives 5, index 2 gives 10 and index 3 gives 0.
  // Testing for 0 first also keeps `index - 1` from wrapping round.
  if (index == 0 || index > fromIndexOne.size()) return 0;
  return *(fromIndexOne.begin() + (index - 1));
}

void ModeScreenFlow::showMapLock(engine::GameObject* button, bool open, int level) {
  if (!button) return;
  if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(open);
  UiLookup::Object(button, "half_transparent_bw")->setActive(!open);
  if (!open)
    UiLookup::Text(button, "half_transparent_bw", "lockTitle")
        ->setText(engine::Localization::get("Level") + " " + std::to_string(level));
}

void ModeScreenFlow::guideFirstMap(engine::Component* screen, const std::vector<engine::GameObject*>& buttons,
                                   TrainerTopic topic) {
  if (!screen || buttons.empty()) return;
  auto* target = buttons.front()->getComponent<engine::Image>();
  screen->invoke([topic, target] { TutorialTrainer::display(topic, target, 100, true, 150); }, 0.3f);
}

}  // namespace game
