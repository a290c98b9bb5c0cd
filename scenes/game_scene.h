#pragma once

namespace game {

// Builds the race scene "game".
void buildGameScene();

}  // namespace game
