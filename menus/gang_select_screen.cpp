/*
 * Fills the career's map buttons from the race catalog and the player's profile, then passes a
 * chosen map on to the map and mode screen. The choice travels through shared state: the current
 * level type, the profile's selected level, the other screen's map id and the static
 * isGangSelected. All of these are set before the main menu controller is asked to show the next
 * screen.
 */
#include "menus/gang_select_screen.h"

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/main_menu_controller.h"
#include "menus/map_mode_screen.h"
#include "menus/menu_rules.h"
#include "menus/mode_screen_flow.h"
#include "ui_kit/ui_lookup.h"

namespace game {

namespace {
// The flag is static and outlives any one screen, so a reset of the process state must clear it as
// well.
const bool g_registered = engine::ProcessState::add("GangSelectScreen", [] { GangSelectScreen::isGangSelected = false; });
}  // namespace

void GangSelectScreen::awake() {
  MenuPanel::awake();
  isGangSelected = false;
}

void GangSelectScreen::display() {
  (void)g_registered;
  MainMenuController::menuState = MenuState::GANGS_MENU;
  setOpen(true);
  auto* p = PlayerProfile::instance();
  auto* catalog = RaceCatalog::instance();
  if (!p) return;
  const std::string hiddenBoss = hiddenBossAvatar;
  ModeScreenFlow::eachMapButton(
      mapButtons,
      {desertUnlockLevel, winterUnlockLevel, cityUnlockLevel, winter2UnlockLevel, city2UnlockLevel, desert2UnlockLevel},
      p->level(), [p, catalog, &hiddenBoss](engine::GameObject* button, MapType map, int level, bool open) {
        // Without a catalog the list is null; the portrait is then left alone and the bonus count
        // stays 0.
        MapRaceList* list = catalog ? catalog->getMapFromLevelType(map) : nullptr;
        // The boss is the first racer of the map's last race, and only if that race is a boss
        // race; otherwise the portrait keeps its sprite and colour.
        if (list && !list->races.empty() && list->races.back().raceMode == RaceMode::Boss &&
            !list->races.back().racers.empty())
          if (const RacerProfile* boss = catalog->getRacerDataFromName(list->races.back().racers.front())) {
            auto* leader = UiLookup::Image(button, "leader");
            leader->setSprite(boss->avatar.avatar);
            // With a raceCount() of 10, a lastRaceId of 0 to 8 keeps this boss black and 9 reveals
            // him. Other bosses are shown in full from the start.
            const bool hidden = boss->avatar.avatar == hiddenBoss && list->lastRaceId < list->raceCount() - 1;
            leader->setColor(hidden ? engine::Color::black() : engine::Color::white());
          }
        int bonuses = 0;
        if (list)
          for (const RaceDefinition& race : list->races)
            bonuses += p->getRaceBonusState(list->levelType, race.id) ? 1 : 0;
        UiLookup::Text(button, "percentBack", "percent")->setText(MenuRules::gangCompletionText(list, bonuses));
        // The completion figure is hidden on a locked map.
        UiLookup::Object(button, "percentBack")->setActive(open);
        ModeScreenFlow::showMapLock(button, open, level);
      });
  if (p->shouldDisplayTutorialForGangSelect()) {
    // Cleared first, so the guide is started for one display only.
    p->setShouldDisplayTutorialForGangSelect(false);
    ModeScreenFlow::guideFirstMap(this, mapButtons, TrainerTopic::ShowFirstRaceFromRaceSelect);
  }
}

void GangSelectScreen::hide() { setOpen(false); }

void GangSelectScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  ModeScreenFlow::backToHome();
}

void GangSelectScreen::OnButtonMapClicked(engine::GameObject* mapButtonObj) {
  MapType map;
  // A button that yields no map ends the click here, before any shared state has changed.
  if (!ModeScreenFlow::mapOfButton(mapButtonObj, true, map)) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  currentMap = map;
  GameRoot::currentLevelType = map;
  if (auto* p = PlayerProfile::instance()) p->setSelectedLevel(map);
  hide();
  MainMenuController::menuState = MenuState::MODESELECT;
  if (auto* screen = MapModeScreen::instance()) screen->setCurrentMapId(static_cast<int>(map));
  isGangSelected = true;
  // This must stay last: the menu state, the map id and isGangSelected have to be in place when
  // the next screen is displayed.
  if (auto* c = MainMenuController::instance()) c->displayActiveScreen();
}

void GangSelectScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
