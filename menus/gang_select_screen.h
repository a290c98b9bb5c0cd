// The career's map choice ("gangs"): one button per career map with the share
// of its races and bonuses won and its boss's portrait; maps above the
// player's level are locked. A chosen map opens the map and mode screen on it.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "menus/menu_panel.h"

namespace game {

class GangSelectScreen : public MenuPanel<GangSelectScreen> {
 public:
  // A map was chosen here; the map and mode screen reads it.
  static inline bool isGangSelected = false;

  std::vector<engine::GameObject*> mapButtons;  // in career order; index 0 is never locked
  int desertUnlockLevel = 3;
  int winterUnlockLevel = 6;
  int cityUnlockLevel = 9;
  int winter2UnlockLevel = 12;
  int city2UnlockLevel = 15;
  int desert2UnlockLevel = 18;
  // The boss kept in black until the last race of its map is open.
  std::string hiddenBossAvatar = "avatar20";
  MapType currentMap = MapType::City;
  int currentMapId = 0;

  // A new menu scene starts with no map picked here.
  void awake() override;
  void display();
  void hide();
  void OnButtonBackClicked();
  void OnButtonMapClicked(engine::GameObject* mapButtonObj);
  // The career is chosen map by map: this opens the map like a map button.
  void OnButtonStartRace(engine::GameObject* buttonMap) { OnButtonMapClicked(buttonMap); }
  void loadSceneDelayed();
};

}  // namespace game
