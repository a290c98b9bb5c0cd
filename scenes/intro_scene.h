#pragma once

namespace game {

// The "scenario" scene: the intro the first launch plays before the menu.
void buildScenarioScene();

}  // namespace game
