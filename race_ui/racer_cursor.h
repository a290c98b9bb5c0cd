// What a race display keeps of one racer: who it is, its widgets (list row,
// bar point, the cursor over its vehicle) and how its race ended.
#pragma once

#include <string>

#include "core/game_types.h"

namespace engine {
class CanvasGroup;
class GameObject;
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
  AiVehicleController* aiController = nullptr;
  float finalTime = 0;
  int finalPos = 0;  // 0 while racing
  bool eliminated = false;
  bool raceEnded = false;
};

}  // namespace game
