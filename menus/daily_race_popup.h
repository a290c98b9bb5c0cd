// The daily race pop-up as far as the home screen and the race starts need it:
// a titled panel that races hide on their way out; the daily race itself comes
// with the pop-up.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class DailyRacePopup : public MenuPanel<DailyRacePopup> {
 public:
  static void display();
  void hide();
  void OnButtonClose();
};

}  // namespace game
