// The "mainmenu" scene: home screen, top bar, the mode screens, the mission
// map, the menu's pop-ups and the loading screen, wired to the main menu
// controller. And "scenario", which stands for the intro until it exists.
#pragma once

namespace game {

void buildMainMenuScene();
// Clears the intro's flag and goes on to "mainmenu".
void buildScenarioScene();

}  // namespace game
