// The custom race screen as far as the home screen opens it: a titled panel for
// now; the race settings come with the screen.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class CustomRaceScreen : public MenuPanel<CustomRaceScreen> {
 public:
  static void display();
  void hide();
};

}  // namespace game
