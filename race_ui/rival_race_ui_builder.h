// Builds the race against rivals' interface under the "RaceUI" canvas: the
// racing HUD (title, progress bar with the racers' points, place, timer, bonus,
// the position list and the world cursors over the rivals, with their
// templates) and the results panel that closes the race.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class RivalRaceController;

// The controller on "rivalRace" with its HUD.
RivalRaceController* buildRivalRaceHud(engine::GameObject* root);
// The results panel "raceEndPanel", linked to the scene's controller.
void buildRivalRaceResults(engine::GameObject* root);

}  // namespace game
