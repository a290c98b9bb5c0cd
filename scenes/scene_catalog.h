// Registers the game's scenes and templates with the engine.
#pragma once

namespace game {

void registerScenes();

}  // namespace game
