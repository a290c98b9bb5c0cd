// The starter-pack offer as far as the home screen's icon opens it: a titled
// panel for now; the pack and its purchase come with the offer.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class StarterPackPopup : public MenuPanel<StarterPackPopup> {
 public:
  static void display();
  void hide();
};

}  // namespace game
