// The free ride's map choice: one button per map with the best distance ridden
// there; maps above the player's level are locked. A chosen map starts a free ride.
#pragma once

#include <vector>

#include "menus/menu_panel.h"

namespace game {

class FreeRideMapSelectScreen : public MenuPanel<FreeRideMapSelectScreen> {
 public:
  std::vector<engine::GameObject*> mapButtons;  // named after their maps; index 0 is never locked
  int dessertUnlockLevel = 3;
  int winterUnlockLevel = 5;
  int cityUnlockLevel = 7;

  void display();
  void hide();
  void OnButtonBackClicked();
  void OnButtonStartRace(engine::GameObject* buttonMap);
  void loadSceneDelayed();
};

}  // namespace game
