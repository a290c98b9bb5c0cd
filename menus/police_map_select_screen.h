// The police mode's map choice: one button per map with the best distance and
// the most police cars eliminated there; maps above the player's level are
// locked and greyed. A chosen map starts a police chase.
#pragma once

#include <vector>

#include "menus/menu_panel.h"

namespace game {

class PoliceMapSelectScreen : public MenuPanel<PoliceMapSelectScreen> {
 public:
  std::vector<engine::GameObject*> mapButtons;  // named after their maps; index 0 is never locked
  int dessertUnlockLevel = 1;
  int winterUnlockLevel = 3;
  int cityUnlockLevel = 5;

  void display();
  void hide();
  void OnButtonBackClicked();
  void OnButtonStartRace(engine::GameObject* buttonMap);
  void loadSceneDelayed();
};

}  // namespace game
