// The 28-day login calendar as far as the main menu queues it at start-up: it
// can be claimed from the stored next date on, and closing it lets the next
// start-up pop-up follow. The days and their rewards come with the calendar.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class DailyLoginBonusScreen : public MenuPanel<DailyLoginBonusScreen> {
 public:
  // Today is the stored next login-bonus date or later.
  static bool canClaimBonus();
  static void display();
  void hide();
  void buttonCloseClicked();
};

}  // namespace game
