// Builds the race scene's end-of-run interface under the "RaceUI" canvas: the
// extra-life dialog, the game-over screen and the loading cover, plus the
// advert manager they ask for rewarded adverts. The store they open is the
// menus' (the scene builds it).
#pragma once

namespace engine {
class GameObject;
}

namespace game {

void buildRaceResultUi();
// The loading cover alone (hidden), under `parent`; the menu scene shows it before a race.
engine::GameObject* buildRaceLoadingScreen(engine::GameObject* parent);

}  // namespace game
