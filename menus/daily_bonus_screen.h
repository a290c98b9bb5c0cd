// The daily race bonus panel as far as the home screen opens it: it can be won
// from the stored next date on, and closing it lets the next start-up pop-up
// follow. The six days and their prizes come with the panel.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class DailyBonusScreen : public MenuPanel<DailyBonusScreen> {
 public:
  // Today is the stored next bonus date or later.
  static bool canClaimBonus();
  static void display();
  void hide();
};

}  // namespace game
