// The map and mode screen as far as the main menu and the gang screen open it:
// the chosen career map under a titled panel for now; the map strip, its race
// points and the mode launches come with the screen.
#pragma once

#include "core/game_types.h"
#include "menus/menu_panel.h"

namespace engine {
class Text;
}

namespace game {

class MapModeScreen : public MenuPanel<MapModeScreen> {
 public:
  engine::Text* mapTitle = nullptr;
  int currentMapId = 0;
  MapType currentMap = MapType::City;

  void display(bool gotoRaces);
  void hide();
  void setCurrentMapId(int id);
  void buttonBackClicked();
  void buttonCancelSearchClicked();
};

}  // namespace game
