// Builds the race scene's end-of-run interface under the "RaceUI" canvas: the
// extra-life dialog, the game-over screen and the loading cover, plus the
// advert manager they ask for rewarded adverts. The store they open is the
// menus' (the scene builds it).
#pragma once

namespace game {

void buildRaceResultUi();

}  // namespace game
