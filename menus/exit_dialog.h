// The question before leaving the game, opened by the back key on the home
// screen: quit, or stay. The other games it lists come with the dialog.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class ExitDialog : public MenuPanel<ExitDialog> {
 public:
  static void display();
  void hide();
  void buttonQuitClicked();
};

}  // namespace game
