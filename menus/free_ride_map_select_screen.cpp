/*
 * Shows the free ride's maps and hands a chosen one to ModeScreenFlow, which it shares with the
 * career's map screen. display rewrites distances and locks each time it runs, so they follow the
 * player's profile.
 */
#include "menus/free_ride_map_select_screen.h"

#include <fmt/format.h>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "menus/main_menu_controller.h"
#include "menus/mode_screen_flow.h"
#include "ui_kit/number_text.h"
#include "ui_kit/ui_lookup.h"

namespace game {

void FreeRideMapSelectScreen::display() {
  MainMenuController::menuState = MenuState::FREERIDE_MENU;
  setOpen(true);
  auto* p = PlayerProfile::instance();
  // Without a profile the screen is open already, but its buttons keep their previous texts and
  // locks.
  if (!p) return;
  ModeScreenFlow::eachMapButton(
      mapButtons, {dessertUnlockLevel, winterUnlockLevel, cityUnlockLevel}, p->level(),
      [p](engine::GameObject* button, MapType map, int level, bool open) {
        UiLookup::Text(button, "titleBack", "title")
            ->setText(fmt::format("{} KM", NumberText::oneDecimal(p->getCustomRaceMaxDistance(map))));
        // The lock goes again when the map opens while the screen is up.
        ModeScreenFlow::showMapLock(button, open, level);
      });
  if (p->shouldDisplayTrainerForFreeMode()) {
    // The flag is cleared before the guide starts, so the guide isn't started again at the next
    // display.
    p->setShouldDisplayTrainerForFreeMode(false);
    ModeScreenFlow::guideFirstMap(this, mapButtons, TrainerTopic::FirstRaceFromMap);
  }
}

void FreeRideMapSelectScreen::hide() { setOpen(false); }

void FreeRideMapSelectScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  ModeScreenFlow::backToHome();
}

// The scene load is passed along as a callback, so ModeScreenFlow decides if and when it runs.
void FreeRideMapSelectScreen::OnButtonStartRace(engine::GameObject* buttonMap) {
  ModeScreenFlow::startRaceFromButton(this, buttonMap, GameMode::FreeRide, [this] { loadSceneDelayed(); });
}

void FreeRideMapSelectScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
