#include "menus/free_ride_map_select_screen.h"

#include <fmt/format.h>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/scene_manager.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/main_menu_controller.h"
#include "menus/menu_rules.h"
#include "menus/mode_screen_flow.h"
#include "ui_kit/number_text.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_lookup.h"

namespace game {

void FreeRideMapSelectScreen::display() {
  MainMenuController::menuState = MenuState::FREERIDE_MENU;
  setOpen(true);
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const int unlock[] = {0, dessertUnlockLevel, winterUnlockLevel, cityUnlockLevel};
  for (size_t i = 0; i < mapButtons.size(); ++i) {
    engine::GameObject* button = mapButtons[i];
    MapType map;
    if (!ModeScreenFlow::mapOfButton(button, false, map)) continue;
    UiLookup::Text(button, "titleBack", "title")
        ->setText(fmt::format("{} KM", NumberText::oneDecimal(p->getCustomRaceMaxDistance(map))));
    const int level = i == 0 || i > 3 ? 0 : unlock[i];
    const bool open = MenuRules::isUnlocked(p->level(), level);
    if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(open);
    UiLookup::Object(button, "half_transparent_bw")->setActive(!open);
    if (!open)
      UiLookup::Text(button, "half_transparent_bw", "lockTitle")
          ->setText(engine::Localization::get("Level") + " " + std::to_string(level));
  }
  if (p->shouldDisplayTrainerForFreeMode() && !mapButtons.empty()) {
    p->setShouldDisplayTrainerForFreeMode(false);
    auto* target = mapButtons.front()->getComponent<engine::Image>();
    invoke([target] { TutorialTrainer::display(TrainerTopic::FirstRaceFromMap, target, 100, true, 150); }, 0.3f);
  }
}

void FreeRideMapSelectScreen::hide() { setOpen(false); }

void FreeRideMapSelectScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  ModeScreenFlow::backToHome();
}

void FreeRideMapSelectScreen::OnButtonStartRace(engine::GameObject* buttonMap) {
  ModeScreenFlow::startRaceFromButton(this, buttonMap, GameMode::FreeRide, [this] { loadSceneDelayed(); });
}

void FreeRideMapSelectScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
