// The "mainmenu" scene: home screen, top bar, the mode screens, the mission
// map, the menu's pop-ups and the loading screen, wired to the main menu
// controller.
#pragma once

namespace game {

void buildMainMenuScene();

}  // namespace game
