#include "menus/map_mode_screen.h"

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text.h"
#include "menus/gang_select_screen.h"
#include "menus/main_menu_controller.h"
#include "menus/main_menu_hud.h"
#include "menus/menu_rules.h"
#include "race/opponent_finder.h"

namespace game {

void MapModeScreen::display(bool /*gotoRaces*/) {
  MainMenuController::menuState = MenuState::MODESELECT;
  setOpen(true);
  // The map last chosen, here or on the gang screen.
  if (auto* p = PlayerProfile::instance()) setCurrentMapId(static_cast<int>(p->selectedLevel()));
  GangSelectScreen::isGangSelected = true;
  if (auto* hud = MainMenuHud::instance()) hud->DisplayMaps();
}

void MapModeScreen::hide() {
  buttonCancelSearchClicked();
  setOpen(false);
  if (auto* hud = MainMenuHud::instance()) hud->HideMaps();
}

void MapModeScreen::setCurrentMapId(int id) {
  auto map = enumFromInt<MapType>(id);
  if (!map) {
    engine::log::warn("map and mode screen: no map {}", id);
    return;
  }
  currentMapId = id;
  currentMap = *map;
  if (mapTitle) mapTitle->setText(engine::Localization::get("map_" + MenuRules::mapTerm(*map)));
}

void MapModeScreen::buttonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  MainMenuController::menuState = MenuState::GANGS_MENU;
  if (auto* c = MainMenuController::instance()) c->displayActiveScreen();
}

void MapModeScreen::buttonCancelSearchClicked() { OpponentFinder::CancelFindRandomOpponent(); }

}  // namespace game
