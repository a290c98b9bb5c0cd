// What the race's look reads of the player's options. The profile lives in the
// boot scene; a race started straight into the game scene (tests, --scene game)
// has none, and then the engine's quality and the launch options answer.
#pragma once

#include "core/game_types.h"

namespace game {

int raceQualityLevel();
CameraMode raceCameraMode();
float raceSfxVolume();
// Which side the traffic keeps to on a two-way road.
bool raceTrafficDirRight();

}  // namespace game
