// The case-opening screen as far as the menu opens it: a titled panel for now;
// the prize reel comes with the screen.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class CaseOpeningScreen : public MenuPanel<CaseOpeningScreen> {
 public:
  static void display();
  void hide();
};

}  // namespace game
