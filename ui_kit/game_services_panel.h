// The small games-service panel: leaderboards, achievements and quests. The
// sign-in labels, photo and platform icons are the scene's; the panel only
// opens, closes and answers its buttons.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class GameServicesPanel : public engine::Component {
 public:
  // The panel stored when it started; while none is, the scene is searched and the result kept.
  static GameServicesPanel* instance();
  static bool isOpen();
  static void display();
  void hide();

  // The games service's native boards; set by whoever wires the service in.
  static inline std::function<void()> showLeaderBoard;
  static inline std::function<void()> showAchievements;

  engine::GameObject* container = nullptr;

  void buttonCloseClicked();
  void buttonHighScoresClicked();
  void buttonAchievementsClicked();
  void buttonQuestsClicked();

  void start() override;
  void onDestroy() override;
};

}  // namespace game
