// The more-games screen as far as the home screen opens it: a titled panel for
// now; the page of other games comes with the screen.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class MoreGamesControllerFull : public MenuPanel<MoreGamesControllerFull> {
 public:
  void Show();
  void Hide();
  static MoreGamesControllerFull* Instance() { return instance(); }
};

}  // namespace game
