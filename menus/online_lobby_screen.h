// The online races lobby as far as the main menu opens it: a titled panel for
// now; the rooms and the opponent search come with the lobby.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class OnlineLobbyScreen : public MenuPanel<OnlineLobbyScreen> {
 public:
  static void display();
  void hide();
  void cancelFindOpponent();
  void OnButtonBackClicked();
};

}  // namespace game
