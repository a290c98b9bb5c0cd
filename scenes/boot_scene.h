// The boot scene.
#pragma once

namespace game {

class GameRoot;

// "boot": the player profile (kept for the whole run), the application root and the boot loader.
void buildBootScene();
// A root object carrying the game data's bikes and store (and the core services
// behind it); every scene has one.
GameRoot* addGameRootObject();

}  // namespace game
