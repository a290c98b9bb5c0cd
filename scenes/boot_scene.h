// The boot scene and the placeholder scenes it leads to.
#pragma once

namespace game {

class GameRoot;

// "boot": the player profile (kept for the whole run), the application root and the boot loader.
void buildBootScene();
// A root object carrying the game data's bikes and store (and the core services
// behind it); every scene has one.
GameRoot* addGameRootObject();
// "scenario" and "mainmenu" until their screens exist: a root object and a log line.
void buildScenarioPlaceholder();
void buildMainMenuPlaceholder();

}  // namespace game
