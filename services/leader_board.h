// The leaderboard screen as far as the main menu opens it: a titled panel under
// the menu's canvas for now; the two boards and their rows come with the screen.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class LeaderBoard : public engine::Component {
 public:
  // The screen stored when it woke; while none is, the scene is searched and the result kept.
  static LeaderBoard* Instance();
  static bool isOpen();

  engine::GameObject* container = nullptr;

  void display();
  void hide();

  void awake() override;
  void onDestroy() override;
};

// Builds the screen (hidden) under the menu canvas and returns its object.
engine::GameObject* buildLeaderBoardScreen(engine::GameObject* parent);

}  // namespace game
