#include "menus/gang_select_screen.h"

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/main_menu_controller.h"
#include "menus/map_mode_screen.h"
#include "menus/menu_rules.h"
#include "menus/mode_screen_flow.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_lookup.h"

namespace game {

namespace {
const bool g_registered = engine::ProcessState::add("GangSelectScreen", [] { GangSelectScreen::isGangSelected = false; });
}  // namespace

void GangSelectScreen::display() {
  (void)g_registered;
  MainMenuController::menuState = MenuState::GANGS_MENU;
  setOpen(true);
  auto* p = PlayerProfile::instance();
  auto* catalog = RaceCatalog::instance();
  if (!p) return;
  const int unlock[] = {0, desertUnlockLevel, winterUnlockLevel, cityUnlockLevel,
                        winter2UnlockLevel, city2UnlockLevel, desert2UnlockLevel};
  for (size_t i = 0; i < mapButtons.size(); ++i) {
    engine::GameObject* button = mapButtons[i];
    MapType map;
    if (!ModeScreenFlow::mapOfButton(button, false, map)) continue;
    MapRaceList* list = catalog ? catalog->getMapFromLevelType(map) : nullptr;
    if (list && !list->races.empty() && list->races.back().raceMode == RaceMode::Boss &&
        !list->races.back().racers.empty())
      if (const RacerProfile* boss = catalog->getRacerDataFromName(list->races.back().racers.front())) {
        auto* leader = UiLookup::Image(button, "leader");
        leader->setSprite(boss->avatar.avatar);
        const bool hidden = boss->avatar.avatar == hiddenBossAvatar && list->lastRaceId < list->raceCount() - 1;
        leader->setColor(hidden ? engine::Color::black() : engine::Color::white());
      }
    int bonuses = 0;
    if (list)
      for (const RaceDefinition& race : list->races) bonuses += p->getRaceBonusState(list->levelType, race.id) ? 1 : 0;
    UiLookup::Text(button, "percentBack", "percent")->setText(MenuRules::gangCompletionText(list, bonuses));

    const int level = i == 0 || i > 6 ? 0 : unlock[i];
    const bool open = MenuRules::isUnlocked(p->level(), level);
    UiLookup::Object(button, "percentBack")->setActive(open);
    if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(open);
    UiLookup::Object(button, "half_transparent_bw")->setActive(!open);
    if (!open)
      UiLookup::Text(button, "half_transparent_bw", "lockTitle")
          ->setText(engine::Localization::get("Level") + " " + std::to_string(level));
  }
  if (p->shouldDisplayTutorialForGangSelect() && !mapButtons.empty()) {
    p->setShouldDisplayTutorialForGangSelect(false);
    auto* target = mapButtons.front()->getComponent<engine::Image>();
    invoke([target] { TutorialTrainer::display(TrainerTopic::ShowFirstRaceFromRaceSelect, target, 100, true, 150); },
           0.3f);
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
  if (!ModeScreenFlow::mapOfButton(mapButtonObj, true, map)) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  currentMap = map;
  GameRoot::currentLevelType = map;
  if (auto* p = PlayerProfile::instance()) p->setSelectedLevel(map);
  hide();
  MainMenuController::menuState = MenuState::MODESELECT;
  if (auto* screen = MapModeScreen::instance()) screen->setCurrentMapId(static_cast<int>(map));
  isGangSelected = true;
  if (auto* c = MainMenuController::instance()) c->displayActiveScreen();
}

void GangSelectScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
