// What a race display keeps of one racer (the player at index 0, a rival or
// the online opponent): who it is, its widgets (list row, bar point, the
// cursor over its vehicle) and how its race ended (the place once given is
// kept for the run).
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

// The outcome handed to a race display's end.
enum class RaceOutcome { None = 0, Win = 1, Lost = 2 };

struct RacerCursor {
  int id = 0;
  RacerLabel label = RacerLabel::Player;
  std::string name;
  engine::CanvasGroup* cursorGroup = nullptr;
  engine::RectTransform* cursorRect = nullptr;
  engine::GameObject* listRect = nullptr;
  engine::GameObject* listFlag = nullptr;
  engine::GameObject* listCross = nullptr;
  engine::Text* listPos = nullptr;
  engine::Text* racerPos = nullptr;
  engine::RectTransform* progressPoint = nullptr;
  // A rival's vehicle (none for the player); found once the traffic placed it.
  engine::Weak<AiVehicleController> aiController;
  float finalTime = 0;
  int finalPos = 0;  // 0 while racing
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
