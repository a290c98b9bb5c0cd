// One racer of a race against rivals as its screens show it: the player
// (index 0) or a rival, with its world cursor over the rival's vehicle, its
// row in the position list, its point on the progress bar, and how its race
// ended (the place once given is kept for the run).
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AiVehicleController;

class RacerCursor {
 public:
  int id = 0;
  RacerLabel label = RacerLabel::Player;
  std::string name;
  engine::CanvasGroup* cursorGroup = nullptr;
  engine::RectTransform* cursorRect = nullptr;
  engine::RectTransform* listRect = nullptr;
  engine::GameObject* listFlag = nullptr;
  engine::GameObject* listCross = nullptr;
  engine::Text* listPos = nullptr;
  engine::Text* racerPos = nullptr;
  engine::RectTransform* progressPoint = nullptr;
  // The rival's vehicle (none for the player); found once the traffic placed it.
  engine::Weak<AiVehicleController> aiController;
  float finalTime = 0;
  int finalPos = 0;
  bool eliminated = false;
  bool raceEnded = false;
  // The row's texts and backgrounds, coloured together (white, the player's
  // colour, or the eliminated colour).
  std::vector<engine::Graphic*> rowTinted;

  bool isPlayer() const { return id == 0; }
  // Neither ended nor eliminated.
  bool racing() const { return !raceEnded && !eliminated; }
};

}  // namespace game
