// The VIP plans page as far as the home screen opens it: a titled panel for now;
// the plans and their purchase come with the page.
#pragma once

#include "menus/menu_panel.h"

namespace game {

class RecommendGiftPage : public MenuPanel<RecommendGiftPage> {
 public:
  void Display();
  void hide();
  static RecommendGiftPage* Instance() { return instance(); }
};

}  // namespace game
