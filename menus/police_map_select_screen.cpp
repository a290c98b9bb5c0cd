#include "menus/police_map_select_screen.h"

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
#include "ui_kit/ui_desaturation.h"
#include "ui_kit/ui_lookup.h"

namespace game {

void PoliceMapSelectScreen::display() {
  MainMenuController::menuState = MenuState::POLICE_MODE_MENU;
  setOpen(true);
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const int unlock[] = {0, dessertUnlockLevel, winterUnlockLevel, cityUnlockLevel};
  for (size_t i = 0; i < mapButtons.size(); ++i) {
    engine::GameObject* button = mapButtons[i];
    MapType map;
    if (!ModeScreenFlow::mapOfButton(button, false, map)) continue;
    UiLookup::Text(button, "bottomBar", "distance")
        ->setText(fmt::format("{} KM", NumberText::oneDecimal(p->getPoliceRaceMaxDistance(map))));
    UiLookup::Text(button, "bottomBar", "police")->setText(std::to_string(p->getPoliceRaceMaxEliminated(map)));
    const int level = i == 0 || i > 3 ? 0 : unlock[i];
    const bool open = MenuRules::isUnlocked(p->level(), level);
    for (const char* child : {"labelDistance", "distance", "labelPolice", "police"})
      UiLookup::Object(button, "bottomBar", child)->setActive(open);
    if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(open);
    // Opened after having been locked in this scene, a button gets its colours back.
    if (open) UiDesaturation::Saturate(button);
    else UiDesaturation::Desaturate(button);
    UiLookup::Object(button, "half_transparent_bw")->setActive(!open);
    if (!open)
      UiLookup::Text(button, "half_transparent_bw", "lockTitle")
          ->setText(engine::Localization::get("Level") + " " + std::to_string(level));
  }
  if (p->shouldDisplayTrainerForPoliceMode() && !mapButtons.empty()) {
    p->setShouldDisplayTrainerForPoliceMode(false);
    auto* target = mapButtons.front()->getComponent<engine::Image>();
    invoke([target] { TutorialTrainer::display(TrainerTopic::FirstRaceFromMap, target, 100, true, 150); }, 0.3f);
  }
}

void PoliceMapSelectScreen::hide() { setOpen(false); }

void PoliceMapSelectScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  ModeScreenFlow::backToHome();
}

void PoliceMapSelectScreen::OnButtonStartRace(engine::GameObject* buttonMap) {
  ModeScreenFlow::startRaceFromButton(this, buttonMap, GameMode::Police, [this] { loadSceneDelayed(); });
}

void PoliceMapSelectScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
