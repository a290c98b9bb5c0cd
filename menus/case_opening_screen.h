// The case-opening screen as far as the menu opens it: a titled panel for now;
// the prize reel comes with the screen.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class CaseOpeningScreen : public MenuPanel<CaseOpeningScreen> {
 public:
  static void display();
  void hide();
  // A free standard case, or a premium one, started on the opened screen without charging (reward screens).
  void openFremiumCaseFromDailyLoginBonus();
  void openPremiumCaseFromDailyLoginBonus();
};

}  // namespace game
