// The settings screen as far as the menu opens it: a titled panel for now; the
// options themselves come with the screen.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class SettingsScreen : public MenuPanel<SettingsScreen> {
 public:
  static void display();
  void hide();
  void buttonCloseClicked();
};

}  // namespace game
