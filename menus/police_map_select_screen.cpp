/*
 * Showing the screen sets the menu state, opens the panel and refreshes the map buttons from the
 * profile through a callback passed to ModeScreenFlow. The first visit may add a guide. The player
 * leaves by the back button or by picking a map, and ModeScreenFlow handles the rest of both.
 */
#include "menus/police_map_select_screen.h"

#include <fmt/format.h>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/scene_manager.h"
#include "menus/main_menu_controller.h"
#include "menus/mode_screen_flow.h"
#include "engine/ui/text.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_desaturation.h"
#include "ui_kit/ui_lookup.h"

namespace game {

void PoliceMapSelectScreen::display() {
  // Set before the profile check, so the menu state matches the open panel even when there is no
  // profile to fill it from.
  MainMenuController::menuState = MenuState::POLICE_MODE_MENU;
  setOpen(true);
  auto* p = PlayerProfile::instance();
  if (!p) return;
  ModeScreenFlow::eachMapButton(
      mapButtons, {dessertUnlockLevel, winterUnlockLevel, cityUnlockLevel}, p->level(),
      [p](engine::GameObject* button, MapType map, int level, bool open) {
        UiLookup::Text(button, "bottomBar", "distance")
            ->setText(fmt::format("{} KM", NumberText::oneDecimal(p->getPoliceRaceMaxDistance(map))));
        UiLookup::Text(button, "bottomBar", "police")->setText(std::to_string(p->getPoliceRaceMaxEliminated(map)));
        // Switched both ways, so a map unlocked since the last display gets its records back,
        // while a locked one hides them.
        for (const char* child : {"labelDistance", "distance", "labelPolice", "police"})
          UiLookup::Object(button, "bottomBar", child)->setActive(open);
        // Opened after having been locked in this scene, a button gets its colours back.
        if (open) UiDesaturation::Saturate(button);
        else UiDesaturation::Desaturate(button);
        ModeScreenFlow::showMapLock(button, open, level);
      });
  if (p->shouldDisplayTrainerForPoliceMode()) {
    // Cleared so that later displays skip this guide. PlayModeMenu reads the same flag, so its
    // police guide ends here too.
    p->setShouldDisplayTrainerForPoliceMode(false);
    ModeScreenFlow::guideFirstMap(this, mapButtons, TrainerTopic::FirstRaceFromMap);
  }
}

void PoliceMapSelectScreen::hide() { setOpen(false); }

void PoliceMapSelectScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  ModeScreenFlow::backToHome();
}

void PoliceMapSelectScreen::OnButtonStartRace(engine::GameObject* buttonMap) {
  // The callback captures this screen, which therefore has to exist until the callback has run.
  ModeScreenFlow::startRaceFromButton(this, buttonMap, GameMode::Police, [this] { loadSceneDelayed(); });
}

void PoliceMapSelectScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
