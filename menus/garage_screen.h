// The garage as far as the main menu opens it: the player's bike under a titled
// panel for now; the carousel, upgrades and paint come with the garage. A
// player without a bike is given the catalogue's first one on the way in.
#pragma once

#include <string>

#include "menus/menu_panel.h"

namespace engine {
class Text;
}

namespace game {

class GarageScreen : public MenuPanel<GarageScreen> {
 public:
  engine::Text* bikeLabel = nullptr;
  std::string shownModel;

  static void display();
  void hide();
  void displayCarModel(const std::string& model);
  void buttonCancelClicked();

  // The catalogue's first bike, marked bought and selected: when it is not owned
  // yet (the career's first visit), or for a player without a selected bike.
  // True when it was given.
  static bool giveFirstBikeIfNotOwned();
  static bool giveFirstBikeToRiderWithout();
};

}  // namespace game
