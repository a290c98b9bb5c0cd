// Builds the online race's display under the race's canvas: the ranking of
// the two racers, the progress bar, the cursor over the opponent's bike and
// the result panel with its continue button.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class OnlineRaceHud;

OnlineRaceHud* buildOnlineRaceHud(engine::GameObject* root);

}  // namespace game
